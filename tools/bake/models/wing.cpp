/*
 * Builds wing meshes by lofting an aerofoil profile along a row of ribs. Panel lofts one stretch
 * of the span, measured in ribs and fractions of a rib, and the public functions join such panels.
 * A part that moves goes through Hinged, which puts its mesh into a frame on the hinge line and
 * returns a node whose pose sets it back in place.
 */
#include "bake/models/wing.h"

#include <algorithm>

namespace vantoria::bake::models {
namespace {

constexpr float kHingeChord = 0.7F;
constexpr float kSwivelChord = 0.55F;

// Profiles as {share of the chord, share of the thickness}. The flap's nose leaves a groove that draws the hinge line.
using Profile = std::span<const Vec2>;
constexpr Vec2 kWhole[] = {{0, 0}, {0.14F, 0.48F}, {0.55F, 0.52F}, {1, 0}, {0.55F, -0.4F}, {0.14F, -0.36F}};
// The cut edge lies on the straight sides of kWhole: at 0.69 the top is 0.52 * 0.31 / 0.45 =
// 0.358. If kWhole changes, these points and the flap's must be worked out again.
constexpr Vec2 kAheadOfFlap[] = {{0, 0},           {0.14F, 0.48F}, {0.55F, 0.52F}, {0.69F, 0.358F},
                                 {0.69F, -0.276F}, {0.55F, -0.4F}, {0.14F, -0.36F}};
constexpr Vec2 kFlap[] = {{0.68F, 0}, {0.72F, 0.324F}, {1, 0}, {0.72F, -0.249F}};

Vec3 TopSide(std::span<const Rib> ribs) {
    return glm::normalize(cross(kForward, ribs.back().lead - ribs.front().lead));
}

Vec3 OnChord(const Rib& rib, float share) {
    return rib.lead - kForward * share * rib.chord;
}

Rib RibAt(std::span<const Rib> ribs, float place) {
    // The last rib has no outer neighbour, so with 4 ribs place 3 becomes index 2 with t = 1.
    // There must be at least two ribs.
    const size_t index = std::min(size_t(place), ribs.size() - 2);
    const Rib &inner = ribs[index], &outer = ribs[index + 1];
    const float t = place - index;
    return {glm::mix(inner.lead, outer.lead, t), glm::mix(inner.chord, outer.chord, t),
            glm::mix(inner.thickness, outer.thickness, t)};
}

Mesh Panel(std::span<const Rib> ribs, float from, float to, Profile profile, Paints paints) {
    // A flap that starts at the root or ends at the tip leaves no plain panel on that side.
    if (to <= from) return {};
    std::vector<Rib> panel{RibAt(ribs, from)};
    for (int i = int(from) + 1; i < to; ++i) panel.push_back(ribs[i]);
    panel.push_back(RibAt(ribs, to));

    // Taken from the whole wing, not from this stretch, so that neighbouring panels meet without a
    // step.
    const Vec3 up = TopSide(ribs);
    std::vector<Ring> rings;
    for (const Rib& rib : panel) {
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : profile) ring.push_back(OnChord(rib, point.x) + up * point.y * rib.thickness);
    }
    return Loft(std::move(rings), paints);
}

Model Hinged(const std::string& name, Mesh mesh, Vec3 pivot, Vec3 hinge) {
    const Vec3 x = glm::normalize(hinge);
    const Vec3 y = glm::normalize(cross(kForward, x));
    const Mat4 pose(Vec4(x, 0), Vec4(y, 0), Vec4(cross(x, y), 0), Vec4(pivot, 1));
    // Moves the vertices into the hinge's frame; the pose undoes this exactly while the node is at
    // rest.
    mesh.Transform(inverse(pose));
    return {name, pose, std::move(mesh), {}};
}

}  // namespace

Mesh Wing(std::span<const Rib> ribs, Paints paints) {
    return Panel(ribs, 0, ribs.size() - 1, kWhole, paints);
}

Model FlappedWing(std::span<const Rib> ribs, const Flap& flap, const Paint& paint, const Paint& flapPaint) {
    Model wing;
    wing.mesh.Add(Panel(ribs, 0, flap.from, kWhole, {&paint, 1}));
    wing.mesh.Add(Panel(ribs, flap.from, flap.to, kAheadOfFlap, {&paint, 1}));
    wing.mesh.Add(Panel(ribs, flap.to, ribs.size() - 1, kWhole, {&paint, 1}));

    const Vec3 inner = OnChord(RibAt(ribs, flap.from), kHingeChord);
    const Vec3 outer = OnChord(RibAt(ribs, flap.to), kHingeChord);
    wing.nodes.push_back(
        Hinged(flap.node, Panel(ribs, flap.from, flap.to, kFlap, {&flapPaint, 1}), inner, outer - inner));
    return wing;
}

Model SwivellingWing(std::span<const Rib> ribs, const std::string& node, Paints paints) {
    const Vec3 span = ribs.back().lead - ribs.front().lead;
    Model wing;
    // Without its z part the axis stays level in z, however far the tip is swept along it.
    wing.nodes.push_back(Hinged(node, Wing(ribs, paints), OnChord(ribs.front(), kSwivelChord), {span.x, span.y, 0}));
    return wing;
}

}  // namespace vantoria::bake::models
