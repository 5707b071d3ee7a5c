/*
 * Reads a binary glTF file into a tree of nodes with meshes, in steps short enough to spread over
 * time. Step loads the bytes, then parses the layout, then has ModelReader build the nodes below
 * the top in batches; ReadModel just steps to the end. Vertices and indices are fetched through
 * Items, which checks their extent once so that single reads need no check. The model is mirrored
 * in x on the way, which touches positions, normals, rotations and the order of triangle corners,
 * so these have to change together.
 */
#include "engine/render/gltf.h"

#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/error.h"
#include "engine/core/files.h"

namespace vantoria {
namespace {

constexpr Vec3 kMirror{-1, 1, 1};
constexpr int kDeepestNode = 64;

// The items of an accessor, checked to lie inside their buffer.
class Items {
public:
    // A bad index, -1 included, makes at() throw std::out_of_range, which Step turns into an
    // Error.
    Items(const tinygltf::Model& file, int index) : accessor(file.accessors.at(index)) {
        const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& buffer = file.buffers.at(view.buffer).data;
        components = tinygltf::GetNumComponentsInType(accessor.type);
        componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        stride = accessor.ByteStride(view);
        const size_t start = view.byteOffset + accessor.byteOffset;
        // The order matters: count is known to be above 0 before 1 is taken off, and start to lie
        // within the buffer before it is subtracted. The last item needs no padding after it: 3
        // items of 12 bytes at a stride of 16 take 2 * 16 + 12 = 44 bytes.
        if (stride <= 0 || components <= 0 || componentSize <= 0 || count() == 0 || start > buffer.size() ||
            count() > buffer.size() || (count() - 1) * stride + components * componentSize > buffer.size() - start) {
            throw Error("accessor {} does not fit its buffer", index);
        }
        first = buffer.data() + start;
    }

    size_t count() const { return accessor.count; }

    uint32_t Whole(size_t item, int component = 0) const {
        // Starts at zero because a one- or two-byte component fills only the low bytes, on a
        // little-endian machine.
        uint32_t bits = 0;
        std::memcpy(&bits, first + item * stride + component * componentSize, std::min(componentSize, 4));
        return bits;
    }

    // Components that the file lacks keep their values.
    template <class Vector>
    void Read(size_t item, Vector& vector) const {
        // The common case, copied whole: a land's worth of vertices is read while the loading screen is up.
        if (accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT && components >= Vector::length()) {
            // Further components in the file are passed over: a Vec3 takes the first 12 bytes of a
            // four-float item.
            std::memcpy(&vector[0], first + item * stride, sizeof(Vector));
            return;
        }
        for (int i = 0; i < std::min(components, Vector::length()); ++i) {
            const uint32_t bits = Whole(item, i);
            const bool isFloat = accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT;
            // Whole numbers become shares of their largest value: a byte of 255 or a short of
            // 65535 gives 1.
            vector[i] = isFloat ? std::bit_cast<float>(bits) : float(bits) / (componentSize == 1 ? 255.0F : 65535.0F);
        }
    }

private:
    // Items points into the model and must not outlive it.
    const tinygltf::Accessor& accessor;
    const unsigned char* first;
    int components, componentSize, stride;
};

// Turns the parsed file into nodes, keeping the parts of each mesh it has already read. It refers
// to the model rather than copying it, so the model has to stay where it is.
class ModelReader {
public:
    explicit ModelReader(const tinygltf::Model& file) : file(file), meshes(file.meshes.size()) {}

    // The model's top without what lies below it, and the nodes that do, at the depth they start from. A scene with
    // one root is that root; one with several gets an empty node above them.
    struct Top {
        ModelNode node;
        std::vector<int> below;
        int depth;
    };

    Top ReadTop() {
        // A file that names no default scene has -1 here and gets its first one.
        const std::vector<int>& roots = file.scenes.at(std::max(file.defaultScene, 0)).nodes;
        // A scene without roots also ends here, as an empty node with nothing below.
        if (roots.size() != 1) return {{}, roots, 0};
        // The children start at depth 1 because their parent, the root, has been read already.
        return {ReadNodeAlone(roots.front()), file.nodes.at(roots.front()).children, 1};
    }

    ModelNode ReadNode(int index, int depth) {
        // Nodes refer to their children by index, so a loop in the file would recurse without end.
        // An honest tree deeper than this is turned down too.
        if (depth > kDeepestNode) throw Error("its nodes contain themselves");
        ModelNode node = ReadNodeAlone(index);
        for (int child : file.nodes.at(index).children) node.children.push_back(ReadNode(child, depth + 1));
        return node;
    }

private:
    ModelNode ReadNodeAlone(int index) {
        const tinygltf::Node& source = file.nodes.at(index);
        ModelNode node{.name = source.name.empty() ? fmt::format("node{}", index) : source.name};
        ReadPlacement(source, node);
        if (source.mesh >= 0) node.parts = PartsOf(source.mesh);
        return node;
    }

    static void ReadPlacement(const tinygltf::Node& source, ModelNode& node) {
        if (source.matrix.size() == 16) {
            Mat4 matrix;
            // Both glTF and glm store matrices column by column, so the 16 numbers go straight
            // across.
            std::ranges::copy(source.matrix, &matrix[0][0]);
            Vec3 skew;
            Vec4 perspective;
            glm::decompose(matrix, node.scale, node.rotation, node.position, skew, perspective);
        }
        if (const auto& t = source.translation; t.size() == 3) node.position = Vec3(t[0], t[1], t[2]);
        // The file has x, y, z, w, while glm's constructor takes w first.
        if (const auto& r = source.rotation; r.size() == 4) node.rotation = glm::dquat(r[3], r[0], r[1], r[2]);
        if (const auto& s = source.scale; s.size() == 3) node.scale = Vec3(s[0], s[1], s[2]);
        node.position *= kMirror;
        // Mirroring x keeps turns about x and reverses those about y and z: 90 degrees about y
        // becomes -90. The scale along each axis stays as it is.
        node.rotation = Quat(node.rotation.w, node.rotation.x, -node.rotation.y, -node.rotation.z);
    }

    // Nodes that show the same mesh share it, and so are drawn in one call.
    const std::vector<ModelNode::Part>& PartsOf(int mesh) {
        std::vector<ModelNode::Part>& parts = meshes.at(mesh);
        if (!parts.empty()) return parts;
        // No check is needed here, as meshes has one entry for each of the file's meshes and at()
        // has passed the index.
        for (const tinygltf::Primitive& primitive : file.meshes[mesh].primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw Error("mesh {} is not made of triangles", mesh);
            const std::string material = primitive.material >= 0 ? file.materials.at(primitive.material).name : "";
            parts.push_back({std::make_shared<Mesh>(ReadGeometry(primitive)), material});
        }
        return parts;
    }

    Geometry ReadGeometry(const tinygltf::Primitive& primitive) const {
        if (!primitive.attributes.contains("POSITION")) throw Error("a mesh has no positions");
        Geometry geometry;
        // The positions set the number of vertices, and ReadAttribute holds the other attributes
        // to it.
        geometry.vertices.resize(Items(file, primitive.attributes.at("POSITION")).count());
        ReadAttribute(primitive, "POSITION", &Vertex::position, geometry.vertices);
        ReadAttribute(primitive, "NORMAL", &Vertex::normal, geometry.vertices);
        ReadAttribute(primitive, "COLOR_0", &Vertex::color, geometry.vertices);
        ReadAttribute(primitive, "TEXCOORD_0", &Vertex::uv, geometry.vertices);
        for (Vertex& vertex : geometry.vertices) {
            vertex.position *= kMirror;
            vertex.normal *= kMirror;
        }
        geometry.indices = ReadIndices(primitive, geometry.vertices.size());
        return geometry;
    }

    template <class Vector>
    void ReadAttribute(const tinygltf::Primitive& primitive, const char* name, Vector Vertex::*field,
                       std::vector<Vertex>& vertices) const {
        const auto found = primitive.attributes.find(name);
        // An attribute that the file lacks leaves the vertices' own starting values.
        if (found == primitive.attributes.end()) return;
        const Items items(file, found->second);
        if (items.count() != vertices.size()) throw Error("{} does not have one value for each position", name);
        for (size_t i = 0; i < vertices.size(); ++i) items.Read(i, vertices[i].*field);
    }

    std::vector<uint32_t> ReadIndices(const tinygltf::Primitive& primitive, size_t vertexCount) const {
        std::optional<Items> items;
        if (primitive.indices >= 0) items.emplace(file, primitive.indices);
        // Without indices the vertices are numbered 0, 1, 2 and so on, so every mesh comes out
        // indexed.
        std::vector<uint32_t> indices(items ? items->count() : vertexCount);
        for (size_t i = 0; i < indices.size(); ++i) {
            indices[i] = items ? items->Whole(i) : static_cast<uint32_t>(i);
            if (indices[i] >= vertexCount) throw Error("a triangle names a vertex that is not there");
        }
        // Mirroring turned every triangle inside out.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        return indices;
    }

    const tinygltf::Model& file;
    // One entry for each mesh of the file, empty until a node first shows it. Later nodes copy the
    // parts but share the Mesh behind them.
    std::vector<std::vector<ModelNode::Part>> meshes;
};

}  // namespace

ModelNode ReadModel(const std::filesystem::path& file) {
    ModelLoading loading(file);
    while (!loading.Step()) {
    }
    return loading.Take();
}

// What is filled in tells Step how far it has come: first bytes, then reader and top, then
// nextBelow. The reader refers to the model beside it, so this lives on the heap and stays put
// when only its owner's pointer moves.
struct ModelLoading::Reading {
    std::filesystem::path file;
    std::optional<std::string> bytes;
    tinygltf::Model model;
    std::optional<ModelReader> reader;
    std::optional<ModelReader::Top> top;
    size_t nextBelow = 0;
};

ModelLoading::ModelLoading(std::filesystem::path file) : reading(std::make_unique<Reading>()) {
    reading->file = std::move(file);
}

// Defined here because unique_ptr needs the whole of Reading to delete it.
ModelLoading::~ModelLoading() = default;

// Does one stage a call and returns true once Take may be called. With 40 nodes below the top it
// takes five calls: the bytes, the layout, then 16, 16 and 8 nodes.
bool ModelLoading::Step() {
    Reading& r = *reading;
    if (!r.bytes) {
        r.bytes = ReadFile(r.file);
        // Thrown outside the try, which would put the file's name in front a second time.
        if (!r.bytes) throw Error("{}: it cannot be read", r.file.string());
        return false;
    }
    try {
        if (!r.reader) return ReadLayout(r);
        return ReadSomeNodes(r);
    } catch (const std::out_of_range&) {
        throw Error("{}: it refers to a part that it does not hold", r.file.string());
    } catch (const Error& problem) {
        throw Error("{}: {}", r.file.string(), problem.what());
    }
}

bool ModelLoading::ReadLayout(Reading& r) {
    std::string error, warning;
    const auto* data = reinterpret_cast<const unsigned char*>(r.bytes->data());
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(
            &r.model, &error, &warning, data, static_cast<unsigned>(r.bytes->size()), r.file.parent_path().string())) {
        throw Error("{}", error.substr(0, error.find('\n')));
    }
    // Emptied rather than reset, since Step would take a missing value as a sign to read the file
    // again.
    r.bytes = std::string();  // The model holds its own copy.
    // Waits for the parse, because ModelReader sizes its mesh list from the model when it is made.
    r.reader.emplace(r.model);
    r.top = r.reader->ReadTop();
    // A model that is a single node is finished here.
    return r.top->below.empty();
}

bool ModelLoading::ReadSomeNodes(Reading& r) {
    // A terrain's chunks take a few hundredths of a millisecond each.
    constexpr size_t kNodesAStep = 16;
    const size_t end = std::min(r.nextBelow + kNodesAStep, r.top->below.size());
    for (; r.nextBelow < end; ++r.nextBelow) {
        r.top->node.children.push_back(r.reader->ReadNode(r.top->below[r.nextBelow], r.top->depth));
    }
    return r.nextBelow == r.top->below.size();
}

bool ModelLoading::isReadingNodes() const {
    // Stays true once the layout is read, even after the last node.
    return reading->reader.has_value();
}

ModelNode ModelLoading::Take() {
    // Needs a Step that returned true, as top is empty before the layout is read. The node is
    // moved out, so it can be taken only once.
    return std::move(reading->top->node);
}

}  // namespace vantoria
