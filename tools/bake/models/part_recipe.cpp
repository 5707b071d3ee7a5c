/*
 * Turns one part of a recipe into a model. Build gathers the part's own shape, a shared part and
 * the inner parts, then rakes, wrecks and paints the sum, and last sets copies of it in place.
 * Inner and shared parts pass through Build themselves, so each is finished before the outer part
 * works on it. Loaded files and the chain of shared parts in use outlive a single call.
 */
#include "bake/models/part_recipe.h"

#include "bake/models/region_text.h"
#include "bake/models/ruin.h"
#include "bake/models/shape_recipe.h"

namespace vantoria::bake::models {
namespace {

Region ReadRegion(const std::string& text, const Recipe& source, float discScale = 1) {
    const auto region = ParseRegion(text, discScale);
    if (!region) source.Fail("cannot read the region \"" + text + "\"");
    return *region;
}

// Several paints on one disc make a roundel.
void PaintLivery(Model& model, const Recipe& stroke, const Palette& palette) {
    const auto text = stroke.As<std::string>();
    const size_t colon = text.find(':');
    if (colon == std::string::npos) stroke.Fail("expected \"paint: region\"");
    const std::vector<Paint> paints = palette.Named(text.substr(0, colon), stroke);
    for (size_t i = 0; i < paints.size(); ++i) {
        // Later paints get smaller discs on top of the first: three paints give 1, 0.71 and 0.43.
        // Comparisons ignore the scale, so without a disc the last paint covers the others.
        const float discScale = 1 - i / (paints.size() + 0.5F);
        model.Repaint(ReadRegion(text.substr(colon + 1), stroke, discScale), paints[i]);
    }
}

// Slants the part: the further it lies from z = from to z = to, the more it is pushed, and the more its height leans.
void Rake(Mesh& mesh, const Recipe& rake) {
    rake.Allow({"from", "to", "push", "lean"});
    const float from = rake.Get<float>("from"), to = rake.Get<float>("to");
    if (from == to) rake.Fail("\"from\" and \"to\" must differ");
    const Vec3 push = rake.Get("push", Vec3(0)), lean = rake.Get("lean", Vec3(0));
    // smoothstep divides by to - from, hence the check above. With from 0, to 2 and push x 1, a
    // point at z = 1 moves by 0.5.
    mesh.Warp([=](Vec3 point) { return point + (push + lean * point.y) * glm::smoothstep(from, to, point.z); });
}

void Wreck(Model& model, const Recipe& part, const Palette& palette) {
    const float dent = part.Get<float>("ruin");
    if (dent <= 0) part["ruin"].Fail("must be above 0");
    // Only the flattened mesh is kept, so the nodes and their names end here. Tears precede the
    // dents, as their regions are measured on the undented shape.
    model = {.mesh = model.Flattened()};
    for (const Recipe& hole : part.Items("tear")) model.mesh.TearOut(ReadRegion(hole.As<std::string>(), hole));
    if (part.Has("tear")) model.mesh.Line(palette.Named("charcoal", part).front());
    Ruin(model.mesh, dent);
}

// Livery goes on last so that the ruin does not burn it. Rake moves the model's own mesh but not
// the meshes of its nodes.
void Finish(Model& model, const Recipe& part, const Palette& palette) {
    if (part.Has("rake")) Rake(model.mesh, part["rake"]);
    if (part.Has("ruin")) Wreck(model, part, palette);
    for (const Recipe& stroke : part.Items("livery")) PaintLivery(model, stroke, palette);
}

Model Repeated(const Model& model, const Recipe& count, Vec3 axis) {
    Model copies;
    for (int i = 0; i < count.As<int>(); ++i) {
        Model copy = model;
        // A count of 4 turns the copies by 0, 90, 180 and 270 degrees.
        copy.Transform(Placement(Vec3(0), axis * (360.F * i / count.As<int>())));
        copies.Add(copy);
    }
    return copies;
}

std::vector<Vec3> ReadPositions(const Recipe& part) {
    if (!part.Has("at")) return {Vec3(0)};
    if (!part["at"][0].json().IsArray()) return {part.Get<Vec3>("at")};
    std::vector<Vec3> positions;
    for (const Recipe& position : part.Items("at")) positions.push_back(position.As<Vec3>());
    return positions;
}

Vec3 ReadSize(const Recipe& part) {
    if (!part.Has("size")) return Vec3(1);
    const Vec3 size = part["size"].json().IsNumber() ? Vec3(part.Get<float>("size")) : part.Get<Vec3>("size");
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) part["size"].Fail("must be above 0");
    return size;
}

// The twin is mirrored after placing, so its position and turn are mirrored too. The repeats
// multiply: one position with "mirror", "aroundZ" 2 and "aroundY" 3 makes 12 copies.
Model Place(const Model& model, const Recipe& part) {
    Model placed;
    for (const Vec3& position : ReadPositions(part)) {
        Model copy = model;
        copy.Transform(Placement(position, part.Get("turn", Vec3(0)), ReadSize(part)));
        placed.Add(copy);
        if (part.Get("mirror", false)) placed.Add(copy.Mirrored());
    }
    if (part.Has("aroundZ")) placed = Repeated(placed, part["aroundZ"], kForward);
    if (part.Has("aroundY")) placed = Repeated(placed, part["aroundY"], kUp);
    return placed;
}

}  // namespace

Model PartBuilder::Build(const Recipe& part, const Palette& outerPalette, Model base) {
    part.Allow({"hull",      "wing",   "lathe",  "tower",   "block",   "plate", "rod",      "ball",  "hoop",
                "use",       "parts",  "paint",  "colours", "sides",   "box",   "steps",    "soft",  "bevel",
                "thickness", "radius", "flap",   "rake",    "ruin",    "tear",  "livery",   "node",  "at",
                "turn",      "size",   "mirror", "aroundY", "aroundZ", "plane", "variants", "suffix"});
    const Palette palette = outerPalette.With(part);

    // The base joins before Finish, so rake, ruin and livery reach it too.
    Model model = std::move(base);
    model.Add(ReadShape(part, palette));
    if (part.Has("use")) model.Add(BuildShared(part["use"], palette));
    for (const Recipe& inner : part.Items("parts")) model.Add(Build(inner, palette));
    Finish(model, part, palette);

    if (part.Has("node")) {
        // The named model becomes the child of a nameless one, which Place then moves and copies.
        model.name = part.Get<std::string>("node");
        model = {.nodes = {model}};
    }
    return Place(model, part);
}

Model PartBuilder::BuildShared(const Recipe& use, const Palette& palette) {
    const auto path = use.As<std::string>();
    const size_t slash = path.find('/');
    if (slash == std::string::npos) use.Fail("expected \"file/name\"");
    const std::string file = path.substr(0, slash) + ".json", name = path.substr(slash + 1);
    if (!std::filesystem::exists(sharedFolder / file)) use.Fail("there is no file of shared parts " + file);
    if (!sharedFiles.contains(file)) sharedFiles.emplace(file, Recipe::Load(sharedFolder / file));
    if (!sharedFiles.at(file).Has(name)) use.Fail(file + " has no part \"" + name + "\"");
    // The chain holds the shared parts now being built, outermost first. A part may appear twice
    // side by side but not inside itself, which would never end.
    if (std::ranges::count(partsInUse, path) > 0) use.Fail("the part uses itself");

    partsInUse.push_back(path);
    Model model = Build(sharedFiles.at(file)[name], palette);
    partsInUse.pop_back();
    return model;
}

}  // namespace vantoria::bake::models
