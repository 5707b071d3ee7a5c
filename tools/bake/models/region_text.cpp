/*
 * Parses a region by eating its text from the front: each method skips spaces, removes what it
 * recognises and leaves the rest to the next. Conditions turn into planes {normal, offset}, and a
 * point is inside where dot(normal, point) exceeds the offset of every plane. A failure at any
 * depth empties the whole result.
 */
#include "bake/models/region_text.h"

#include <charconv>
#include <cmath>

namespace vantoria::bake::models {
namespace {

constexpr int kDiscSides = 14;

class RegionParser {
public:
    RegionParser(std::string_view text, float discScale) : rest(text), discScale(discScale) {}

    std::optional<Region> Parse() {
        do {
            if (!(Take("disc") ? Disc() : Comparisons())) return std::nullopt;
        } while (Take(","));
        // Text left over means that a condition was followed by something other than a comma.
        if (!rest.empty()) return std::nullopt;
        return region;
    }

private:
    void SkipSpaces() {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
    }

    bool Take(std::string_view word) {
        SkipSpaces();
        if (!rest.starts_with(word)) return false;
        rest.remove_prefix(word.size());
        return true;
    }

    std::optional<float> Number() {
        SkipSpaces();
        float value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc()) return std::nullopt;
        rest.remove_prefix(end - rest.data());
        return value;
    }

    std::optional<Vec3> Axis() {
        if (Take("x")) return Vec3(1, 0, 0);
        if (Take("y")) return Vec3(0, 1, 0);
        if (Take("z")) return Vec3(0, 0, 1);
        return std::nullopt;
    }

    // A sum such as "x - 0.3z + 2", as its factors of x, y and z and its constant.
    std::optional<Vec4> Sum() {
        Vec4 sum(0);
        bool negative = Take("-");
        do {
            const auto number = Number();
            const auto axis = Axis();
            if (!number && !axis) return std::nullopt;
            // A number alone adds to the constant, an axis alone counts once: "x - 0.3z + 2" gives
            // (1, 0, -0.3, 2).
            sum += (axis ? Vec4(*axis, 0) : Vec4(0, 0, 0, 1)) * number.value_or(1) * (negative ? -1.F : 1.F);
            negative = Take("-");
        } while (negative || Take("+"));
        return sum;
    }

    bool Comparisons() {
        const size_t planesBefore = region.size();
        std::optional<Vec4> left = Sum();
        while (left) {
            const bool greater = Take(">");
            // The chain ends here, and a sum that was compared with nothing is refused.
            if (!greater && !Take("<")) return region.size() > planesBefore;
            const std::optional<Vec4> right = Sum();
            if (!right) return false;
            // The difference is positive inside. "2.8 < x + 0.3z" gives the normal (1, 0, 0.3),
            // which is not scaled to length 1, and the offset 2.8.
            const Vec4 positive = greater ? *left - *right : *right - *left;
            region.push_back({Vec3(positive), -positive.w});
            // The right side starts the next comparison, so "1 < x < 2" makes two planes.
            left = right;
        }
        return false;
    }

    bool Disc() {
        const auto across = Axis(), along = Axis();
        const auto u = Number(), v = Number(), radius = Number();
        if (!across || !along || !u || !v || !radius) return false;
        for (int i = 0; i < kDiscSides; ++i) {
            const float angle = 2 * kPi * i / kDiscSides;
            const Vec3 inwards = *across * std::cos(angle) + *along * std::sin(angle);
            // For "disc xz 2.5 -1.7 0.5" the first plane is x > 2.5 - 0.5 = 2. The flat sides
            // touch the circle, so the corners lie about 2.6% outside it.
            region.push_back({inwards, dot(inwards, *across * *u + *along * *v) - *radius * discScale});
        }
        return true;
    }

    std::string_view rest;
    float discScale;
    Region region;
};

}  // namespace

std::optional<Region> ParseRegion(std::string_view text, float discScale) {
    return RegionParser(text, discScale).Parse();
}

}  // namespace vantoria::bake::models
