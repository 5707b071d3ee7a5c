/*
 * Builds parts into facets and stamps copies of them onto the terrain, into a solid and a detail
 * list. The Planter's steps share one grid of cleared ground: pads mark it first, then landmarks,
 * and each scatter rule skips what is marked by then. Rules with streets add marks of their own
 * for the rules after them, so the order of the steps shapes the result. Chance comes from seeded
 * hashes, which makes the placement repeatable.
 */
#include "bake/terrain/props.h"

#include "bake/models/part_recipe.h"
#include "bake/terrain/ground_paint.h"
#include "bake/terrain/zone.h"

namespace vantoria::bake::terrain {
namespace {

// Beyond the battlefield, woods thin out to this share.
constexpr float kFarShare = 0.16F;
// Distances from the middle of the map. Halfway, at 2800, a rule that thins keeps 0.58 of its
// share.
constexpr float kThinningStarts = 2200, kThinningEnds = 3400;

// Works on a copy of each facet, so one built prop can be stamped many times. Glowing facets keep
// their own colour whatever the tint.
void Stamp(Facets& into, const Facets& prop, const Mat4& placement, Vec3 tint = Vec3(1)) {
    for (Facet facet : prop) {
        for (Vec3& corner : facet.corners) corner = models::Apply(placement, corner);
        if (facet.glow == 0) facet.color *= tint;
        into.push_back(facet);
    }
}

// Measured on the map from the prop's own origin, using the first corner of each facet; a prop
// without facets gives 0.
float Footprint(const Facets& prop) {
    float radius = 0;
    for (const Facet& facet : prop) radius = std::max(radius, length(Flat(facet.corners[0])));
    return radius;
}

class Planter {
public:
    Planter(const Job& job, const Recipe& background, const Grid& surface)
        : surface(surface),
          builder(job.source().parent_path()),
          palette(models::Palette().With(Recipe::Load(job.source().parent_path() / "_colours.json")).With(background)) {
        for (const Recipe& pad : background.Items("pads")) ClearPad(pad);
    }

    // Each spot is [x, z, heading]. The landmark stands on the ground, or at the height "y".
    void PlaceLandmark(const Recipe& landmark) {
        landmark.Allow({"part", "spots", "y", "clearing"});
        const Facets prop = Build(landmark["part"]);
        for (const Recipe& entry : landmark.Items("spots")) {
            const auto spot = entry.As<Vec3>();
            const Vec2 point(spot.x, spot.y);
            // Over water the ground lies below 0, so the landmark is set at sea level instead of
            // on the seabed.
            const float height = landmark.Get("y", std::max(surface.Sample(point), 0.F));
            Stamp(props.solid, prop, models::Placement({point.x, height, point.y}, {0, spot.z, 0}));
            Clear(point, landmark.Get("clearing", Footprint(prop)));
        }
    }

    // Tries one of its parts at each point of a lattice: loosely, or in "streets" that run at that heading.
    void Sow(const Recipe& rule, int seed) {
        rule.Allow({"parts", "where", "spacing", "share", "size", "tints", "streets", "solid", "afloat"});
        std::vector<Facets> choices;
        for (const Recipe& part : rule["parts"].Items()) choices.push_back(Build(part));
        if (choices.empty()) rule["parts"].Fail("needs a part");
        const Vec2 size = rule.Get("size", Vec2(1));
        const auto tints = rule.Has("tints") ? ReadPalette(rule["tints"]) : std::vector{Vec3(1)};
        Facets& into = rule.Get("solid", false) ? props.solid : props.detail;

        Dice dice(seed);
        // The sites are settled before the first stamp, so the ground that a street rule clears
        // below holds back later rules, not its own remaining buildings.
        for (const Vec3& site : Sites(rule, seed)) {
            const Facets& prop = choices[dice.Index(choices.size())];
            // Buildings in streets face one of four ways: with streets at 30, they head 30, 120,
            // 210 or 300 degrees.
            const float heading =
                rule.Has("streets") ? rule.Get<float>("streets") + 90.F * float(dice.Index(4)) : dice.Range(0, 360);
            const float scale = dice.Range(size.x, size.y);
            Stamp(into, prop, models::Placement(site, {0, heading, 0}, Vec3(scale)), Blend(tints, dice.Range()));
            if (rule.Has("streets")) Clear(Flat(site), Footprint(prop) * scale * 0.8F);
        }
    }

    Props props;

private:
    // Undersides on the ground are never seen, and would double the cost of a wood.
    Facets Build(const Recipe& part) {
        const std::vector<models::Vertex> vertices = builder.Build(part, palette).Flattened().vertices;
        Facets prop;
        // Every three vertices make one triangle, which takes its colour and glow from the first
        // of them.
        for (auto corner = vertices.begin(); corner != vertices.end(); corner += 3) {
            const Facet facet{
                {corner[0].position, corner[1].position, corner[2].position}, corner->paint.colour, corner->paint.glow};
            // Slivers are dropped as well. A facet that faces down survives if its centre is above
            // the ground, as under an eave.
            if (facet.area() > 0.01F && (facet.centre().y > 0.01F || facet.normal().y > -0.99F)) prop.push_back(facet);
        }
        return prop;
    }

    // Walks a square lattice centred on the map and keeps the points that pass the share, the
    // cleared ground and the zone. The number of points grows with the inverse square of the
    // spacing, which is why a small spacing is refused.
    std::vector<Vec3> Sites(const Recipe& rule, int seed) const {
        const Zone zone(rule);
        const auto spacing = rule.Get<float>("spacing");
        if (spacing < 4) rule["spacing"].Fail("must be 4 or more");
        const float share = rule.Get("share", 1.F);
        const float looseness = rule.Has("streets") ? 0 : 0.9F;
        const bool afloat = rule.Get("afloat", false);
        const bool thins = !rule.Get("solid", false);
        const Quat heading = Euler(0, rule.Get("streets", 0.F), 0);
        const int reach = static_cast<int>(kWorldSize / 2 / spacing);

        std::vector<Vec3> sites;
        for (int j = -reach; j < reach; ++j) {
            for (int i = -reach; i < reach; ++i) {
                // Loose rules push each point up to 0.9 of a cell along both axes to hide the
                // lattice; streets stay exactly on it, and are then turned to their heading.
                const Vec3 onLattice(float(i) + Hash(i, j, seed) * looseness, 0,
                                     float(j) + Hash(j, i, seed) * looseness);
                const Vec2 point = Flat(heading * onLattice * spacing);
                const float far = thins ? InverseLerp(kThinningStarts, kThinningEnds, length(point)) : 0;
                // The draw uses the next seed, so that whether a point is kept does not depend on
                // how far it was pushed.
                if (Hash(i, j, seed + 1) >= share * Lerp(1, kFarShare, far) || IsCleared(point)) continue;
                const Vec3 site(point.x, surface.Sample(point), point.y);
                // The zone judges the real height of the ground, even for a prop that will float
                // at 0. That lets a rule ask for a depth of water.
                if (zone.Holds(site, LevelAt(point))) sites.push_back({site.x, afloat ? 0 : site.y, site.z});
            }
        }
        return sites;
    }

    // The upward part of the ground's unit normal, from height differences across 12 units. Flat
    // ground gives 1, and a slope of 1 in 1 gives about 0.71.
    float LevelAt(Vec2 point) const {
        const Vec2 east(6, 0), north(0, 6);
        const Vec2 slope = Vec2(surface.Sample(point + east) - surface.Sample(point - east),
                                surface.Sample(point + north) - surface.Sample(point - north)) /
                           12.F;
        return 1 / std::sqrt(1 + dot(slope, slope));
    }

    bool IsCleared(Vec2 point) const { return cleared.Sample(point) > 0.5F; }

    void Clear(Vec2 centre, float radius) {
        cleared.ChangeAround(centre, radius, [&](Vec2 point, float& mark) {
            if (distance(point, centre) < radius) mark = 1;
        });
    }

    // A pad is kept free for ground units, unless it is the floor of a town.
    void ClearPad(const Recipe& pad) {
        if (pad.Get("built", false)) return;
        const Vec2 from = Flat(pad.Get<Vec3>("at"));
        // Overlays 21 circles from one end of the pad to the other. Without "to" they coincide.
        for (int step = 0; step <= 20; ++step) {
            Clear(Lerp(from, pad.Get("to", from), float(step) / 20), pad.Get<float>("radius") + Grid::kCell);
        }
    }

    // Held by reference, so the grid must outlive the planter.
    const Grid& surface;
    models::PartBuilder builder;
    models::Palette palette;
    Grid cleared;
};

}  // namespace

Props PlaceProps(const Job& job, const Recipe& background, const Grid& surface) {
    Planter planter(job, background, surface);
    for (const Recipe& landmark : background.Items("landmarks")) planter.PlaceLandmark(landmark);
    int seed = 100;
    // Rules get seeds 102, 104 and so on, because each also uses the seed after its own. A rule
    // inserted in the list changes the seeds of those behind it.
    for (const Recipe& rule : background.Items("scatter")) planter.Sow(rule, seed += 2);
    return std::move(planter.props);
}

}  // namespace vantoria::bake::terrain
