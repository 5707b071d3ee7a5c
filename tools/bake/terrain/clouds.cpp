/*
 * Grows each cloud from a seed as a heap of overlapping spheres and turns what shows of them into
 * a loose triangle mesh. HeapPuffs places the spheres, Sphere gives the triangles for one, and
 * BuildCloud drops the buried ones and passes the remaining corners through ShadedVertex together
 * with the whole heap. BuildClouds repeats this for each pair of seed and level. The dice are
 * drawn in a fixed order, so an extra or moved draw changes the shapes that follow.
 */
#include "bake/terrain/clouds.h"

#include <fmt/format.h>

#include "bake/terrain/noise.h"

namespace vantoria::bake::terrain {
namespace {

using Triangle = std::array<Vec3, 3>;

struct Puff {
    Vec3 centre;
    float radius;
};

// A row of large puffs, smaller ones on those, and smaller ones again. Fewer lumps leave the first ones as they were.
std::vector<Puff> HeapPuffs(int seed, int lumps) {
    constexpr int kCore = 7, kSecondGeneration = 21;
    Dice dice(seed);
    std::vector<Puff> puffs;
    for (int i = 0; i < kCore; ++i) {
        const int fromMiddle = i - kCore / 2;
        const float x = float(fromMiddle) * 0.28F;
        const float radius = (0.38F - 0.29F * std::abs(x)) * dice.Range(0.85F, 1.15F);
        puffs.push_back({{x, radius * dice.Range(0.1F, 0.7F), dice.Range(-0.22F, 0.22F)}, radius});
    }
    for (int i = 0; i < lumps; ++i) {
        const bool onCore = i < kSecondGeneration;
        // The first 21 lumps go three to each core puff. Later ones take their parent from the
        // first 28 puffs, which all exist by then: lump 21 sits on puff 21, lump 28 on puff 0.
        const Puff parent = puffs[i % (onCore ? kCore : kCore + kSecondGeneration)];
        const Vec3 outward = glm::normalize(dice.Direction() + glm::normalize(parent.centre) * (onCore ? 0 : 0.7F));
        // The centre lies inside the parent's surface, so the two overlap, while the far side
        // reaches 1.20 to 1.44 parent radii out.
        puffs.push_back({parent.centre + outward * parent.radius * 0.78F, parent.radius * dice.Range(0.42F, 0.66F)});
    }
    return puffs;
}

// A unit sphere of 8 * detail * detail nearly equal triangles.
std::vector<Triangle> Sphere(int detail) {
    std::vector<Triangle> triangles;
    for (int octant = 0; octant < 8; ++octant) {
        const Vec3 signs(octant & 1 ? -1 : 1, octant & 2 ? -1 : 1, octant & 4 ? -1 : 1);
        const auto at = [&](int i, int j) {
            return glm::normalize(glm::sin(Vec3(i, j, detail - i - j) * (kPi / 2 / float(detail)))) * signs;
        };
        const auto add = [&](Vec3 a, Vec3 b, Vec3 c) {
            // Mirroring into an octant can turn a triangle inside out, so two corners are swapped
            // where the normal would point inward.
            triangles.push_back(dot(cross(b - a, c - a), a) > 0 ? Triangle{a, b, c} : Triangle{a, c, b});
        };
        for (int i = 0; i < detail; ++i) {
            for (int j = 0; i + j < detail; ++j) {
                add(at(i, j), at(i + 1, j), at(i, j + 1));
                if (i + j + 1 < detail) add(at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
            }
        }
    }
    return triangles;
}

// The normal is mostly that of the blurred heap, so that it lights as one soft body and not as a bag of balls.
models::Vertex ShadedVertex(const std::vector<Puff>& puffs, Vec3 position, Vec3 outward) {
    constexpr float kFlatBase = 0.4F;
    Vec3 mass(0);
    float crease = 0;
    for (const Puff& puff : puffs) {
        const Vec3 away = position - puff.centre;
        mass += away * puff.radius * std::exp(-length(away) * 7);
        // Weighs how squarely the surface faces another puff by how large that puff looms. A
        // corner's own puff lies behind it and adds nothing.
        crease +=
            std::max(-dot(Normalized(away), outward), 0.F) * std::min(puff.radius * puff.radius / dot(away, away), 1.F);
    }
    const float open = glm::smoothstep(-0.25F, 0.4F, position.y) / (1 + crease * 0.8F);
    // Has to follow `open`, which is worked out from the height before flattening.
    if (position.y < 0) position.y *= kFlatBase;
    return {position, glm::normalize(Normalized(mass) + outward * 0.55F), {Vec3(std::round(open * 255) / 255)}};
}

models::Mesh BuildCloud(int seed, int lumps, float detail) {
    const std::vector<Puff> puffs = HeapPuffs(seed, lumps);
    // A puff's own corners lie at its full radius, so the 0.88 keeps it from burying itself.
    const auto isBuried = [&](Vec3 point) {
        return std::ranges::any_of(
            puffs, [&](const Puff& puff) { return distance(point, puff.centre) < puff.radius * 0.88F; });
    };
    Dice dice(seed + 1);
    models::Mesh mesh;
    for (const Puff& puff : puffs) {
        // One turn is drawn per puff, so a level with fewer lumps turns the puffs it shares with a
        // fuller one alike.
        const Quat turn = Euler(Vec3{dice.Range(0, 90), dice.Range(0, 90), 0});
        const auto onPuff = [&](Vec3 corner) { return puff.centre + turn * corner * puff.radius; };
        // At detail 8, a puff of radius 0.38 gets int(1.5 + 4.93) = 6, which makes 288 triangles
        // before the buried ones go.
        for (const Triangle& triangle : Sphere(static_cast<int>(1.5F + std::sqrt(puff.radius) * detail))) {
            if (std::ranges::all_of(triangle, isBuried, onPuff)) continue;
            for (const Vec3& corner : triangle) {
                mesh.vertices.push_back(ShadedVertex(puffs, onPuff(corner), turn * corner));
            }
        }
    }
    return mesh;
}

}  // namespace

models::Model BuildClouds(const Recipe& recipe) {
    recipe.Allow({"kind", "seeds", "levels"});
    const std::vector<Recipe> seeds = recipe["seeds"].Items();
    const std::vector<Recipe> levels = recipe["levels"].Items();
    models::Model model{.name = "clouds"};
    for (size_t shape = 0; shape < seeds.size(); ++shape) {
        for (size_t level = 0; level < levels.size(); ++level) {
            levels[level].Allow({"lumps", "detail"});
            model.nodes.push_back({.name = fmt::format("cloud_{}_{}", shape, level),
                                   .mesh = BuildCloud(seeds[shape].As<int>(), levels[level].Get<int>("lumps"),
                                                      levels[level].Get<float>("detail"))});
        }
    }
    return model;
}

}  // namespace vantoria::bake::terrain
