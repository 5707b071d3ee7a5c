#pragma once

#include "bake/models/model.h"
#include "bake/models/shapes.h"

namespace vantoria::bake::models {

// An aerofoil section, placed by its leading edge.
struct Rib {
    Vec3 lead;
    float chord, thickness;
};

// A control surface along the trailing edge. `from` and `to` count ribs: 1.5 is halfway from the second to the third.
struct Flap {
    std::string node;
    float from, to;
};

// A wing, fin or blade, from root to tip.
Mesh Wing(std::span<const Rib> ribs, Paints paints);
// A wing with its control surface as a node, which hinges about its own x axis.
Model FlappedWing(std::span<const Rib> ribs, const Flap& flap, const Paint& paint, const Paint& flapPaint);
// A wing that swivels as a whole: all of it is the node.
Model SwivellingWing(std::span<const Rib> ribs, const std::string& node, Paints paints);

}  // namespace vantoria::bake::models
