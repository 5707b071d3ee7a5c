/*
 * Merges nearby vertices by way of a grid, then rebuilds the triangle list from what is left. The
 * first pass sums the positions in each cell, and the second needs those sums complete before it
 * can place a corner.
 */
#include "engine/render/coarsen.h"

#include <map>

namespace vantoria {

Geometry Coarsen(const Geometry& geometry, float cellSize) {
    // The sum of the positions in a cell, and in w their number.
    std::map<std::array<int, 3>, Vec4> cells;
    // These pointers stay good while cells are added, because a std::map does not move its
    // elements.
    std::vector<const Vec4*> cellOf;
    for (const Vertex& vertex : geometry.vertices) {
        // Cells are centred on multiples of their size: at size 2, 0.9 falls in cell 0 and 1.1 in
        // cell 1.
        const glm::ivec3 place = glm::round(vertex.position / cellSize);
        Vec4& cell = cells[{place.x, place.y, place.z}];
        cell += Vec4(vertex.position, 1);
        cellOf.push_back(&cell);
    }

    constexpr uint32_t kNotKept = UINT32_MAX;
    Geometry coarse;
    std::vector<uint32_t> newIndexOf(geometry.vertices.size(), kNotKept);
    auto keep = [&](uint32_t index) {
        // Each vertex is copied once, on first use. Two from one cell stay separate, with one
        // position but their own normals.
        if (newIndexOf[index] == kNotKept) {
            newIndexOf[index] = static_cast<uint32_t>(coarse.vertices.size());
            coarse.vertices.push_back(geometry.vertices[index]);
            coarse.vertices.back().position = Vec3(*cellOf[index]) / cellOf[index]->w;
        }
        coarse.indices.push_back(newIndexOf[index]);
    };
    for (size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
        const uint32_t a = geometry.indices[i], b = geometry.indices[i + 1], c = geometry.indices[i + 2];
        if (cellOf[a] == cellOf[b] || cellOf[b] == cellOf[c] || cellOf[c] == cellOf[a]) continue;
        for (uint32_t corner : {a, b, c}) keep(corner);
    }
    return coarse;
}

}  // namespace vantoria
