#include "bake/terrain/chunks.h"

#include <fmt/format.h>

#include <map>

namespace vantoria::bake::terrain {
namespace {

constexpr int kChunksAcross = 8;

// The corner that reaches the game as a triangle's last, whose values flat shading spreads over all of it.
constexpr int kLeadingCorner = 1;

// The land is shaded flat, so only one corner of a facet needs the facet's own colour and normal. The other two
// borrow a neighbour's vertex, which leaves about one vertex a facet to load and to light in place of three.
class FlatMesher {
public:
    void Add(const Facet& facet) {
        const int own = UnclaimedCorner(facet);
        const models::Vertex vertex{
            facet.corners[own], facet.normal(), {facet.color * facet.open, facet.skyline, facet.glow}};
        claims.try_emplace(Key(vertex.position), vertex);
        for (int corner = 0; corner < 3; ++corner) {
            if (corner != kLeadingCorner) borrowers.push_back(mesh.vertices.size());
            mesh.vertices.push_back(vertex);
            mesh.vertices.back().position = facet.corners[(own + corner + 3 - kLeadingCorner) % 3];
        }
    }

    models::Mesh Finish() {
        for (const size_t index : borrowers) {
            models::Vertex& vertex = mesh.vertices[index];
            vertex = claims.try_emplace(Key(vertex.position), vertex).first->second;
        }
        return std::move(mesh);
    }

private:
    using Place = std::array<float, 3>;

    static Place Key(Vec3 position) { return {position.x, position.y, position.z}; }

    int UnclaimedCorner(const Facet& facet) const {
        for (int corner = 0; corner < 3; ++corner) {
            if (!claims.contains(Key(facet.corners[corner]))) return corner;
        }
        return 0;
    }

    models::Mesh mesh;
    std::map<Place, models::Vertex> claims;
    std::vector<size_t> borrowers;
};

}  // namespace

void AddChunks(models::Model& model, const std::string& name, const Facets& facets) {
    std::map<std::pair<int, int>, FlatMesher> chunks;
    for (const Facet& facet : facets) {
        const glm::ivec2 square = glm::floor((Flat(facet.centre()) / kWorldSize + 0.5F) * float(kChunksAcross));
        const glm::ivec2 inside = glm::clamp(square, 0, kChunksAcross - 1);
        chunks[{inside.x, inside.y}].Add(facet);
    }
    for (auto& [square, mesher] : chunks) {
        model.nodes.push_back(
            {.name = fmt::format("{}_{}_{}", name, square.first, square.second), .mesh = mesher.Finish()});
    }
}

models::Mesh FlatMesh(const Facets& facets) {
    FlatMesher mesher;
    for (const Facet& facet : facets) mesher.Add(facet);
    return mesher.Finish();
}

}  // namespace vantoria::bake::terrain
