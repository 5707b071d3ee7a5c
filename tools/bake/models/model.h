#pragma once

#include <string>

#include "bake/models/mesh.h"

namespace vantoria::bake::models {

// A model, or a piece of one: a mesh, and the named nodes that move on their own or mark a place.
struct Model {
    std::string name;
    Mat4 pose{1};  // In the parent's space.
    Mesh mesh;
    std::vector<Model> nodes;

    // Merges the piece's mesh into this one and adopts its nodes.
    void Add(const Model& piece);
    // Moves the mesh, and the nodes with it.
    void Transform(const Mat4& matrix);
    // The mirror image across x = 0. Nodes keep proper axes, and a name that ends in "R" ends in "L".
    Model Mirrored() const;
    // Paints the mesh and every node; the region is in this model's space.
    void Repaint(const Region& region, const Paint& paint);
    // Everything as one mesh in this model's space.
    Mesh Flattened() const;
    const Model* Find(std::string_view nodeName) const;
};

}  // namespace vantoria::bake::models
