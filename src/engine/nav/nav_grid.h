#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace vantoria {

// A level square of cells, each open or blocked. The open cells are the nodes of a graph, joined to their eight
// neighbours except across a blocked corner.
class NavGrid {
public:
    using Node = int;

    NavGrid(Vec3 center, int cellsAcross, float cellSize, const std::function<bool(Vec3)>& isOpen);

    Vec3 Position(Node node) const;
    // Height counts for nothing. None when every cell is blocked.
    std::optional<Node> Nearest(Vec3 point) const;
    // The node itself and all within so many steps of it, nearer ones first.
    std::vector<Node> Reachable(Node from, int steps) const;
    // The nodes along a shortest way. When `to` is cut off, the way ends as near to it as one can get.
    std::vector<Node> FindPath(Node from, Node to) const;
    // Whether the straight line between two nodes crosses open cells only.
    bool IsClear(Node from, Node to) const;

private:
    glm::ivec2 CellOf(Node node) const { return {node % across, node / across}; }
    Node NodeAt(glm::ivec2 cell) const { return cell.y * across + cell.x; }
    bool IsOpen(glm::ivec2 cell) const;
    float Distance(Node from, Node to) const { return distance(Vec2{CellOf(from)}, Vec2{CellOf(to)}); }
    template <class Visit>
    void ForEachNeighbour(Node node, Visit visit) const;

    int across;
    float cellSize;
    Vec3 firstCell;
    std::vector<bool> open;
};

}  // namespace vantoria
