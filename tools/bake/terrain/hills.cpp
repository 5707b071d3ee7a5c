/*
 * Raises hills of one kind on a height grid. RaiseHills collects those placed by hand, lets
 * Scatter add others that keep clear of them, then runs one profile function over the samples
 * around each hill. The profiles turn Hill::Inland, a ragged measure of how far inside the outline
 * a point lies, into a height above the layer's foot, negative outside. Inland and Ridges seed
 * their noise from the hill's centre, so moving a hill also changes its shape.
 */
#include "bake/terrain/hills.h"

#include <map>

#include "bake/terrain/noise.h"

namespace vantoria::bake::terrain {
namespace {

using glm::smoothstep;

struct Hill {
    Vec2 centre;
    float radius;
    float peak;

    int seed() const { return static_cast<int>(centre.x * 3 + centre.y); }
    // 1 at the centre, 0 at the foot and negative outside, with an outline as ragged as asked.
    float Inland(Vec2 point, float ragged) const {
        return 1 - distance(point, centre) / radius + (WorldNoise(point, radius * 0.5F, 3, seed()) - 0.5F) * ragged;
    }
    // Crests run where the noise passes 0.5: that gives 1, while 0.25 and 0.75 both give 0.5.
    float Ridges(Vec2 point, float size) const {
        return 1 - std::abs(2 * WorldNoise(point, radius * size, 3, seed() + 1) - 1);
    }
};

// Beaches that rise, here and there by a cliff, to ridged peaks.
float Island(const Hill& hill, Vec2 point) {
    const float inland = hill.Inland(point, 0.9F);
    const float beach = inland * 45;
    if (inland <= 0) return beach;
    const float cliff = smoothstep(0.45F, 0.6F, WorldNoise(point, 170, 1, 5)) * smoothstep(0.1F, 0.17F, inland);
    const float ridge = hill.Ridges(point, 0.36F);
    // The max keeps a negative base away from pow, which would return NaN.
    const float mountain = std::pow(std::max(inland - 0.14F, 0.F), 1.35F) * (0.3F + 0.9F * ridge * ridge);
    return beach + cliff * hill.radius * 0.05F + hill.peak * mountain;
}

// A skirt of scree under a sheer wall and a level top.
float Mesa(const Hill& hill, Vec2 point) {
    const float inland = hill.Inland(point, 0.75F) * hill.radius;
    if (inland <= 0) return inland;
    // With radius 500 and peak 200 the skirt is 160 wide: the ground stands at 72 at its inner
    // end, at 176 on top of the wall 188 units inland, and at the full 200 from 334 units on.
    const float skirt = std::min(hill.radius * 0.42F, hill.peak * 0.8F);
    const float wall = smoothstep(skirt, skirt + 16 + hill.peak * 0.06F, inland);
    const float cap = smoothstep(skirt * 1.9F, skirt * 1.9F + 30, inland);
    return hill.peak * (0.36F * std::pow(Clamp01(inland / skirt), 1.4F) + 0.52F * wall + 0.12F * cap);
}

// A round-shouldered tower of rock.
float Spire(const Hill& hill, Vec2 point) {
    const float inland = hill.Inland(point, 0.55F);
    if (inland <= 0) return inland * hill.radius;
    const float shoulder = 1 - std::pow(1 - Clamp01(inland), 2.6F);
    return hill.peak * shoulder * (0.8F + 0.2F * hill.Ridges(point, 0.7F));
}

// A gullied cone whose crater floor lies at 0.86 of its peak.
float Volcano(const Hill& hill, Vec2 point) {
    constexpr float kCrater = 0.13F;
    const float out = distance(point, hill.centre) / hill.radius;
    if (out < kCrater) return hill.peak * (0.86F + 0.14F * smoothstep(kCrater * 0.62F, kCrater, out));
    // The outline is not ragged near the crater, and dividing by 1 - kCrater makes this 1 at the
    // rim, so the slope starts at the full peak, where the crater's wall ends.
    const float inland = hill.Inland(point, 0.5F * smoothstep(0.2F, 0.9F, out)) / (1 - kCrater);
    if (inland <= 0) return inland * 90;
    // Moves outward at 0.3 of the point's pace, which stretches the gullies down the slope. Points
    // at the centre have returned above, so normalize has a length to work with.
    const Vec2 around = hill.centre + glm::normalize(point - hill.centre) * hill.radius * (0.7F + 0.3F * out);
    const float gullies = (1 - hill.Ridges(around, 0.3F)) * 0.3F * smoothstep(kCrater, 0.4F, out);
    return hill.peak * (0.1F * inland + 0.9F * std::pow(inland, 2.1F)) * (1 - gullies);
}

using Profile = float (*)(const Hill&, Vec2);

Profile ReadProfile(const Recipe& name) {
    const std::map<std::string, Profile> profiles = {
        {"island", Island}, {"mesa", Mesa}, {"spire", Spire}, {"volcano", Volcano}};
    const auto profile = profiles.find(name.As<std::string>());
    if (profile == profiles.end()) name.Fail("is not island, mesa, spire or volcano");
    return profile->second;
}

void Scatter(std::vector<Hill>& hills, const Recipe& scatter) {
    constexpr int kTriesEach = 40;
    scatter.Allow({"count", "beyond", "radius", "rise", "seed"});
    const auto radius = scatter.Get<Vec2>("radius");
    const auto rise = scatter.Get<Vec2>("rise");
    const auto beyond = scatter.Get<float>("beyond");
    // Includes the hills already there: a count of 10 after 2 placed ones aims at 12 and gives up
    // after 480 tries, perhaps with fewer.
    const size_t wanted = hills.size() + scatter.Get<int>("count");
    Dice dice(scatter.Get("seed", 0));
    for (size_t tries = 0; tries < wanted * kTriesEach && hills.size() < wanted; ++tries) {
        Hill hill{Vec2{dice.Range(-0.5F, 0.5F), dice.Range(-0.5F, 0.5F)} * kWorldSize, dice.Range(radius.x, radius.y),
                  0};
        hill.peak = hill.radius * dice.Range(rise.x, rise.y);
        const bool crowded = std::ranges::any_of(hills, [&](const Hill& other) {
            // Measured the short way round the repeating world, so that hills near opposite edges
            // keep apart too.
            return length(Offset(hill.centre, other.centre)) < hill.radius + other.radius;
        });
        if (!crowded && length(hill.centre) - hill.radius > beyond) hills.push_back(hill);
    }
}

}  // namespace

void RaiseHills(Grid& relief, const Recipe& layer) {
    layer.Allow({"layer", "profile", "foot", "placed", "scattered"});
    const Profile profile = ReadProfile(layer["profile"]);
    const float foot = layer.Get("foot", 0.F);
    std::vector<Hill> hills;
    for (const Recipe& placed : layer.Items("placed")) {
        const auto numbers = placed.As<Vec4>();
        // The profiles divide by the radius.
        if (numbers.z <= 0) placed.Fail("needs a radius above 0");
        hills.push_back({{numbers.x, numbers.y}, numbers.z, numbers.w});
    }
    for (const Recipe& scatter : layer.Items("scattered")) Scatter(hills, scatter);
    for (const Hill& hill : hills) {
        // Reaches past the radius, because a ragged outline can bulge to 1.45 radii. The max lets
        // overlapping hills merge in any order and never lowers the ground.
        relief.ChangeAround(hill.centre, hill.radius * 1.7F + 60,
                            [&](Vec2 point, float& height) { height = std::max(height, foot + profile(hill, point)); });
    }
}

}  // namespace vantoria::bake::terrain
