/*
 * Turns a model tree into the bytes of one GLB file. Encode walks the tree first; on the way,
 * AddNode, AddMesh and Accessor fill the JSON lists and append raw vertex data to one shared
 * buffer. Only then is the JSON document put together, since it needs the finished lists and the
 * buffer's size. Items refer to each other by their index in these lists, so nothing may be
 * removed or reordered once entered. A writer serves a single Encode call.
 */
#include "bake/models/glb_writer.h"

#include <map>

#include "engine/core/json.h"

namespace vantoria::bake::models {
namespace {

// The glTF codes for 32-bit floats and unsigned integers; they must agree with the element types
// of the vectors given to Accessor.
constexpr int kFloatType = 5126;
constexpr int kIndexType = 5125;
constexpr uint32_t kGlbVersion = 2;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kFileHeaderSize = 12;

template <int N>
Json ToJson(glm::vec<N, float> vector) {
    Json list;
    for (int i = 0; i < N; ++i) list.Push(vector[i]);
    return list;
}

template <class T>
void Append(std::string& bytes, const T& value) {
    // Copies the value's memory as it lies, so T must be plain data without padding, and the host
    // must be little-endian, as GLB is.
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Mirroring x also turns every triangle inside out, which IndexedMesh makes good by reading the
// vertices backwards.
Vec3 RightHanded(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

// A mesh with its equal vertices shared, in the file's own space and winding.
struct IndexedMesh {
    std::vector<Vec3> positions, normals;
    std::vector<Vec4> colours;
    std::vector<Vec2> finishes;
    std::vector<uint32_t> indices;

    explicit IndexedMesh(const Mesh& mesh) {
        std::map<std::string, uint32_t> known;
        // Backwards, a triangle a, b, c comes out as c, b, a, and this reversed winding cancels
        // the effect of the mirrored x.
        for (auto vertex = mesh.vertices.rbegin(); vertex != mesh.vertices.rend(); ++vertex) {
            // The current size is the index that a new vertex will get; for a known one,
            // try_emplace keeps the old index. The first vertex of a group of equals thus supplies
            // the stored values.
            const auto [entry, isNew] = known.try_emplace(Identity(*vertex), positions.size());
            indices.push_back(entry->second);
            if (!isNew) continue;
            positions.push_back(RightHanded(vertex->position));
            normals.push_back(RightHanded(vertex->normal));
            colours.push_back({vertex->paint.colour, vertex->paint.gloss});
            finishes.push_back({vertex->paint.glow, 1});
        }
    }

    // Cuts reach the same corner by different sums, so near enough counts as equal.
    static std::string Identity(const Vertex& vertex) {
        std::string identity;
        // Positions are compared in steps of 1/4096: 0.5 and 0.50001 both round to 2048 and are
        // shared. The normal is part of the key, so corners at a hard edge stay separate, and the
        // paint must match to the byte.
        Append(identity, glm::ivec3(glm::round(vertex.position * 4096.F)));
        Append(identity, glm::ivec3(glm::round(vertex.normal * 64.F)));
        Append(identity, vertex.paint);
        return identity;
    }
};

class GlbWriter {
public:
    std::string Encode(const Model& model) {
        const Json scene = Json::Object{{"nodes", Json::Array{AddNode(model)}}};
        const Json document = Json::Object{{"asset", Json::Object{{"version", "2.0"}}},
                                           {"scene", 0},
                                           {"scenes", Json::Array{scene}},
                                           {"nodes", nodes},
                                           {"meshes", meshes},
                                           {"accessors", accessors},
                                           {"bufferViews", views},
                                           {"buffers", Json::Array{Json::Object{{"byteLength", int(buffer.size())}}}}};
        std::string text = document.Dump();
        // GLB chunks must end on a multiple of four bytes, and JSON is padded with spaces: 13
        // bytes grow to 16, while 16 stay. The buffer needs no padding, as it holds only 4-byte
        // values.
        text.resize((text.size() + 3) / 4 * 4, ' ');

        std::string file = "glTF";
        Append(file, kGlbVersion);
        // The length covers the whole file: 400 bytes of text and 1000 of buffer give 12 + 2 * 8 +
        // 400 + 1000 = 1428.
        Append(file, uint32_t(kFileHeaderSize + 2 * kChunkHeaderSize + text.size() + buffer.size()));
        Append(file, uint32_t(text.size()));
        file += "JSON" + text;
        Append(file, uint32_t(buffer.size()));
        // The length is given because the chunk's type ends in a zero byte, which a plain C string
        // would drop.
        return file + std::string("BIN\0", 4) + buffer;
    }

private:
    int AddNode(const Model& model) {
        // The columns of the pose are the node's scaled axes. Their lengths give the scale, and
        // dividing by them leaves a pure rotation for the quaternion. This needs axes that are not
        // zero, at right angles and not mirrored.
        const glm::mat3 axes(model.pose);
        const Vec3 scale(length(axes[0]), length(axes[1]), length(axes[2]));
        const Quat turn = glm::quat_cast(glm::mat3(axes[0] / scale.x, axes[1] / scale.y, axes[2] / scale.z));
        Json node = Json::Object{{"name", model.name},
                                 {"translation", ToJson(RightHanded(model.pose[3]))},
                                 {"rotation", ToJson(Vec4(turn.x, -turn.y, -turn.z, turn.w))},
                                 {"scale", ToJson(scale)}};
        // A node without vertices gets no mesh, which also lets AddMesh rely on a first position.
        if (!model.mesh.vertices.empty()) node.Set("mesh", AddMesh(IndexedMesh(model.mesh)));

        Json children;
        for (const Model& child : model.nodes) children.Push(AddNode(child));
        // Children are entered before their parent, so their indices are known here and the root
        // comes last. A leaf has no such member, because glTF forbids an empty list.
        if (!children.IsNull()) node.Set("children", children);
        return Enter(nodes, node);
    }

    int AddMesh(const IndexedMesh& mesh) {
        Json positions = Accessor(mesh.positions, "VEC3", kFloatType);
        Vec3 low = mesh.positions[0], high = low;
        for (const Vec3& position : mesh.positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        // glTF requires these bounds for positions. They are taken after the mirroring, from the
        // values as stored.
        positions.Set("min", ToJson(low));
        positions.Set("max", ToJson(high));

        const Json attributes =
            Json::Object{{"POSITION", Enter(accessors, positions)},
                         {"NORMAL", Enter(accessors, Accessor(mesh.normals, "VEC3", kFloatType))},
                         {"COLOR_0", Enter(accessors, Accessor(mesh.colours, "VEC4", kFloatType))},
                         {"TEXCOORD_0", Enter(accessors, Accessor(mesh.finishes, "VEC2", kFloatType))}};
        const int indices = Enter(accessors, Accessor(mesh.indices, "SCALAR", kIndexType));
        const Json primitive = Json::Object{{"attributes", attributes}, {"indices", indices}};
        return Enter(meshes, Json::Object{{"primitives", Json::Array{primitive}}});
    }

    template <class T>
    Json Accessor(const std::vector<T>& values, const char* shape, int componentType) {
        // Each accessor gets a view of its own that starts where the buffer ends now. All
        // components are 4 bytes wide, so every offset stays aligned.
        const int offset = int(buffer.size());
        for (const T& value : values) Append(buffer, value);
        const int view = Enter(
            views, Json::Object{{"buffer", 0}, {"byteOffset", offset}, {"byteLength", int(buffer.size()) - offset}});
        return Json::Object{
            {"bufferView", view}, {"componentType", componentType}, {"count", int(values.size())}, {"type", shape}};
    }

    static int Enter(Json::Array& list, Json item) {
        list.push_back(std::move(item));
        return int(list.size()) - 1;
    }

    Json::Array nodes, meshes, accessors, views;
    std::string buffer;
};

}  // namespace

std::string EncodeGlb(const Model& model) {
    return GlbWriter().Encode(model);
}

}  // namespace vantoria::bake::models
