/*
 * Holds triangle geometry, measures and joins it, and gets it to the GPU. The constructor settles
 * indices and bounds; GPU buffers and coarser copies are made on first need inside const methods,
 * which is why those members are mutable. A stretch of another mesh has no geometry or buffers of
 * its own: it passes Bind on to the whole mesh and is told apart by its first index and count.
 */
#include "engine/render/mesh.h"

#include <array>
#include <numeric>

#include "engine/render/coarsen.h"
#include "engine/render/gl/buffer.h"
#include "engine/render/models.h"

namespace vantoria {
namespace {

// The coarser copies, finest first. Below its radius on the screen, a cell of a copy is less than two pixels wide.
// A mesh with fewer triangles than a copy would save too little for the call it splits off.
struct Coarser {
    float belowPixels;
    float cellsPerRadius;
    int fewestTriangles;
};
// At the limits a cell spans 26/14 = 1.86, 15/8 = 1.88 and 8/4 = 2 pixels, so raising a limit
// needs more cells per radius to keep the copy's error as small.
constexpr std::array<Coarser, Mesh::kCoarserCount> kCoarser{{{26, 14, 400}, {15, 8, 150}, {8, 4, 100}}};
// A copy that closes up more of the surface than this, such as a thin ring, would show gaps and is not used.
constexpr float kLeastAreaKept = 0.7F;

float AreaOf(const Geometry& geometry) {
    float area = 0;
    for (size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
        const Vec3 a = geometry.vertices[geometry.indices[i]].position;
        const Vec3 b = geometry.vertices[geometry.indices[i + 1]].position;
        const Vec3 c = geometry.vertices[geometry.indices[i + 2]].position;
        area += length(cross(b - a, c - a)) / 2;
    }
    return area;
}

// The center is the middle of the bounding box and the radius reaches the farthest vertex, so the
// sphere holds every vertex but need not be the smallest that does.
Sphere BoundsOf(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return {};
    Vec3 low = vertices[0].position;
    Vec3 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    Sphere bounds{.center = (low + high) / 2.0F};
    for (const Vertex& vertex : vertices) {
        bounds.radius = std::max(bounds.radius, distance(vertex.position, bounds.center));
    }
    return bounds;
}

}  // namespace

Sphere Sphere::Transformed(const Mat4& matrix) const {
    // Squared lengths are enough to find the longest axis and leave one square root. Under a scale
    // of (1, 2, 3) a radius of 2 becomes 6.
    const float longestAxis = std::max({SqrLength(matrix[0]), SqrLength(matrix[1]), SqrLength(matrix[2])});
    return {matrix * Vec4(center, 1), radius * std::sqrt(longestAxis)};
}

void Geometry::Append(const Geometry& part, const Mat4& placement) {
    const auto first = static_cast<uint32_t>(vertices.size());
    // The inverse transpose keeps normals upright on their surface under uneven scale. The
    // placement must be invertible, so no axis may be scaled to zero.
    const glm::mat3 normalMatrix = glm::transpose(inverse(glm::mat3(placement)));
    for (Vertex vertex : part.vertices) {
        vertex.position = placement * Vec4(vertex.position, 1);
        vertex.normal = Normalized(normalMatrix * vertex.normal);
        vertices.push_back(vertex);
    }
    // A mirrored copy would be inside out.
    const size_t second = glm::determinant(placement) < 0 ? 2 : 1;
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        // Corners go in as 0, 1, 2, or as 0, 2, 1 when mirrored. They are shifted by the vertices
        // that were here before the part.
        for (size_t corner : {size_t{0}, second, 3 - second}) indices.push_back(first + part.indices[i + corner]);
    }
}

struct Mesh::Buffers {
    gl::VertexArray layout;
    gl::Buffer vertices{GL_ARRAY_BUFFER};
    gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
};

// The bounds read geometry_, not the moved-from parameter, which works because geometry_ is
// declared before bounds_.
Mesh::Mesh(Geometry geometry) : geometry_(std::move(geometry)), bounds_(BoundsOf(geometry_.vertices)) {
    if (geometry_.indices.empty()) {
        geometry_.indices.resize(geometry_.vertices.size());
        std::iota(geometry_.indices.begin(), geometry_.indices.end(), 0);
    }
    indexCount = static_cast<uint32_t>(geometry_.indices.size());
}

// The bounds are copied before the pointer is moved, an order set by the member declarations. They
// are those of the whole mesh, so they may be larger than the stretch.
Mesh::Mesh(std::shared_ptr<const Mesh> of, uint32_t first, uint32_t count)
    : bounds_(of->bounds_), whole(std::move(of)), firstIndex_(first), indexCount(count) {}

// Defined here, where Buffers is complete, as its unique_ptr needs.
Mesh::~Mesh() = default;

std::shared_ptr<Mesh> Mesh::Load(std::string_view path) {
    return FindModelMesh(path);
}

const Mesh& Mesh::DetailFor(float radiusInPixels) const {
    if (whole) return *this;  // A stretch of a joined mesh is drawn as it is.
    // Goes from coarsest to finest and takes the first copy that fits. At 10 pixels and 200
    // triangles the last level is passed over, as 10 is not below 8, and the middle one is tried.
    for (size_t level = kCoarser.size(); level-- > 0;) {
        const Coarser& copy = kCoarser[level];
        if (radiusInPixels >= copy.belowPixels || triangleCount() < copy.fewestTriangles) continue;
        if (!coarserTried[level]) {
            // Set before the attempt, so that a rejected copy is not built again on each call.
            coarserTried[level] = true;
            Geometry made = Coarsen(geometry_, bounds_.radius / copy.cellsPerRadius);
            if (AreaOf(made) >= AreaOf(geometry_) * kLeastAreaKept) {
                coarser[level] = std::make_unique<Mesh>(std::move(made));
            }
        }
        if (coarser[level]) return *coarser[level];
    }
    return *this;
}

void Mesh::Bind() const {
    if (whole) return whole->Bind();
    if (!buffers) buffers = std::make_unique<Buffers>();
    // A vertex array records the index buffer and the attributes, so it has to be bound before
    // they are set up.
    if (!buffers->layout.Bind()) return;
    buffers->vertices.Upload(geometry_.vertices, GL_STATIC_DRAW);
    buffers->indices.Upload(geometry_.indices, GL_STATIC_DRAW);
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    gl::SetAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
    gl::SetAttribute(3, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    // Assigning a new vector gives the memory back, which clear() would not. The indices stay, and
    // the bounds were taken in the constructor.
    if (!keepsVertices) geometry_.vertices = std::vector<Vertex>();
}

void ReadValue(const Json& json, std::shared_ptr<Mesh>& mesh) {
    mesh = json.IsNull() ? nullptr : Mesh::Load(json.AsString());
}

}  // namespace vantoria
