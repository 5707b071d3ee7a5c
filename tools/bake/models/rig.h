#pragma once

#include "bake/models/model.h"

namespace vantoria::bake::models {

// Turns built parts into the tree that the game loads: a bare root, the fixed parts as its child "body", and each name
// that ends in "#" numbered in order ("mount1", "mount2").
Model Assemble(std::string name, Model parts);

// Gives a plane its wing-tip trail points and an empty node for whatever it lacks, so that one template drives them
// all.
void CompletePlane(Model& plane);

// The plane as it flies: one mesh, without the landing gear.
Mesh InFlight(Model plane);

}  // namespace vantoria::bake::models
