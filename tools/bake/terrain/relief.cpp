/*
 * Shapes a height grid by running a recipe's layers over it one after another. Each layer edits
 * the heights that the earlier ones left, so their order in the recipe matters: a channel cut
 * before a noise is roughened by it, one cut after is not. The ceiling over the middle follows the
 * last layer, so that no layer can rise through it again. Pads are levelled in a separate step, on
 * a grid passed by value.
 */
#include "bake/terrain/relief.h"

#include <map>

#include "bake/terrain/hills.h"
#include "bake/terrain/path.h"

namespace vantoria::bake::terrain {
namespace {

using glm::smoothstep;

void AddNoise(Grid& relief, const Recipe& layer) {
    layer.Allow({"layer", "size", "octaves", "seed", "heights", "ridged", "power", "over"});
    const auto size = layer.Get<float>("size");
    const auto heights = layer.Get<Vec2>("heights");
    const int octaves = layer.Get("octaves", 3);
    const int seed = layer.Get("seed", 0);
    const bool ridged = layer.Get("ridged", false);
    const float power = layer.Get("power", 1.F);
    // The default limits lie far below ordinary ground, which gives a full share everywhere.
    const Vec2 over = layer.Get("over", Vec2(-2e4F, -1e4F));  // It fades in between these heights of the ground.
    relief.ChangeAll([&](Vec2 point, float& height) {
        // Taken from the height before this layer adds to it: with "over" at 0 and 40, ground at
        // 20 gets half of the noise.
        const float share = smoothstep(over.x, over.y, height);
        if (share == 0) return;
        float value = WorldNoise(point, size, octaves, seed);
        // Folds the noise so that 0.5 becomes the crest and both 0 and 1 become the foot, which
        // draws sharp ridges along its middle contour.
        if (ridged) value = 1 - std::abs(2 * value - 1);
        // A power above 1 pulls values towards the first height: with 2, a value of 0.5 counts as
        // 0.25.
        height += glm::mix(heights.x, heights.y, std::pow(value, power)) * share;
    });
}

// The cross-section of a valley: a level bed `width` to each side, then banks that rise by `slope`.
struct Valley {
    explicit Valley(const Recipe& layer)
        : width(layer.Get<float>("width")), bed(layer.Get<float>("bed")), slope(layer.Get<float>("slope")) {}

    // It only ever lowers the ground. With a width of 40, a bed at -10 and a slope of 0.5, the
    // limit 100 from the middle is -10 + 60 * 0.5 = 20.
    void Cut(float& height, float fromMiddle) const {
        height = std::min(height, bed + std::max(fromMiddle - width, 0.F) * slope);
    }

    float width, bed, slope;
};

void CutChannel(Grid& relief, const Recipe& layer) {
    layer.Allow({"layer", "path", "width", "bed", "slope", "wobble"});
    const Valley valley(layer);
    const Path path(layer["path"]);
    const float wobble = layer.Get("wobble", 0.F);
    relief.ChangeAll([&](Vec2 point, float& height) {
        // Spares the noise where no cut can happen. Wobble shifts a point by at most its amount on
        // each axis, about 1.41 times that in all, so a margin of 1.5 never skips ground that
        // would be cut.
        const bool inReach =
            valley.bed + (path.DistanceTo(point) - wobble * 1.5F - valley.width) * valley.slope < height;
        if (inReach) valley.Cut(height, path.DistanceTo(Wobble(point, wobble)));
    });
}

// An endless net of valleys along one contour of a noise.
void CutRivers(Grid& relief, const Recipe& layer) {
    layer.Allow({"layer", "size", "seed", "width", "bed", "slope", "wobble"});
    const Valley valley(layer);
    const auto size = layer.Get<float>("size");
    const int seed = layer.Get("seed", 0);
    const float wobble = layer.Get("wobble", 0.F);
    relief.ChangeAll([&](Vec2 point, float& height) {
        // Turns the noise's difference from 0.5 into a rough distance: with a size of 1000, a
        // noise of 0.55 counts as 80 units from the middle of the river.
        valley.Cut(height, std::abs(WorldNoise(Wobble(point, wobble), size, 2, seed) - 0.5F) * size * 1.6F);
    });
}

void Terrace(Grid& relief, const Recipe& layer) {
    layer.Allow({"layer", "step", "riser", "above"});
    const auto step = layer.Get<float>("step");
    const auto riser = layer.Get<float>("riser");  // The share of each step's width that is wall.
    const float above = layer.Get("above", 0.F);
    relief.ChangeAll([&](Vec2, float& height) {
        if (height <= above) return;
        const float steps = (height - above) / step;
        const float part = glm::fract(steps);
        // Both ends of a step stay where they were, so neighbouring steps meet. With a step of 20
        // and a riser of 0.3, a height of 27 becomes about 20.8; the tread keeps 12% of its old
        // slope.
        height = above + step * (std::floor(steps) + glm::mix(part, smoothstep(1 - riser, 1.F, part), 0.88F));
    });
}

// Scales the land down to `share` around a point, and lets it return between two radii.
void Lower(Grid& relief, const Recipe& layer) {
    layer.Allow({"layer", "at", "share", "radii"});
    const Vec2 centre = layer.Get("at", Vec2(0));
    const auto share = layer.Get<float>("share");
    const auto radii = layer.Get<Vec2>("radii");
    relief.ChangeAround(centre, radii.y, [&](Vec2 point, float& height) {
        // The seabed is left alone, so the depth of the water does not change.
        if (height > 0) height *= glm::mix(share, 1.F, smoothstep(radii.x, radii.y, distance(point, centre)));
    });
}

void ApplyLayer(Grid& relief, const Recipe& layer) {
    const std::map<std::string, void (*)(Grid&, const Recipe&)> kinds = {{"noise", AddNoise},     {"hills", RaiseHills},
                                                                         {"channel", CutChannel}, {"rivers", CutRivers},
                                                                         {"terrace", Terrace},    {"lower", Lower}};
    const auto kind = kinds.find(layer.Get<std::string>("layer"));
    if (kind == kinds.end()) layer["layer"].Fail("is not noise, hills, channel, rivers, terrace or lower");
    kind->second(relief, layer);
}

// Planes spawn over the middle and automatic pilots dodge poorly, so tall land there is eased under a ceiling.
void KeepMiddleLow(Grid& relief) {
    constexpr float kInnerCeiling = 104, kInnerRadius = 730;
    constexpr float kOuterCeiling = 202, kOuterRadius = 1560;
    constexpr float kEasedShare = 0.25F;
    relief.ChangeAround({0, 0}, 2800, [](Vec2 point, float& height) {
        const float radius = length(point);
        // The ceiling is 104 out to a radius of 730, climbs to 202 at 1000, and from 1560 gains
        // 1.3 per unit: 332 at 1660. By the edge of the change it is above 1800, so tall land
        // meets it without a step.
        const float ceiling = glm::mix(kInnerCeiling, kOuterCeiling, smoothstep(kInnerRadius, 1000.F, radius)) +
                              std::max(radius - kOuterRadius, 0.F) * 1.3F;
        const float room = ceiling * kEasedShare;
        const float excess = height - (ceiling - room);
        // Near the centre, heights up to 78 pass unchanged and the rest is squeezed into the 26
        // above: 104 becomes about 97.8. The curve starts with a slope of 1, which leaves no
        // crease.
        if (excess > 0) height = ceiling - room + room * std::tanh(excess / room);
    });
}

void LevelPad(Grid& relief, const Recipe& pad) {
    constexpr float kFacetMargin = 26;  // Facets that reach into the pad have to be level at every corner.
    pad.Allow({"at", "radius", "to", "bank", "built"});
    const auto at = pad.Get<Vec3>("at");
    const Vec2 from = Flat(at);
    const Vec2 leg = pad.Get("to", from) - from;
    const float radius = pad.Get<float>("radius") + kFacetMargin;
    const float bank = pad.Get("bank", 60.F);
    // Reaches from one end past the far end and its widest bank, which covers the pad in whichever
    // direction it runs.
    relief.ChangeAround(from, length(leg) + radius + bank, [&](Vec2 point, float& height) {
        // The floor of 1 avoids dividing by zero when the pad has no "to" and the leg has no
        // length.
        const Vec2 nearest = from + leg * Clamp01(dot(point - from, leg) / std::max(dot(leg, leg), 1.F));
        // The bank's width varies between 0.4 and 1 times "bank", so it never outgrows the area
        // being changed.
        const float ragged = bank * (0.4F + 0.6F * WorldNoise(point, 90, 2, 9));
        height = glm::mix(at.y, height, smoothstep(radius, radius + ragged, distance(point, nearest)));
    });
}

}  // namespace

Grid ShapeRelief(const Recipe& background) {
    Grid relief(background.Get<float>("base"));
    for (const Recipe& layer : background.Items("relief")) ApplyLayer(relief, layer);
    KeepMiddleLow(relief);
    return relief;
}

// Where pads overlap, the later one has the last word.
Grid WithPads(Grid relief, const Recipe& background) {
    for (const Recipe& pad : background.Items("pads")) LevelPad(relief, pad);
    return relief;
}

}  // namespace vantoria::bake::terrain
