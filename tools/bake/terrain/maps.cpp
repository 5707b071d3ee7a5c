/*
 * Writes the baked land out as files: heights as a picture and as plain samples, a chart of the
 * sea, and a drawn map of an area. The last two also need the grid from ShoreDistances, in which
 * ShoreSearch finds the samples beside the waterline and sweeps their distances across the world;
 * the result is positive at sea and negative on land. ContourMap combines that grid with the
 * relief. Grid rows are written from south to north, while the area map has north at the top.
 */
#include "bake/terrain/maps.h"

#include "bake/terrain/ground_paint.h"
#include "bake/terrain/noise.h"
#include "bake/terrain/picture.h"
#include "engine/core/files.h"

namespace vantoria::bake::terrain {
namespace {

using glm::smoothstep;

constexpr float kFarFromShore = 4000;

// For every sample, the way to the nearest point of the waterline that is known so far.
class ShoreSearch {
public:
    explicit ShoreSearch(const Grid& surface) : ways(Grid::kSide * Grid::kSide, Vec2(kFarFromShore)) {
        for (int z = 0; z < Grid::kSide; ++z) {
            for (int x = 0; x < Grid::kSide; ++x) Seed(surface, x, z);
        }
        // The second round carries distances over the edge of the world.
        for (const int way : {1, -1, 1, -1}) Sweep(way);
    }

    float DistanceAt(int x, int z) const { return length(ways[Grid::Index(x, z)]); }

private:
    void Offer(int x, int z, Vec2 way) {
        Vec2& best = ways[Grid::Index(x, z)];
        if (dot(way, way) < dot(best, best)) best = way;
    }

    void Seed(const Grid& surface, int x, int z) {
        const float here = surface.At(x, z);
        for (const glm::ivec2& step :
             {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}) {
            const float there = surface.At(x + step.x, z + step.y);
            // Places the waterline by height between the two samples: 2 above and 6 below put it a
            // quarter of the way along, 3 units on a straight step. The signs differ, so the
            // divisor is not 0.
            if ((here > 0) != (there > 0)) Offer(x, z, Vec2(step) * (Grid::kCell * here / (here - there)));
        }
    }

    void Sweep(int way) {
        for (int row = 0; row < Grid::kSide; ++row) {
            for (int column = 0; column < Grid::kSide; ++column) {
                // Backward sweeps use negative indices, which Grid wraps. Except at the edges, the
                // neighbours behind a sample have been visited earlier in the same pass, so one
                // pass can carry a way across many samples.
                const int x = column * way, z = row * way;
                for (const glm::ivec2& behind : {glm::ivec2{-1, 0}, {-1, -1}, {0, -1}, {1, -1}}) {
                    const glm::ivec2 step = behind * way;
                    // Adds vectors and not lengths, so 3 steps east and 4 north come to 60 units
                    // in a straight line, whatever path led there.
                    Offer(x, z, ways[Grid::Index(x + step.x, z + step.y)] + Vec2(step) * Grid::kCell);
                }
            }
        }
    }

    std::vector<Vec2> ways;
};

// A chart in flat bands of depth and height, lit faintly from the north-west, under a grid.
class ContourMap {
public:
    static constexpr int kWidth = 1152, kHeight = 904;

    // Keeps references to both grids, which must outlive the map.
    ContourMap(const Recipe& map, const Grid& relief, const Grid& shore)
        : relief(relief),
          shore(shore),
          centre(map.Get<Vec2>("centre")),
          unitsPerPixel(map.Get<float>("width") / kWidth),
          top(map.Get<float>("top")),
          sea(ReadPalette(map["sea"])),
          land(ReadPalette(map["land"])) {}

    Vec3 PixelAt(int x, int y) const {
        constexpr int kGridPixels = 96;
        Vec3 sum(0);
        // Four points that share no row or column soften the edges of the bands. They are averaged
        // as linear light, and the square root below then undoes the squaring in ReadPalette.
        for (const Vec2& within : {Vec2{0.4F, 0.1F}, {0.9F, 0.4F}, {0.6F, 0.9F}, {0.1F, 0.6F}}) {
            const Vec2 fromCentre = Vec2(x - kWidth / 2, kHeight / 2 - y) + within;
            sum += ColorAt(centre + fromCentre * unitsPerPixel);
        }
        const float southward = float(y) / kHeight;
        const Vec3 color = glm::sqrt(sum / 4.F) * glm::mix(1.04F, 0.8F, southward);
        return x % kGridPixels == 0 || y % kGridPixels == 0 ? Lerp(color, Vec3(0.7F, 0.85F, 1), 0.09F) : color;
    }

private:
    Vec3 ColorAt(Vec2 point) const {
        constexpr float kDepthBands = 3, kShelfWidth = 330, kHeightBands = 9;
        const float height = Smoothed(point);
        if (height <= 0) {
            // Near the coast the interpolated distance can be negative although the height says
            // sea; the clamp turns that into 0 before pow sees it.
            const float offshore =
                Clamp01(shore.Sample(point) / kShelfWidth * (0.3F + 1.6F * WorldNoise(point, 420, 4)));
            // The floor leaves steps of a third: an offshore of 0.5 becomes 0.57 and then 1/3.
            return Blend(sea, std::floor(std::pow(offshore, 0.8F) * kDepthBands) / kDepthBands);
        }
        const float band =
            std::floor(std::pow(Clamp01(height * (0.7F + 0.6F * WorldNoise(point, 260, 4)) / top), 0.6F) *
                       kHeightBands) /
            kHeightBands;
        const Vec2 toLight = Vec2(-1, 1) * Grid::kCell;
        // Positive where the ground falls towards the north-west, which brightens such slopes by
        // up to 26%.
        const float slope = (Smoothed(point - toLight) - Smoothed(point + toLight)) / (3 * Grid::kCell);
        return Blend(land, band) * (1 + 0.26F * std::clamp(slope, -1.F, 1.F));
    }

    float Smoothed(Vec2 point) const {
        const Vec2 a(8, 4), b(-4, 8);
        return (relief.Sample(point + a) + relief.Sample(point - a) + relief.Sample(point + b) +
                relief.Sample(point - b)) /
               4;
    }

    const Grid& relief;
    const Grid& shore;
    Vec2 centre;
    float unitsPerPixel;
    float top;
    std::vector<Vec3> sea;
    std::vector<Vec3> land;
};

// A sample's height as the count of 1/32 steps above -256 that both the picture and the plain samples hold.
int HeightSteps(const Grid& surface, int x, int z) {
    // Holds -256 to just under 1792 and clamps what lies beyond. A height of 0 is step 8192, and
    // 10.5 is step 8528.
    return std::clamp(RoundToInt((surface.At(x, z) + 256) * 32), 0, 0xffff);
}

}  // namespace

Grid ShoreDistances(const Grid& surface) {
    const ShoreSearch search(surface);
    Grid shore;
    for (int z = 0; z < Grid::kSide; ++z) {
        for (int x = 0; x < Grid::kSide; ++x) {
            shore.At(x, z) = std::copysign(search.DistanceAt(x, z), -surface.At(x, z));
        }
    }
    return shore;
}

void SaveHeightMap(const std::filesystem::path& file, const Grid& surface) {
    SavePicture(file, Grid::kSide, Grid::kSide, [&](int x, int z) {
        const int steps = HeightSteps(surface, x, z);
        // The high byte goes into red and the low one into green: step 8528 becomes 33 and 80.
        // Dividing by 255 puts each byte on a whole level of an 8-bit channel.
        return Vec3(steps >> 8, steps & 0xff, 0) / 255.F;
    });
}

void SaveHeightSamples(const std::filesystem::path& file, const Grid& surface) {
    std::string bytes;
    bytes.reserve(size_t{Grid::kSide} * Grid::kSide * 2);
    for (int z = 0; z < Grid::kSide; ++z) {
        for (int x = 0; x < Grid::kSide; ++x) {
            const int steps = HeightSteps(surface, x, z);
            // Low byte first, whatever the machine's own order.
            bytes += {char(steps & 0xff), char(steps >> 8)};
        }
    }
    WriteFile(file, bytes);
}

void SaveSeaChart(const std::filesystem::path& file, const Grid& shore) {
    SavePicture(file, Grid::kSide, Grid::kSide, [&](int x, int z) {
        const Vec2 point = Grid::Position(x, z);
        const float offshore = shore.At(x, z);
        const float shelfWidth = glm::mix(70.F, 310.F, WorldNoise(point, 420, 3, 20));
        const float sunlight = 1 - smoothstep(0.56F, 0.68F, WorldNoise(point, 420, 3, 21));
        // Red falls from 1 at the waterline to 0 at the shelf's edge. Blue rises from 0 at 16
        // units inland through 0.25 at the waterline to 1 at 48 units offshore.
        return Vec3(1 - offshore / shelfWidth, sunlight, (offshore + 16) / 64);
    });
}

void SaveAreaPicture(const std::filesystem::path& file, const Recipe& map, const Grid& relief, const Grid& shore) {
    map.Allow({"sprite", "centre", "width", "top", "sea", "land"});
    const ContourMap contours(map, relief, shore);
    SavePicture(file, ContourMap::kWidth, ContourMap::kHeight, [&](int x, int y) { return contours.PixelAt(x, y); });
}

}  // namespace vantoria::bake::terrain
