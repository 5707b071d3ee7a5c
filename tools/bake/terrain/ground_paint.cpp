/*
 * Colours ground facets by rules read from a recipe. PaintGround builds a PaintRule for each
 * entry, then lets them try a facet in turn until one holds, and TryPaint picks from that rule's
 * palette by the facet's centre. ReadPalette and Blend belong together: the first refuses an empty
 * list, and the second relies on at least one colour.
 */
#include "bake/terrain/ground_paint.h"

#include "bake/terrain/zone.h"

namespace vantoria::bake::terrain {
namespace {

// Which field of a patchwork a point lies in, as a number in 0..1.
float FieldAt(Vec2 point, float size) {
    const Vec2 turned = Vec2(point.x * 0.92F + point.y * 0.38F, point.y * 0.92F - point.x * 0.38F) / size;
    const int row = static_cast<int>(std::floor(turned.y));
    // Each row is shifted by an amount of its own, so that the ends of fields do not line up from
    // row to row. A field is size / 0.7 long.
    return Hash(static_cast<int>(std::floor(turned.x * 0.7F + Hash(row, 0, 6))), row, 7);
}

// Runs through its colours in "drifts" of noise, in "fields", up a range of "heights", or else facet by facet.
class PaintRule {
public:
    explicit PaintRule(const Recipe& rule)
        : zone(rule),
          palette(ReadPalette(rule["colors"])),
          drifts(rule.Get("drifts", 0.F)),
          fields(rule.Get("fields", 0.F)),
          heights(rule.Get("heights", Vec2(0))),
          speckle(rule.Get("speckle", 0.08F)),
          glow(rule.Get("glow", 0.F)) {
        rule.Allow({"where", "colors", "drifts", "fields", "heights", "speckle", "glow"});
    }

    bool TryPaint(Facet& facet) const {
        const Vec3 centre = facet.centre();
        if (!zone.Holds(centre, facet.normal().y)) return false;
        const float shade = 1 + (Hash(int(centre.x), int(centre.z), 8) * 2 - 1) * speckle;
        facet.color = ColorAt(centre) * shade;
        facet.glow = glow;
        return true;
    }

private:
    Vec3 ColorAt(Vec3 point) const {
        // When a rule sets several ways, fields win over drifts and drifts over heights. A size of
        // 0 or a range without extent switches a way off.
        if (fields > 0) return palette[static_cast<size_t>(FieldAt(Flat(point), fields) * float(palette.size()))];
        if (drifts > 0) return Blend(palette, glm::smoothstep(0.25F, 0.75F, WorldNoise(Flat(point), drifts, 3, 10)));
        if (heights.x != heights.y) return Blend(palette, InverseLerp(heights.x, heights.y, point.y));
        return Blend(palette, Hash(int(point.x), int(point.z), 11));
    }

    Zone zone;
    std::vector<Vec3> palette;
    float drifts;
    float fields;
    Vec2 heights;
    float speckle;
    float glow;
};

}  // namespace

std::vector<Vec3> ReadPalette(const Recipe& colors) {
    std::vector<Vec3> palette;
    // Squaring approximates the step from display values to linear light: 0.5 becomes 0.25.
    for (const Recipe& color : colors.Items()) palette.push_back(color.As<Color>().rgb() * color.As<Color>().rgb());
    if (palette.empty()) colors.Fail("needs a colour");
    return palette;
}

Vec3 Blend(const std::vector<Vec3>& palette, float along) {
    const float position = Clamp01(along) * float(palette.size() - 1);
    const auto index = static_cast<size_t>(position);
    // With three colours, 0.75 lands at 1.5, halfway between the second and the third. At 1 the
    // index is already the last, and the min keeps the next one in range.
    return Lerp(palette[index], palette[std::min(index + 1, palette.size() - 1)], position - float(index));
}

void PaintGround(Facets& ground, const Recipe& background) {
    std::vector<PaintRule> rules;
    for (const Recipe& rule : background.Items("paint")) rules.emplace_back(rule);
    // Reversed so that the search can stop at the first rule that holds. A facet that none holds
    // for keeps its colour.
    std::ranges::reverse(rules);
    for (Facet& facet : ground) {
        for (const PaintRule& rule : rules) {
            if (rule.TryPaint(facet)) break;
        }
    }
}

}  // namespace vantoria::bake::terrain
