/*
 * Handles models as trees in which each node's contents lie in its own space and its pose leads to
 * the parent's. Operations on the whole tree therefore convert between the two: Repaint carries
 * the region down into each node, and Flattened brings the meshes up.
 */
#include "bake/models/model.h"

#include <algorithm>

namespace vantoria::bake::models {
namespace {

// Puts point = pose * p into the plane's condition and solves for p. For a node moved by 5 along
// x, the plane x >= 7 becomes x >= 2.
Region InSpaceOf(const Mat4& pose, Region region) {
    for (Vec4& plane : region) {
        const Vec3 normal(plane);
        plane = Vec4(normal * glm::mat3(pose), plane.w - dot(normal, Vec3(pose[3])));
    }
    return region;
}

}  // namespace

void Model::Add(const Model& piece) {
    mesh.Add(piece.mesh);
    nodes.insert(nodes.end(), piece.nodes.begin(), piece.nodes.end());
}

void Model::Transform(const Mat4& matrix) {
    mesh.Transform(matrix);
    // Only the direct nodes change, as deeper ones follow through their parents.
    for (Model& node : nodes) node.pose = matrix * node.pose;
}

Model Model::Mirrored() const {
    const Mat4 mirror = Placement(Vec3(0), Vec3(0), {-1, 1, 1});
    // With a mirror on both sides the two flips cancel, so the pose stays a proper rotation while
    // a node at x = 3 moves to x = -3.
    Model image{name, mirror * pose * mirror, mesh, {}};
    if (image.name.ends_with('R')) image.name.back() = 'L';
    image.mesh.Transform(mirror);
    for (const Model& node : nodes) image.nodes.push_back(node.Mirrored());
    return image;
}

void Model::Repaint(const Region& region, const Paint& paint) {
    mesh.Repaint(region, paint);
    for (Model& node : nodes) node.Repaint(InSpaceOf(node.pose, region), paint);
}

Mesh Model::Flattened() const {
    Mesh whole = mesh;
    for (const Model& node : nodes) {
        Mesh part = node.Flattened();
        part.Transform(node.pose);
        whole.Add(part);
    }
    return whole;
}

const Model* Model::Find(std::string_view nodeName) const {
    const auto found = std::ranges::find(nodes, nodeName, &Model::name);
    return found == nodes.end() ? nullptr : &*found;
}

}  // namespace vantoria::bake::models
