#pragma once

#include "engine/nav/nav_grid.h"
#include "engine/scene/component.h"

namespace vantoria {

// The open water around its object, at the object's height. It scans the scenery (layer 0) when it is first asked.
class NavGraph : public Component {
public:
    using Node = NavGrid::Node;
    using PathCallback = std::function<void(const std::vector<Vec3>& path)>;

    // The scene's graph, when it has one.
    static inline Ref<NavGraph> active;

    float size = 6000;  // Of the square that it covers.
    float cellSize = 40;
    float clearance = 45;  // From a node to the nearest shore.

    static void Describe(Type<NavGraph>& type);

    std::optional<Node> Nearest(Vec3 point) { return grid().Nearest(point); }
    std::vector<Node> Reachable(Node from, int steps) { return grid().Reachable(from, steps); }
    std::vector<Vec3> RandomPoints(std::span<const Node> nodes, int count);

    // Answers in a later update, unless the owner is gone by then. The path runs from the start to the goal, or as near
    // to it as the water goes, with a point at each turn. It is empty when there is no open water.
    void RequestPath(const Tracked& owner, Vec3 from, Vec3 to, PathCallback callback);

private:
    struct Request {
        Ref<const Tracked> owner;
        Vec3 from, to;
        PathCallback callback;
    };

    void OnEnable() override { active = this; }
    void OnDisable() override;
    void OnUpdate() override;
    void CheckAsset(AssetCheck& check) const;
    const NavGrid& grid();
    bool IsOpen(Vec3 point) const;
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

    std::optional<NavGrid> grid_;
    std::vector<Request> requests;
};

}  // namespace vantoria
