/*
 * Reads the plain shapes out of a part: tables of numbers become ribs, stations, floors or points,
 * which go to the matching shape function with the part's paints and section. Bad values are
 * refused here, blamed on their own field, because the shape functions do not check them.
 * ReadShape picks the readers by the fields present and adds up their results.
 */
#include "bake/models/shape_recipe.h"

#include <array>

#include "bake/models/wing.h"

namespace vantoria::bake::models {
namespace {

constexpr float kUsualBevel = 0.4F;
constexpr int kTurnedSides = 10;
constexpr int kRodSides = 6;
constexpr int kHoopSides = 24;

// A table of at least two rows of `Columns` numbers, each row made into something by `make`.
template <size_t Columns, class Make>
auto ReadRows(const Recipe& table, Make make) {
    std::vector<decltype(make(std::array<float, Columns>{}))> rows;
    for (const Recipe& row : table.Items()) {
        if (row.Items().size() != Columns) row.Fail("expected " + std::to_string(Columns) + " numbers");
        std::array<float, Columns> numbers;
        for (size_t i = 0; i < Columns; ++i) numbers[i] = row[i].As<float>();
        rows.push_back(make(numbers));
    }
    // Surfaces are spanned between neighbouring rows, so a single row has nothing to span.
    if (rows.size() < 2) table.Fail("needs two rows or more");
    return rows;
}

std::vector<Vec2> ReadPairs(const Recipe& table) {
    return ReadRows<2>(table, [](auto n) { return Vec2(n[0], n[1]); });
}

Section ReadSection(const Recipe& part, int usualSides) {
    const Section section{part.Get("sides", usualSides), part.Get("box", 2.F), part.Get("steps", 1),
                          part.Get("soft", 0.F)};
    // Hull divides by `steps` and Outline by `box`, and fewer than three sides enclose no area.
    if (section.sides < 3) part["sides"].Fail("must be 3 or more");
    if (section.box <= 0) part["box"].Fail("must be above 0");
    if (section.steps < 1) part["steps"].Fail("must be 1 or more");
    return section;
}

Model ReadWing(const Recipe& part, Paints paints) {
    const auto ribs = ReadRows<5>(part["wing"], [](auto n) { return Rib{{n[0], n[1], n[2]}, n[3], n[4]}; });
    // Compares x and y only, so a first and last rib that differ just in z count as no span.
    if (Vec2(ribs.front().lead) == Vec2(ribs.back().lead)) part["wing"].Fail("has no span");
    if (!part.Has("flap")) return {.mesh = Wing(ribs, paints)};

    const Recipe entry = part["flap"];
    // A name alone makes the whole wing swivel; a list gives name, start and end of a flap.
    if (entry.json().IsString()) return SwivellingWing(ribs, entry.As<std::string>(), paints);
    const Flap flap{entry[0].As<std::string>(), entry[1].As<float>(), entry[2].As<float>()};
    // The ends count in ribs and may be fractions: four ribs allow 0 to 3, so 0.5 to 2 fits.
    if (flap.from < 0 || flap.to <= flap.from || flap.to > ribs.size() - 1) entry.Fail("does not lie on the wing");
    return FlappedWing(ribs, flap, paints.front(), paints.back());
}

Mesh ReadHull(const Recipe& part, Paints paints) {
    const auto stations = ReadRows<5>(part["hull"], [](auto n) { return Station{n[0], n[1], n[2], n[3], n[4]}; });
    return Hull(stations, paints, ReadSection(part, Section().sides));
}

Mesh ReadLathe(const Recipe& part, Paints paints) {
    return Lathe(ReadPairs(part["lathe"]), paints, ReadSection(part, kTurnedSides));
}

Mesh ReadTower(const Recipe& part, Paints paints) {
    Mesh tower = Lathe(ReadPairs(part["tower"]), paints, ReadSection(part, kTurnedSides));
    // Lathe works along z; this turn stands it up along y, so the pairs read as height and radius.
    tower.Transform(Placement(Vec3(0), {-90, 0, 0}));
    return tower;
}

Mesh ReadBlock(const Recipe& part, Paints paints) {
    const auto floors = ReadRows<3>(part["block"], [](auto n) { return Floor{n[0], n[1], n[2]}; });
    return Block(floors, paints, part.Get("bevel", kUsualBevel));
}

Mesh ReadPlate(const Recipe& part, Paints paints) {
    return Plate(ReadPairs(part["plate"]), part.Get<float>("thickness"), paints);
}

Mesh ReadRod(const Recipe& part, Paints paints) {
    const auto points = ReadRows<3>(part["rod"], [](auto n) { return Vec3(n[0], n[1], n[2]); });
    Mesh rods;
    for (size_t i = 1; i < points.size(); ++i) {
        // Two equal points would leave Rod without a direction to normalise. Otherwise n points
        // make n - 1 rods, each closed at both ends.
        if (points[i - 1] == points[i]) part["rod"][i].Fail("repeats the point before it");
        rods.Add(Rod(points[i - 1], points[i], part.Get<float>("radius"), paints, ReadSection(part, kRodSides)));
    }
    return rods;
}

Mesh ReadBall(const Recipe& part, Paints paints) {
    return Ball(part.Get<float>("ball"), paints, ReadSection(part, kTurnedSides));
}

Mesh ReadHoop(const Recipe& part, Paints paints) {
    return Hoop(part.Get<float>("hoop"), part.Get<float>("radius"), paints, ReadSection(part, kHoopSides));
}

}  // namespace

Model ReadShape(const Recipe& part, const Palette& palette) {
    // Called only once a shape is found, so a part that merely groups others needs no "paint".
    const auto paints = [&] { return palette.Named(part.Get<std::string>("paint"), part["paint"]); };
    const std::pair<const char*, Mesh (*)(const Recipe&, Paints)> readers[] = {
        {"hull", ReadHull},   {"lathe", ReadLathe}, {"tower", ReadTower}, {"block", ReadBlock},
        {"plate", ReadPlate}, {"rod", ReadRod},     {"ball", ReadBall},   {"hoop", ReadHoop}};

    // Kept out of the table because a wing may bring nodes along and not just a mesh.
    Model shape = part.Has("wing") ? ReadWing(part, paints()) : Model();
    for (const auto& [field, read] : readers) {
        // The paints live until the end of this statement, which covers the span that `read`
        // receives. A part with several of these fields gets all their shapes.
        if (part.Has(field)) shape.mesh.Add(read(part, paints()));
    }
    return shape;
}

}  // namespace vantoria::bake::models
