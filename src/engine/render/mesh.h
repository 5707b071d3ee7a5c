#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace vantoria {

// Shaders are free to give color and uv their own meaning. The defaults are plain white paint to the vehicle shader.
struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec4 color{1, 1, 1, 0.25F};
    Vec2 uv{0, 1};
};

struct Sphere {
    Vec3 center;
    float radius = 0;

    Sphere Transformed(const Mat4& matrix) const;
};

// Indexed triangles whose outside is where cross(b - a, c - a) points.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    void Append(const Geometry& part, const Mat4& placement);
};

// Geometry that no longer changes, shared by all that show it. It reaches the GPU when it is first drawn.
class Mesh {
public:
    // Without indices, every three vertices are a triangle.
    explicit Mesh(Geometry geometry);
    // A stretch of another mesh's triangles, `count` indices from `first` on, drawn from its buffers.
    Mesh(std::shared_ptr<const Mesh> of, uint32_t first, uint32_t count);
    ~Mesh();

    // "models/mine.glb" is that file's first mesh and "models/tank.glb#yaw" the one of the node so named.
    static std::shared_ptr<Mesh> Load(std::string_view path);

    const Geometry& geometry() const { return geometry_; }
    const Sphere& bounds() const { return bounds_; }
    int triangleCount() const { return static_cast<int>(indexCount / 3); }
    // Where its triangles start in the index buffer that it is drawn from.
    uint32_t firstIndex() const { return firstIndex_; }

    static constexpr size_t kCoarserCount = 3;
    // Itself, or a simpler mesh that looks the same at that radius on the screen.
    const Mesh& DetailFor(float radiusInPixels) const;
    // Makes it the geometry of the next draw call.
    void Bind() const;
    bool isOnGpu() const { return whole ? whole->isOnGpu() : buffers != nullptr; }
    // For a large mesh that is only ever drawn whole: geometry() has no vertices once the GPU has them.
    void KeepVerticesOnGpuOnly() { keepsVertices = false; }

private:
    struct Buffers;

    mutable Geometry geometry_;
    Sphere bounds_;
    std::shared_ptr<const Mesh> whole;  // That which it is a stretch of, if any.
    uint32_t firstIndex_ = 0;
    uint32_t indexCount = 0;
    bool keepsVertices = true;
    mutable std::unique_ptr<Buffers> buffers;
    mutable std::array<std::unique_ptr<Mesh>, kCoarserCount> coarser;
    mutable std::array<bool, kCoarserCount> coarserTried{};
};

void ReadValue(const Json& json, std::shared_ptr<Mesh>& mesh);

}  // namespace vantoria
