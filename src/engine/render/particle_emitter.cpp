/*
 * Turns living particles into sprites, streaks or plates in the draw list's effect batch.
 * DrawParticles works out a particle's look from its age alone and writes nothing back: PositionAt
 * gives the place, small helpers give growth, opacity and ink, and AddQuad picks the geometry for
 * the emitter's facing. Particles of a local emitter are held in the object's space and pass
 * through its matrix here, while the others are in world space already.
 */
#include "engine/render/particle_emitter.h"

#include <bit>

#include "engine/render/draw_list.h"
#include "engine/scene/type.h"

namespace vantoria {
namespace {

constexpr float kFaintest = 0.01F;

// A particle as it is at this moment, in the world.
struct Shown {
    Vec3 position;
    float radius;
    float age;
    float scale;
    Ink ink;
};

Ink InkAt(const Emitter& emitter, float progress) {
    if (emitter.inks.size() < 2) return emitter.inks.empty() ? Ink{} : emitter.inks[0];
    const float place = progress * static_cast<float>(emitter.inks.size() - 1);
    // The cap lets a progress of 1 blend fully into the last ink instead of reading past it. With
    // three inks, a progress of 0.75 gives place 1.5, halfway from the second to the third.
    const size_t index = std::min(static_cast<size_t>(place), emitter.inks.size() - 2);
    return Lerp(emitter.inks[index], emitter.inks[index + 1], place - static_cast<float>(index));
}

float OpacityAt(const Emitter& emitter, float progress) {
    const float in = emitter.fadeIn > 0 ? Clamp01(progress / emitter.fadeIn) : 1;
    // With a fadeOut of 0.5 the particle keeps its full strength until half its life, and at three
    // quarters it has half of it. Zero skips the fade, as smoothstep needs two different edges.
    const float out = emitter.fadeOut > 0 ? glm::smoothstep(0.0F, emitter.fadeOut, 1 - progress) : 1;
    return emitter.opacity * in * out;
}

float GrowthAt(const Emitter& emitter, float progress) {
    const float left = 1 - progress;
    // With grow at 3, a particle halfway through its life already has 2.75 times its first size.
    return Lerp(emitter.grow, 1, left * left * left);
}

// A far trail's puffs are blown up to their least size, so most of them can go without leaving gaps.
bool IsThinnedOut(const Emitter& emitter, const Particle& particle, float enlargement) {
    if (emitter.perDistance <= 0 || enlargement < 2) return false;
    // An enlargement of 5 rounds down to 4, which keeps one particle in four. With powers of two,
    // those kept at 8 are also among those kept at 4, so the choice does not jump about as the
    // distance changes.
    return particle.serial % std::bit_floor(static_cast<uint32_t>(std::min(enlargement, 16.0F))) != 0;
}

Vec3 ToWorld(const Emitter& emitter, const Mat4& matrix, Vec3 point) {
    return emitter.local ? Vec3(matrix * Vec4(point, 1)) : point;
}

void AddQuad(EffectBatch& batch, const Emitter& emitter, const Particle& particle, const Shown& shown,
             const Mat4& matrix) {
    const float angle = particle.angle + particle.spin * shown.age;
    const float lead = emitter.lead * shown.scale;
    auto addPlate = [&](Vec3 across, Vec3 along) {
        const float cosine = std::cos(angle) * shown.radius;
        const float sine = std::sin(angle) * shown.radius;
        batch.AddPlate(emitter.shape, shown.ink, shown.position, across * cosine + along * sine,
                       along * cosine - across * sine, lead);
    };
    switch (emitter.facing) {
        case Emitter::Facing::Camera:
            batch.AddSprite(emitter.shape, shown.ink, shown.position, shown.radius, angle, lead);
            break;
        case Emitter::Facing::Velocity: {
            // Held at age 0, so that a newborn streak does not reach back behind its origin.
            const Vec3 tail = particle.PositionAt(emitter, std::max(shown.age - emitter.stretch, 0.0F));
            batch.AddStreak(shown.ink, ToWorld(emitter, matrix, tail), shown.position, shown.radius, 0, lead);
            break;
        }
        case Emitter::Facing::Flat: addPlate(kRight, kForward); break;
        // The axes are normalized because the radius already holds the object's scale.
        case Emitter::Facing::Forward: addPlate(Normalized(Vec3(matrix[0])), Normalized(Vec3(matrix[1]))); break;
    }
}

}  // namespace

Vec3 Particle::PositionAt(const Emitter& emitter, float age) const {
    const float fall = emitter.gravity * scale;
    if (emitter.drag <= 0) return origin + velocity * age - kUp * (fall * age * age / 2);
    // Drag makes the speed decay exponentially, so the way travelled nears velocity / drag: with a
    // drag of 2, a speed of 10 never carries beyond 5. Zero drag has its own formula above, as
    // this one would divide by it.
    const float coast = (1 - std::exp(-emitter.drag * age)) / emitter.drag;
    return origin + velocity * coast - kUp * (fall * (age - coast) / emitter.drag);
}

void DrawParticles(DrawList& list, const Emitter& emitter, std::span<const Particle> particles, const Mat4& matrix,
                   float clock, float gain) {
    const View& view = list.view();
    const Vec3 daylight = emitter.lit ? list.daylight() : Vec3(1);
    const float localScale = emitter.local ? length(Vec3(matrix[0])) : 1;
    for (const Particle& particle : particles) {
        // Spawn leaves a local particle's own scale at 1, and localScale is 1 for the others, so
        // the object's scale counts once.
        Shown shown{.age = clock - particle.birth, .scale = particle.scale * localScale};
        if (shown.age >= particle.life) continue;
        const float progress = Clamp01(shown.age / particle.life);
        shown.position = ToWorld(emitter, matrix, particle.PositionAt(emitter, shown.age));

        const float trueRadius = particle.size * shown.scale * GrowthAt(emitter, progress);
        shown.radius = std::max(trueRadius, view.PixelAt(shown.position) * emitter.minPixels);
        // The test for zero comes first, as the enlargement is a division by trueRadius.
        if (trueRadius <= 0 || IsThinnedOut(emitter, particle, shown.radius / trueRadius)) continue;

        float opacity = OpacityAt(emitter, progress) * particle.tint.a * gain;
        if (emitter.nearFade > 0) {
            // With nearFade at 2 and a radius of 3, a particle is whole from a depth of 6 onward
            // and gone at 2.4.
            opacity *= glm::smoothstep(0.4F, 1.0F, view.DepthOf(shown.position) / (shown.radius * emitter.nearFade));
        }
        if (opacity < kFaintest) continue;

        const Ink ink = InkAt(emitter, progress);
        // Colour and alpha shrink together, since the painter's blending expects colour already
        // multiplied by alpha.
        const Vec4 tint = Vec4(particle.tint.rgb() * daylight, 1) * opacity;
        shown.ink = {ink.core * tint, ink.edge * tint};
        AddQuad(list.effects(), emitter, particle, shown, matrix);
    }
}

void Emitter::Describe(Type<Emitter>& type) {
    type.Field("delay", &Emitter::delay);
    type.Field("burst", &Emitter::burst);
    type.Field("rate", &Emitter::rate);
    type.Field("perDistance", &Emitter::perDistance);
    type.Field("duration", &Emitter::duration);
    type.Field("follows", &Emitter::follows);
    type.Field("life", &Emitter::life);
    type.Field("local", &Emitter::local);
    type.Field("offset", &Emitter::offset);
    type.Field("box", &Emitter::box);
    type.Field("ring", &Emitter::ring);
    type.Field("radius", &Emitter::radius);
    type.Field("direction", &Emitter::direction);
    type.Field("spread", &Emitter::spread);
    type.Field("speed", &Emitter::speed);
    type.Field("drag", &Emitter::drag);
    type.Field("gravity", &Emitter::gravity);
    type.Field("shape", &Emitter::shape);
    type.Field("facing", &Emitter::facing);
    type.Field("inks", &Emitter::inks);
    type.Field("lit", &Emitter::lit);
    type.Field("opacity", &Emitter::opacity);
    type.Field("fadeIn", &Emitter::fadeIn);
    type.Field("fadeOut", &Emitter::fadeOut);
    type.Field("size", &Emitter::size);
    type.Field("grow", &Emitter::grow);
    type.Field("minPixels", &Emitter::minPixels);
    type.Field("stretch", &Emitter::stretch);
    type.Field("tilt", &Emitter::tilt);
    type.Field("spin", &Emitter::spin);
    type.Field("lead", &Emitter::lead);
    type.Field("nearFade", &Emitter::nearFade);
}

}  // namespace vantoria
