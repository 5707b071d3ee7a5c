/*
 * Draws cloud and smoke as heaps, which are shared meshes placed, stretched and turned one by one.
 * CloudField scatters its heaps once in OnCreate, moves them all by one drift in OnUpdate, and in
 * Draw looks for their repeats around the eye. Plume stores no heaps and works out its puffs from
 * the clock on each draw. Both pass their heaps to CloudRenderer::DrawHeap, which loads the meshes
 * and materials on first use and picks the level, the opacity and the materials from where the eye
 * is.
 */
#include "engine/scenery/clouds.h"

#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_settings.h"
#include "engine/scene/type.h"
#include "engine/scenery/endless.h"

namespace vantoria {
namespace {

// The box that a heap of size 1 fills.
constexpr Vec3 kHeapCenter{0, 0.2F, 0};
constexpr Vec3 kHeapExtent{0.95F, 0.36F, 0.45F};

// A heap fades between this far outside it and this far inside.
constexpr float kFadeGap = 120;
constexpr float kFadeDepth = 25;
// A fading heap shows only its nearest surface, by drawing its depth first. That also hides the shots and the smoke
// behind it, so a faint one goes without.
constexpr float kFaintOpacity = 0.25F;

constexpr float kFairIntensity = 0.5F;
constexpr float kFullIntensity = 3;

// A heap's half-length over its distance, above which it takes each finer shape.
constexpr std::array kLevelAbove{0.4F, 0.16F, 0.07F, 0.03F};

int LevelFor(float sizeOverRange) {
    // The bounds fall, so the first one passed is the finest level earned: 0.2 fails 0.4 but
    // passes 0.16, which gives level 1. Passing none gives 4, the coarsest, so kLevelCount must
    // stay one more than the number of bounds.
    const auto coarser = std::ranges::find_if(kLevelAbove, [&](float above) { return sizeOverRange > above; });
    return static_cast<int>(coarser - kLevelAbove.begin());
}

// The mist inside a cloud: thin enough to fight in, and beyond the player's own plane.
void DrawVeil(DrawList& list, float thickness) {
    constexpr float kVeilDepth = 45;
    const RenderSettings& air = RenderSettings::Get();
    // The air's colours can pass 1, as the sky sets cloudLit to 1.5 times a tint under full
    // overcast, so they are capped before the thickness scales colour and alpha together.
    const Vec4 mist = Vec4(glm::min(Lerp(air.cloudShade, air.cloudLit, 0.6F).rgb(), 1.0F), 1) * (thickness * 0.4F);
    const Vec3 center = list.view().eye + list.view().forward * kVeilDepth;
    list.effects().AddSprite(Shape::Glow, {mist, mist}, center, kVeilDepth * 3);
}

// Whether any of the box, of the extent about the centre in the matrix's own space, is in sight. A heap is long and
// low, so its sphere takes in much sky that it does not fill.
bool SeesBox(const View& view, const Mat4& matrix, Vec3 center, Vec3 extent) {
    const Vec3 middle = matrix * Vec4(center, 1);
    return std::ranges::all_of(view.planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        // How far the box reaches along the plane's normal. The matrix's columns carry the turn
        // and the size, so a long heap reaches further along its length. Only a box wholly beyond
        // one plane is dropped.
        const float reach = extent.x * std::abs(dot(normal, Vec3(matrix[0]))) +
                            extent.y * std::abs(dot(normal, Vec3(matrix[1]))) +
                            extent.z * std::abs(dot(normal, Vec3(matrix[2])));
        return dot(normal, middle) + plane.w >= -reach;
    });
}

}  // namespace

// Works in the heap's turned but unscaled space, so the gap comes out in world units. Outside, it
// is the distance to the box; inside, it is minus the distance to the nearest face. For a size of
// 100 on each axis, a point 195 along x from the box's centre gives 100, and the centre itself
// gives -36.
float CloudRenderer::Heap::GapTo(Vec3 point) const {
    const Vec3 local = inverse(turn) * (point - position) - kHeapCenter * size;
    const Vec3 beyond = glm::abs(local) - kHeapExtent * size;
    return length(glm::max(beyond, 0.0F)) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0F);
}

void CloudRenderer::Describe(Type<CloudRenderer>& type) {
    type.Inherit<Drawable>();
    type.Field("tint", &CloudRenderer::tint);
}

// All clouds share these, so that a whole sky takes a call for each shape and level.
void CloudRenderer::LoadShapes() {
    for (int shape = 0; shape < kShapeCount; ++shape) {
        for (int level = 0; level < kLevelCount; ++level) {
            shapes[shape][level] = Mesh::Load(fmt::format("terrain/clouds.glb#cloud_{}_{}", shape, level));
        }
    }
    // One box covers all the shapes and levels, so a heap's sight test does not change with its
    // level. It starts from the origin, and so takes that in as well.
    Vec3 low(0), high(0);
    for (const auto& levels : shapes) {
        for (const std::shared_ptr<Mesh>& mesh : levels) {
            for (const Vertex& vertex : mesh->geometry().vertices) {
                low = glm::min(low, vertex.position);
                high = glm::max(high, vertex.position);
            }
        }
    }
    boxCenter = (low + high) / 2.0F;
    boxExtent = (high - low) / 2.0F;
    solid = Material::Load("cloud");
    outline = Material::Load("cloud_outline");
    fading = Material::Load("cloud_fading");
}

void CloudRenderer::DrawHeap(DrawList& list, const Heap& heap) {
    // A set `solid` is the sign that the shapes and their box are loaded.
    if (!solid) LoadShapes();
    const Vec3 eye = list.view().eye;
    const Mesh& mesh = *shapes[heap.shape][LevelFor(heap.size.x / distance(heap.position, eye))];
    const Mat4 matrix = Compose(heap.position, heap.turn, heap.size);
    const float gap = heap.GapTo(eye);
    // This is 0 at 25 inside the outline and 1 from 120 outside it. At the outline it is only
    // about 0.08, already below kFaintOpacity.
    const float opacity = glm::smoothstep(-kFadeDepth, kFadeGap, gap);
    // Thickens as the heap fades, and is full at the depth where the opacity reaches 0. It comes
    // before the sight test because it hangs ahead of the eye, wherever the heap's box lies.
    if (gap < 0) DrawVeil(list, Clamp01(-gap / kFadeDepth));
    if (!SeesBox(list.view(), matrix, boxCenter, boxExtent)) return;
    // The smoothstep clamps, so it gives exactly 1 from kFadeGap outwards and the comparison
    // holds.
    if (opacity == 1) return list.Add(mesh, *solid, matrix, tint);
    if (opacity > kFaintOpacity) list.Add(mesh, *outline, matrix);
    if (opacity > 0) list.Add(mesh, *fading, matrix, tint.WithAlpha(opacity));
}

void CloudField::Bank::Describe(Type<Bank>& type) {
    type.Field("fair", &Bank::fair);
    type.Field("overcast", &Bank::overcast);
    type.Field("size", &Bank::size);
    type.Field("height", &Bank::height);
    type.Field("clearing", &Bank::clearing);
    type.Field("within", &Bank::within);
    type.Field("range", &Bank::range);
}

void CloudField::Describe(Type<CloudField>& type) {
    type.Inherit<CloudRenderer>();
    type.Field("banks", &CloudField::banks);
    type.Field("seed", &CloudField::seed);
    type.Field("wind", &CloudField::wind);
}

// Adds one row of heaps for each bank, in the banks' order, since Draw and ShownOf use one index
// for both. The layout follows from the seed and the order of the draws: one more draw would move
// the heaps after it. The braced lists below matter too, as they evaluate their draws from left to
// right.
void CloudField::OnCreate() {
    Random dice(seed);
    for (const Bank& bank : banks) {
        std::vector<Heap>& row = heaps.emplace_back();
        const float spread = bank.within > 0 ? 2 * bank.within : kWorldPeriod;
        // A clearing that covered the whole square would reject each point and the loop would not
        // end. Capped at half the width it leaves the corners open: a spread of 6000 caps it at
        // 3000, while the corners lie some 4240 out.
        const float clearing = std::min(bank.clearing, spread / 2);
        while (std::ssize(row) < std::max(bank.fair, bank.overcast)) {
            const Vec2 onMap = Vec2{dice.Range(-0.5F, 0.5F), dice.Range(-0.5F, 0.5F)} * spread;
            if (length(onMap) < clearing) continue;
            // The stretch along x stays 1, so that size.x remains the half-length that the bank
            // gives and LevelFor measures.
            const Vec3 stretch{1, dice.Range(0.85F, 1.2F), dice.Range(1.0F, 1.5F)};
            row.push_back({.position = {onMap.x, dice.Range(bank.height.x, bank.height.y), onMap.y},
                           .size = stretch * dice.Range(bank.size.x, bank.size.y),
                           .turn = Euler(0, dice.Range(0.0F, 360.0F), 0),
                           .shape = dice.Range(0, kShapeCount)});
        }
    }
}

// Counts from the front of the row, so more cloud adds heaps without moving those already shown.
// With 10 fair heaps of 40 in all, an intensity of 1.75 is halfway from 0.5 to 3 and shows 25.
// Without a material, the count is that of a fair day.
size_t CloudField::ShownOf(size_t bank) const {
    const float intensity = sharedMaterial() ? sharedMaterial()->GetFloat("_Intens", kFairIntensity) : kFairIntensity;
    const float fair = static_cast<float>(banks[bank].fair) * Clamp01(intensity / kFairIntensity);
    const auto all = static_cast<float>(heaps[bank].size());
    return static_cast<size_t>(Lerp(fair, all, InverseLerp(kFairIntensity, kFullIntensity, intensity)));
}

void CloudField::OnUpdate() {
    drift += wind * Time::deltaTime();
}

void CloudField::Draw(DrawList& list) {
    const Vec3 eye = list.view().eye;
    for (size_t bank = 0; bank < banks.size(); ++bank) {
        const float range = banks[bank].range > 0 ? banks[bank].range : kSightRange;
        // A bank with its own range shrinks over the last quarter of it, from 3000 to 4000 say;
        // the others shrink between 6840 and 7200.
        const float shrinksFrom = range * (banks[bank].range > 0 ? 0.75F : 0.95F);
        for (const Heap& original : std::span(heaps[bank]).first(ShownOf(bank))) {
            ForEachRepeat(original.position + drift, eye, range, [&](Vec3 shift) {
                // Works on a copy, as drift and shrinking would otherwise add up from frame to
                // frame.
                Heap heap = original;
                heap.position += drift + shift;
                // ForEachRepeat searches a square and ignores height, so a repeat may lie beyond
                // the range. Its size is then 0, and the next line skips it.
                heap.size *= 1 - glm::smoothstep(shrinksFrom, range, distance(heap.position, eye));
                if (heap.size.x > 0) DrawHeap(list, heap);
            });
        }
    }
}

void Plume::Describe(Type<Plume>& type) {
    type.Inherit<CloudRenderer>();
    type.Field("puffs", &Plume::puffs);
    type.Field("rise", &Plume::rise);
    type.Field("size", &Plume::size);
    type.Field("seconds", &Plume::seconds);
}

void Plume::Draw(DrawList& list) {
    constexpr float kGoldenAngle = 137.5F;
    // One shift serves the whole column, so its puffs stay together in the repeat nearest the eye.
    const Vec3 foot = object().position() + ShiftToward(object().position(), list.view().eye);
    // Whole turns are dropped before the cast, which therefore loses no precision as the clock
    // grows. `seconds` is a divisor and must not be 0.
    const auto cycle = static_cast<float>(std::fmod(Time::time() / seconds, 1.0));
    for (int puff = 0; puff < puffs; ++puff) {
        const auto serial = static_cast<float>(puff);
        const float age = Repeat(cycle + serial / static_cast<float>(puffs), 1);
        // The climb quickens with age: halfway through its life a puff is at 0.39 of the height,
        // and at the end at 1.
        const float climb = age * (0.55F + 0.45F * age);
        // Scales the size to 0 at both ends of the life, which hides the jump from the top back to
        // the foot.
        const float life = glm::smoothstep(0.0F, 0.03F, age) * (1 - glm::smoothstep(0.84F, 1.0F, age));
        DrawHeap(list, {.position = foot + rise * Vec3(climb * climb, climb, climb * climb),
                        .size = Vec3(1, 1.6F, 1.7F) * Lerp(size.x, size.y, climb) * life,
                        .turn = Euler(0, serial * kGoldenAngle + age * 40, 0),
                        .shape = puff % kShapeCount});
    }
}

}  // namespace vantoria
