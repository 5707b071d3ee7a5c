/*
 * Draws three effects that depend on the view: falling particles, forked lightning and the ghosts
 * of a bright disc on the lens. Each Draw works out its shapes anew and hands them to the list's
 * effect batch. Particles and flare carry a little state between frames, a smoothed velocity and a
 * visibility, which their late updates advance and their Draw reads. The lightning keeps none, and
 * repeats its fork by seeding its dice from the direction of its light.
 */
#include "engine/scenery/weather.h"

#include "engine/render/draw_list.h"
#include "engine/render/render_settings.h"
#include "engine/scene/type.h"
#include "engine/scenery/sky.h"
#include "engine/scenery/terrain.h"

namespace vantoria {
namespace {

struct Ghost {
    Shape shape;
    float along;  // 1 is on the source and -1 opposite it.
    float radius;
    Vec3 color;
};

constexpr Ghost kGhosts[] = {
    {Shape::Star, 1, 0.16F, {0.12F, 0.1F, 0.07F}},     {Shape::Ring, 0.55F, 0.022F, {0.12F, 0.1F, 0.05F}},
    {Shape::Glow, 0.25F, 0.03F, {0.06F, 0.14F, 0.1F}}, {Shape::Ring, -0.3F, 0.04F, {0.04F, 0.08F, 0.12F}},
    {Shape::Glow, -0.5F, 0.02F, {0.2F, 0.13F, 0.06F}}, {Shape::Ring, -0.85F, 0.075F, {0.07F, 0.04F, 0.09F}},
};

}  // namespace

void ParticleField::Describe(Type<ParticleField>& type) {
    type.Inherit<Drawable>();
    type.Field("particleCount", &ParticleField::particleCount);
    type.Field("fall", &ParticleField::fall);
    type.Field("sway", &ParticleField::sway);
    type.Field("reach", &ParticleField::reach);
    type.Field("shells", &ParticleField::shells);
    type.Field("size", &ParticleField::size);
    type.Field("blur", &ParticleField::blur);
    type.Field("ink", &ParticleField::ink);
}

void ParticleField::Rebuild() {
    Random dice;
    particles.resize(std::max(particleCount, 0));
    for (Vec3& particle : particles) particle = {dice.Value(), dice.Value(), dice.Value()};
}

void ParticleField::OnLateUpdate() {
    constexpr float kFastestFlight = 250;  // Anything faster is a cut to another view.
    const Vec3 position = object().drawnPose().position;
    const Vec3 moved = position - std::exchange(lastPosition, position);
    const float dt = Time::deltaTime();
    // At 60 frames a second this closes a sixth of the gap to the measured velocity. A frame
    // without time would divide by zero, and a cut keeps the old velocity, so that the streaks do
    // not flare up.
    if (dt > 0 && length(moved) < kFastestFlight * dt) velocity = Lerp(velocity, moved / dt, dt * 10);
}

void ParticleField::Draw(DrawList& list) {
    constexpr float kLeastPixels = 1.1F;
    constexpr float kMostPixels = 9;
    constexpr float kNearest = 4;
    const View& view = list.view();
    const auto time = static_cast<float>(Time::time());
    const Vec3 smear = (fall - velocity) * blur;
    const Vec4 light(glm::min(RenderSettings::Get().fogColor.rgb() * 0.8F + 0.55F, 1.0F), 1);
    const Ink lit{ink.core * light, ink.edge * light};

    float width = 2 * reach;
    for (int shell = 0; shell < shells; shell++, width *= 2) {
        // The box lies ahead, where its particles can be seen.
        const Vec3 center = object().drawnPose().position + view.forward * (width / 2);
        const float halfWidth = size * std::sqrt(width / (2 * reach));
        for (const Vec3& particle : particles) {
            const float phase = time * (1 + particle.y) + particle.x * 40;
            const Vec3 travelled = fall * time + Vec3(std::sin(phase), 0, std::cos(phase * 0.7F)) * sway;
            // Wrapping takes away whole widths and the centre cancels out in the next line, so the
            // particles stay put in the world while the object flies. At a width of 80, a move of
            // 8 lowers the fraction by 0.1 and shifts the centre by 8.
            const Vec3 inBox = glm::fract(particle + (travelled - center) / width) - 0.5F;
            const Vec3 point = center + inBox * width;
            // The smear's length widens the tested sphere, so that a streak whose head is just
            // outside the picture still shows its tail.
            if (view.DepthOf(point) < kNearest || !view.Sees({point, length(smear)})) continue;
            // Full until a quarter of the box past its middle, then down to nothing at 0.5, which
            // hides the jump of particles that wrap there: 0.4 ahead leaves 0.4 of the ink.
            const Ink faded = lit * Clamp01((0.5F - dot(inBox, view.forward)) * 4);
            if (blur > 0) {
                list.effects().AddStreak(faded, point - smear, point, halfWidth, kLeastPixels);
            } else {
                const float radius = std::clamp(halfWidth, view.PixelAt(point) * 2, view.PixelAt(point) * kMostPixels);
                list.effects().AddSprite(Shape::Glow, faded, point, radius);
            }
        }
    }
}

void LightningBolt::Describe(Type<LightningBolt>& type) {
    type.Inherit<Drawable>();
    type.Field("ink", &LightningBolt::ink);
}

void LightningBolt::Draw(DrawList& list) {
    constexpr float kCloudBase = 1150;
    constexpr int kJoints = 18;
    // Both flashes of a strike come from one direction, and so take the same path.
    const Vec3 shine = object().forward();
    Random dice(static_cast<uint64_t>(std::abs(shine.x) * 1e6F));
    const Vec3 away = Normalized(Vec3(-shine.x, 0, -shine.z)) * dice.Range(1300.0F, 2400.0F);
    const Vec3 top(list.view().eye.x + away.x, kCloudBase, list.view().eye.z + away.z);
    list.effects().AddSprite(Shape::Glow, Ink{ink.edge, ink.edge} * 0.6F, top, 420);
    DrawFork(list.effects(), dice, top, -kUp * (kCloudBase / kJoints), kJoints, 16);
}

// Draws one limb joint by joint and calls itself for its branches. They all share the same dice,
// so one more or one less throw changes the whole path after it.
void LightningBolt::DrawFork(EffectBatch& effects, Random& dice, Vec3 from, Vec3 lean, int joints, float width) const {
    constexpr float kBranchChance = 0.28F;
    const auto section = [&](Vec3 point) {
        return EffectBatch::Section{point, effects.Across(point, lean, width, 2), ink};
    };
    for (int joint = 0; joint < joints; ++joint) {
        const Vec3 to = from + lean + dice.InsideUnitSphere() * Vec3(62, 20, 62);
        effects.AddStrip(Shape::Glow, section(from), section(to));
        // A branch gets a third of the joints, 18, then 6, then 2, where this limit ends the
        // recursion.
        if (joints > 3 && dice.Value() < kBranchChance) {
            DrawFork(effects, dice, to, lean * 0.7F + dice.OnUnitSphere() * Vec3(48, 0, 48), joints / 3, width / 2);
        }
        from = to;
    }
}

void LensFlare::Describe(Type<LensFlare>& type) {
    type.Inherit<Drawable>();
    type.Field("source", &LensFlare::source);
    type.Field("brightness", &LensFlare::brightness);
    type.Field("strength", &LensFlare::strength);
}

void LensFlare::OnLateUpdate() {
    constexpr float kFadePerSecond = 6;
    if (!source || brightness <= 0) return;
    const Vec3 toward = source->direction();
    const bool hidden = toward.y < 0 || (Terrain::ins && Terrain::ins->Hides(object().position(), toward));
    // Below the horizon the flare goes out at once. Hills fade it over a sixth of a second, in
    // unscaled time.
    clearness = toward.y < 0 ? 0 : MoveTowards(clearness, hidden ? 0 : 1, kFadePerSecond * Time::unscaledDeltaTime());
}

void LensFlare::Draw(DrawList& list) {
    constexpr float kLensDepth = 6;
    if (!source || !source->isActiveAndEnabled()) return;
    const View& view = list.view();
    const float ahead = dot(source->direction(), view.forward);
    // Nothing up to a cosine of 0.8, about 37 degrees off centre, and full from 0.95, about 18
    // degrees. The return below therefore also keeps the later division by the cosine away from
    // zero.
    const float gain = brightness * strength * clearness * glm::smoothstep(0.8F, 0.95F, ahead);
    if (gain <= 0) return;
    // The source's offset from the centre of the picture, on a plane one unit ahead of the eye. A
    // ghost at -0.5 lands half as far out on the other side.
    const Vec3 offCenter = source->direction() / ahead - view.forward;
    for (const Ghost& ghost : kGhosts) {
        const Vec4 color(ghost.color * gain, 0);
        const Vec3 point = view.eye + (view.forward + offCenter * ghost.along) * kLensDepth;
        list.effects().AddSprite(ghost.shape, {color, color}, point, ghost.radius * kLensDepth);
    }
}

}  // namespace vantoria
