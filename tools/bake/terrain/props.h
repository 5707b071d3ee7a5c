#pragma once

#include "bake/job.h"
#include "bake/recipe.h"
#include "bake/terrain/facets.h"

namespace vantoria::bake::terrain {

// What stands on the ground.
struct Props {
    Facets solid;   // Landmarks and large buildings: seen from afar, and planes crash into them.
    Facets detail;  // Trees, rocks and cottages: drawn only nearby.
};

// Places a background's "landmarks" and sows its "scatter" rules. Both are parts in the language of model recipes.
Props PlaceProps(const Job& job, const Recipe& background, const Grid& surface);

}  // namespace vantoria::bake::terrain
