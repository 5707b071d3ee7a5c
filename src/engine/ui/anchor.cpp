/*
 * Reads alignments, anchors and insets from JSON, each in a short or a long form. Names are looked
 * up in the two tables here, and numbers go on to the readers for Vec2 and Vec4. Points have y
 * running up, so a top edge is at 1.
 */
#include "engine/ui/anchor.h"

#include "engine/core/error.h"
#include "engine/core/json_values.h"

namespace vantoria {
namespace {

const std::pair<std::string_view, Vec2> kPoints[] = {
    {"top-left", {0, 1}},    {"top", {0.5F, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5F}},     {"center", {0.5F, 0.5F}}, {"right", {1, 0.5F}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5F, 0}},    {"bottom-right", {1, 0}},
};

const std::pair<std::string_view, Anchor> kStretches[] = {
    {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-middle", {{0, 0.5F}, {1, 0.5F}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-center", {{0.5F, 0}, {0.5F, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

// The match is exact, capitals included, and an unknown name throws.
Vec2 PointNamed(const std::string& wanted) {
    for (const auto& [name, point] : kPoints) {
        if (name == wanted) return point;
    }
    throw Error(R"(expected a place such as "center", "left" or "top-right", not "{}")", wanted);
}

// Strips are tried first. Any other name must be a point, which becomes both corners, so "top"
// gives (0.5, 1) twice and nothing stretches.
Anchor AnchorNamed(const std::string& wanted) {
    for (const auto& [name, anchor] : kStretches) {
        if (name == wanted) return anchor;
    }
    const Vec2 point = PointNamed(wanted);
    return {point, point};
}

}  // namespace

void ReadValue(const Json& json, Alignment& alignment) {
    if (json.IsString()) {
        alignment.point = PointNamed(json.AsString());
    } else {
        ReadValue(json, alignment.point);
    }
}

void ReadValue(const Json& json, Anchor& anchor) {
    if (json.IsString()) {
        anchor = AnchorNamed(json.AsString());
        return;
    }
    // Two numbers are a single point; otherwise four are read, so [0, 0, 1, 0.5] spans the lower
    // half.
    if (json.size() == 2) {
        ReadValue(json, anchor.min);
        anchor.max = anchor.min;
        return;
    }
    Vec4 corners;
    ReadValue(json, corners);
    anchor = {{corners.x, corners.y}, {corners.z, corners.w}};
}

void ReadValue(const Json& json, Insets& insets) {
    Vec4 sides;
    if (json.IsArray() && json.size() == 2) {
        Vec2 pair;
        ReadValue(json, pair);
        // The pair serves twice: [10, 4] becomes left 10, top 4, right 10, bottom 4.
        sides = {pair, pair};
    } else {
        ReadValue(json, sides);
    }
    insets = {sides.x, sides.y, sides.z, sides.w};
}

}  // namespace vantoria
