/*
 * Gives built parts the node names and extra nodes that the finished tree needs, and flattens a
 * plane for flight.
 */
#include "bake/models/rig.h"

#include <map>

namespace vantoria::bake::models {
namespace {

constexpr const char* kPlaneNodes[] = {"aileronL", "aileronR",   "elevatorL",  "elevatorR", "rudderL",
                                       "rudderR",  "propeller1", "propeller2", "nozzle1",   "gear"};

// Numbers a parent before its children, with one count for each name across the whole tree.
void Number(Model& model, std::map<std::string, int>& counts) {
    if (model.name.ends_with('#')) {
        model.name.pop_back();
        model.name += std::to_string(++counts[model.name]);
    }
    for (Model& node : model.nodes) Number(node, counts);
}

// The hindmost of the points that reach furthest to the right.
Vec3 RightWingTip(const Mesh& mesh) {
    // Breaks near ties towards the rear: lying 0.1 further back outweighs reaching 0.004 further
    // right. The mesh must have a vertex.
    constexpr float kRearBias = 0.05F;
    const auto reach = [](const Vertex& vertex) { return vertex.position.x - vertex.position.z * kRearBias; };
    return std::ranges::max(mesh.vertices, {}, reach).position;
}

}  // namespace

Model Assemble(std::string name, Model parts) {
    Model root{.name = std::move(name), .nodes = std::move(parts.nodes)};
    root.nodes.insert(root.nodes.begin(), {.name = "body", .mesh = std::move(parts.mesh)});
    std::map<std::string, int> counts;
    Number(root, counts);
    return root;
}

void CompletePlane(Model& plane) {
    const Model trail{.name = "trailR", .pose = Placement(RightWingTip(plane.Flattened()))};
    plane.nodes.insert(plane.nodes.end(), {trail.Mirrored(), trail});
    for (const char* name : kPlaneNodes) {
        if (!plane.Find(name)) plane.nodes.push_back({.name = name});
    }
    // Must follow the loop, which makes sure that "nozzle1" exists to lend its pose.
    if (!plane.Find("nozzle2")) plane.nodes.push_back({.name = "nozzle2", .pose = plane.Find("nozzle1")->pose});
}

Mesh InFlight(Model plane) {
    // The plane came by value, so the caller's keeps its gear. Only direct children of the root
    // are searched.
    std::erase_if(plane.nodes, [](const Model& node) { return node.name == "gear"; });
    return plane.Flattened();
}

}  // namespace vantoria::bake::models
