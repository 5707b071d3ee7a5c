/*
 * Builds closed bodies from rings of points. Rod and Ball describe a profile for Lathe, Lathe
 * makes stations for Hull, and Hull, Block and Plate hand rings to Loft, which closes the ends.
 * Hoop closes on itself and so bypasses Loft. Both ways end in Skin::AddQuad for the triangles and
 * TurnOutwards for their direction, so callers need not care which way the rings run.
 */
#include "bake/models/shapes.h"

#include <algorithm>
#include <cmath>

namespace vantoria::bake::models {
namespace {

constexpr float kNoArea = 1e-6F;

Vec2 OnCircle(int step, int steps) {
    const float angle = 2 * kPi * step / steps;
    return {std::cos(angle), std::sin(angle)};
}

// Collapses a ring to its mean point but keeps the number of points, so an end cap can be skinned
// like any other band.
Ring Shut(const Ring& ring) {
    Vec3 sum(0);
    for (const Vec3& point : ring) sum += point;
    return Ring(ring.size(), sum / float(ring.size()));
}

// Rings of points, addressed by {ring, place on the ring}.
struct Skin {
    std::vector<Ring> rings;

    // Past either end the ring is clamped, while the place wraps: on a ring of 12, place -1 is 11.
    Vec3 At(glm::ivec2 cell) const {
        const Ring& ring = rings[std::clamp(cell.x, 0, int(rings.size()) - 1)];
        return ring[(cell.y + ring.size()) % ring.size()];
    }

    // Crosses the differences between the neighbours on either side, in the same sense as the
    // facet in AddQuad. On a shut ring it is zero.
    Vec3 RoundNormal(glm::ivec2 cell) const {
        const glm::ivec2 around(0, 1), along(1, 0);
        return cross(At(cell + around) - At(cell - around), At(cell + along) - At(cell - along));
    }

    void AddQuad(Mesh& mesh, glm::ivec2 cell, const Paint& paint, float soft) const {
        const glm::ivec2 quad[] = {cell, {cell.x, cell.y + 1}, cell + 1, {cell.x + 1, cell.y}};
        // One normal for both triangles keeps a twisted panel clean.
        const Vec3 facet = cross(At(quad[2]) - At(quad[0]), At(quad[3]) - At(quad[1]));
        if (length(facet) < kNoArea) return;
        // The quad is split into corners 0 1 2 and 0 2 3. At an end cap two corners coincide, so
        // one triangle vanishes and is dropped.
        for (int k : {1, 2}) {
            if (length(cross(At(quad[k]) - At(cell), At(quad[k + 1]) - At(cell))) < kNoArea) continue;
            for (const glm::ivec2& corner : {cell, quad[k], quad[k + 1]}) {
                // The trace of the facet keeps normalize from dividing by zero where the round
                // normal vanishes.
                const Vec3 round = glm::normalize(RoundNormal(corner) + facet * 1e-3F);
                const Vec3 normal = glm::normalize(glm::mix(glm::normalize(facet), round, soft));
                mesh.vertices.push_back({At(corner), normal, paint});
            }
        }
    }
};

// Sums six times the signed volume; below zero the body is inside out. Reversing the whole list
// keeps each triangle's corners together but flips their order, so the normals must flip too.
void TurnOutwards(Mesh& mesh) {
    float volume = 0;
    for (auto corner = mesh.vertices.begin(); corner != mesh.vertices.end(); corner += 3) {
        volume += dot(corner[0].position, cross(corner[1].position, corner[2].position));
    }
    if (volume >= 0) return;
    std::ranges::reverse(mesh.vertices);
    for (Vertex& vertex : mesh.vertices) vertex.normal = -vertex.normal;
}

// The station a share `t` of the way from `index` to the next, on a curve through its neighbours.
Station Between(std::span<const Station> stations, int index, float t) {
    const auto curve = [&](float Station::*field) {
        const auto at = [&](int offset) {
            return stations[std::clamp(index + offset, 0, int(stations.size()) - 1)].*field;
        };
        const float rise = at(1) - at(0);
        // Bends the straight line so that each station is passed with the slope between its two
        // neighbours. Values 0, 1, 1, 0 give 1.125 halfway between the middle two, so a curve may
        // bulge past its stations.
        const float bow = glm::mix((at(1) - at(-1)) / 2 - rise, rise - (at(2) - at(0)) / 2, t);
        return at(0) + rise * t + t * (1 - t) * bow;
    };
    return {curve(&Station::z), curve(&Station::y), curve(&Station::halfWidth), curve(&Station::up),
            curve(&Station::down)};
}

Ring Outline(const Station& station, const Section& section) {
    Ring ring;
    for (int i = 0; i < section.sides; ++i) {
        const Vec2 round = OnCircle(i, section.sides);
        // The small subtraction turns rounding noise around 0 into a true 0, which a power below 1
        // would otherwise enlarge. With `box` 1 the point is cos², sin², which lies on a diamond.
        const Vec2 point = glm::sign(round) * glm::pow(glm::max(glm::abs(round) - 1e-6F, 0.F), Vec2(2 / section.box));
        const float height = point.y * (point.y > 0 ? station.up : station.down);
        ring.push_back({point.x * station.halfWidth, station.y + height, station.z});
    }
    return ring;
}

}  // namespace

Mesh Loft(std::vector<Ring> rings, Paints paints, float soft, int ringsPerPaint) {
    rings.insert(rings.begin(), Shut(rings.front()));
    rings.push_back(Shut(rings.back()));
    const Skin skin{std::move(rings)};

    Mesh mesh;
    for (int band = 0; band + 1 < int(skin.rings.size()); ++band) {
        // Band 0 is the first cap and shares the first paint. With two rings per paint, bands 1
        // and 2 take paint 0, bands 3 and 4 paint 1.
        const Paint& paint = paints[std::clamp((band - 1) / ringsPerPaint, 0, int(paints.size()) - 1)];
        for (int i = 0; i < int(skin.rings[0].size()); ++i) skin.AddQuad(mesh, {band, i}, paint, soft);
    }
    TurnOutwards(mesh);
    return mesh;
}

Mesh Hull(std::span<const Station> stations, Paints paints, Section section) {
    std::vector<Ring> rings;
    // Three stations with 4 steps make 9 rings; the last falls exactly on the last station.
    for (int i = 0; i <= (int(stations.size()) - 1) * section.steps; ++i) {
        const float share = float(i % section.steps) / section.steps;
        rings.push_back(Outline(Between(stations, i / section.steps, share), section));
    }
    return Loft(std::move(rings), paints, section.soft, section.steps);
}

Mesh Lathe(std::span<const Vec2> profile, Paints paints, Section section) {
    std::vector<Station> stations;
    for (const Vec2& point : profile) stations.push_back({point.x, 0, point.y, point.y, point.y});
    return Hull(stations, paints, section);
}

Mesh Block(std::span<const Floor> floors, Paints paints, float bevel) {
    std::vector<Ring> rings;
    for (const auto& [y, x, z] : floors) {
        // Half sides of 2 and 5 with a bevel of 0.4 cut 0.8 off each corner. A bevel of 0 makes
        // points coincide, and AddQuad drops the empty quads.
        const float cut = std::min(x, z) * bevel;
        rings.push_back({{x, y, z - cut},
                         {x - cut, y, z},
                         {cut - x, y, z},
                         {-x, y, z - cut},
                         {-x, y, cut - z},
                         {cut - x, y, -z},
                         {x - cut, y, -z},
                         {x, y, cut - z}});
    }
    return Loft(std::move(rings), paints);
}

Mesh Plate(std::span<const Vec2> outline, float thickness, Paints paints) {
    std::vector<Ring> faces(2);
    for (const Vec2& corner : outline) {
        faces[0].push_back({corner, thickness / 2});
        faces[1].push_back({corner, -thickness / 2});
    }
    return Loft(std::move(faces), paints);
}

Mesh Rod(Vec3 from, Vec3 to, float radius, Paints paints, Section section) {
    const Vec2 profile[] = {{0, radius}, {distance(from, to), radius}};
    const Vec3 along = glm::normalize(to - from);
    // Pitch, then yaw, that carry the z axis onto the rod: straight up gives -90 and 0 degrees.
    // The two ends must differ.
    const Vec3 turn(-std::asin(along.y), std::atan2(along.x, along.z), 0);
    Mesh mesh = Lathe(profile, paints, section);
    mesh.Transform(Placement(from, degrees(turn)));
    return mesh;
}

Mesh Ball(float radius, Paints paints, Section section) {
    std::vector<Vec2> profile;
    // Half a circle serves as the profile: 10 sides give 5 bands of 36 degrees, running from z =
    // radius to -radius.
    const int bands = std::max(section.sides / 2, 2);
    for (int i = 0; i <= bands; ++i) profile.push_back(OnCircle(i, bands * 2) * radius);
    return Lathe(profile, paints, section);
}

Mesh Hoop(float radius, float tubeRadius, Paints paints, Section section) {
    constexpr int kTubeSides = 6;
    Skin skin;
    // The last ring repeats the first, since Skin clamps ring numbers and would not close the loop
    // by itself.
    for (int i = 0; i <= section.sides; ++i) {
        Ring& ring = skin.rings.emplace_back();
        for (int k = 0; k < kTubeSides; ++k) {
            const Vec2 tube = OnCircle(k, kTubeSides) * tubeRadius;
            ring.push_back({OnCircle(i, section.sides) * (radius + tube.x), tube.y});
        }
    }
    Mesh mesh;
    for (int i = 0; i < section.sides; ++i) {
        for (int k = 0; k < kTubeSides; ++k) skin.AddQuad(mesh, {i, k}, paints[i % paints.size()], section.soft);
    }
    TurnOutwards(mesh);
    return mesh;
}

}  // namespace vantoria::bake::models
