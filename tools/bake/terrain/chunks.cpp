#include "bake/terrain/chunks.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace vantoria::bake::terrain {
namespace {

// The corner that reaches the game as a triangle's last, whose values flat shading spreads over all of it.
constexpr int kLeadingCorner = 1;

using Place = std::array<float, 3>;

Place PlaceOf(Vec3 point) {
    return {point.x, point.y, point.z};
}

// The land is shaded flat, so only one corner of a facet needs the facet's own colour and normal. The other two
// borrow a neighbour's vertex, which leaves about one vertex a facet to load and to light in place of three.
class FlatMesher {
public:
    void Add(const Facet& facet) {
        const int own = UnclaimedCorner(facet);
        const models::Vertex vertex{
            facet.corners[own], facet.normal(), {facet.color * facet.open, facet.skyline, facet.glow}};
        claims.try_emplace(PlaceOf(vertex.position), vertex);
        for (int corner = 0; corner < 3; ++corner) {
            if (corner != kLeadingCorner) borrowers.push_back(mesh.vertices.size());
            mesh.vertices.push_back(vertex);
            mesh.vertices.back().position = facet.corners[(own + corner + 3 - kLeadingCorner) % 3];
        }
    }

    models::Mesh Finish() {
        for (const size_t index : borrowers) {
            models::Vertex& vertex = mesh.vertices[index];
            vertex = claims.try_emplace(PlaceOf(vertex.position), vertex).first->second;
        }
        return std::move(mesh);
    }

private:
    int UnclaimedCorner(const Facet& facet) const {
        for (int corner = 0; corner < 3; ++corner) {
            if (!claims.contains(PlaceOf(facet.corners[corner]))) return corner;
        }
        return 0;
    }

    models::Mesh mesh;
    std::map<Place, models::Vertex> claims;
    std::vector<size_t> borrowers;
};

std::pair<Place, Place> EdgeOf(const Facet& facet, int corner) {
    return std::minmax(PlaceOf(facet.corners[corner]), PlaceOf(facet.corners[(corner + 1) % 3]));
}

// The corners along the rim of the squares and the shore, where an edge has no facet on its other side.
std::set<Place> RimOf(const Facets& facets) {
    std::map<std::pair<Place, Place>, int> edges;
    for (const Facet& facet : facets) {
        for (int corner = 0; corner < 3; ++corner) ++edges[EdgeOf(facet, corner)];
    }
    std::set<Place> rim;
    for (const auto& [edge, count] : edges) {
        if (count > 1) continue;
        rim.insert(edge.first);
        rim.insert(edge.second);
    }
    return rim;
}

// Twice the area that a triangle covers on the map, negative when it has turned over.
float PlanArea(const std::array<Vec3, 3>& corners) {
    const Vec2 a = Flat(corners[1] - corners[0]), b = Flat(corners[2] - corners[0]);
    return a.y * b.x - a.x * b.y;
}

}  // namespace

Facets Coarsened(const Facets& facets, float cellSize) {
    const auto cellOf = [&](Vec3 corner) {
        const glm::ivec2 cell = glm::floor(Flat(corner) / cellSize);
        return std::pair(cell.x, cell.y);
    };
    // The rim stays, and so does every corner of a facet that would turn over, until none does: the coarser surface
    // then covers the very same ground as the fine one, with neither holes nor folds, out to the same edges.
    std::set<Place> held = RimOf(facets);
    for (;;) {
        // Each cell's highest corner: the peaks and ridges are what shows of far land against the sky.
        std::map<std::pair<int, int>, Vec3> cells;
        for (const Facet& facet : facets) {
            for (const Vec3& corner : facet.corners) {
                if (held.contains(PlaceOf(corner))) continue;
                const auto [cell, isNew] = cells.try_emplace(cellOf(corner), corner);
                if (corner.y > cell->second.y) cell->second = corner;
            }
        }
        const auto moved = [&](Vec3 corner) {
            return held.contains(PlaceOf(corner)) ? corner : cells.at(cellOf(corner));
        };
        Facets coarse;
        bool holdsMore = false;
        for (const Facet& facet : facets) {
            Facet kept = facet;
            for (Vec3& corner : kept.corners) corner = moved(corner);
            const auto& [a, b, c] = kept.corners;
            if (a == b || b == c || c == a) continue;  // Closed up.
            if (PlanArea(kept.corners) * PlanArea(facet.corners) <= 0) {
                for (const Vec3& corner : facet.corners) holdsMore |= held.insert(PlaceOf(corner)).second;
            }
            coarse.push_back(kept);
        }
        if (!holdsMore) return coarse;
    }
}

void AddChunks(models::Model& model, const std::string& name, const Facets& facets, const FarChunks& far, int across) {
    std::map<std::pair<int, int>, std::pair<Facets, Facets>> chunks;  // The facets that may be coarsened, and the rest.
    const auto deal = [&](const Facets& some, bool mayBeCoarsened) {
        for (const Facet& facet : some) {
            const glm::ivec2 square = glm::floor((Flat(facet.centre()) / kWorldSize + 0.5F) * float(across));
            const glm::ivec2 inside = glm::clamp(square, 0, across - 1);
            auto& [coarsened, whole] = chunks[{inside.x, inside.y}];
            (mayBeCoarsened ? coarsened : whole).push_back(facet);
        }
    };
    deal(facets, true);
    deal(far.keptWhole, false);
    for (const auto& [square, chunk] : chunks) {
        const auto& [coarsened, whole] = chunk;
        const std::string chunkName = fmt::format("{}_{}_{}", name, square.first, square.second);
        Facets all = coarsened;
        all.insert(all.end(), whole.begin(), whole.end());
        model.nodes.push_back({.name = chunkName, .mesh = FlatMesh(all)});
        if (far.cellSize == 0) continue;
        Facets coarse = Coarsened(coarsened, far.cellSize);
        coarse.insert(coarse.end(), whole.begin(), whole.end());
        model.nodes.push_back({.name = chunkName + "_far", .mesh = FlatMesh(coarse)});
        if (far.fartherCellSize == 0) continue;
        Facets coarser = Coarsened(coarsened, far.fartherCellSize);
        coarser.insert(coarser.end(), whole.begin(), whole.end());
        model.nodes.push_back({.name = chunkName + "_farther", .mesh = FlatMesh(coarser)});
    }
}

models::Mesh FlatMesh(const Facets& facets) {
    FlatMesher mesher;
    for (const Facet& facet : facets) mesher.Add(facet);
    return mesher.Finish();
}

}  // namespace vantoria::bake::terrain
