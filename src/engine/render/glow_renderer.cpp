/*
 * Draws each glow of an object as a sprite, a streak, a chain of sprites or a flat disc, working
 * everything out afresh from the clock and the object's matrix. Draw settles the size, flicker and
 * angle, then hands the shape to the list's effects, through DrawStreak or DrawChain for the long
 * forms. OnEnable sets what stays fixed between draws: the starting position that limits streaks,
 * and a phase that keeps objects from moving in step.
 */
#include "engine/render/glow_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/type.h"

namespace vantoria {
namespace {

// A chain whose sprites are this small on the screen makes do with every third one.
constexpr float kCoarseChainPixels = 4;
constexpr int kCoarseChainStep = 3;
constexpr float kChainEndOpacity = 0.35F;

// Wavers between -1 and 1 without an obvious beat.
float Waver(float turns) {
    // The weights add up to 1, which keeps the sum in range, and the second wave runs at 0.43 of
    // the first one's pace.
    const float angle = turns * 2 * kPi;
    return 0.6F * std::sin(angle) + 0.4F * std::sin(angle * 0.43F);
}

}  // namespace

void GlowRenderer::Glow::Describe(Type<Glow>& type) {
    type.Field("form", &Glow::form);
    type.Field("shape", &Glow::shape);
    type.Field("ink", &Glow::ink);
    type.Field("opacity", &Glow::opacity);
    type.Field("offset", &Glow::offset);
    type.Field("end", &Glow::end);
    type.Field("size", &Glow::size);
    type.Field("endSize", &Glow::endSize);
    type.Field("count", &Glow::count);
    type.Field("minPixels", &Glow::minPixels);
    type.Field("spin", &Glow::spin);
    type.Field("flicker", &Glow::flicker);
    type.Field("flickerRate", &Glow::flickerRate);
    type.Field("lead", &Glow::lead);
}

void GlowRenderer::Describe(Type<GlowRenderer>& type) {
    type.Inherit<EffectRenderer>();
    type.Field("glows", &GlowRenderer::glows);
}

void GlowRenderer::OnEnable() {
    EffectRenderer::OnEnable();
    startPosition = object().position();
    // The phase lies from 0 up to but not including 1: a seed of 1536 leaves 512, which gives 0.5.
    phase = static_cast<float>(Renderer::Get().NextEffectSeed() % 1024) / 1024;
}

void GlowRenderer::Draw(DrawList& list) {
    const Mat4 matrix = MatrixIn(list.view());
    // The x axis speaks for the whole scale, so an object stretched unevenly is measured by x
    // alone.
    const float scale = length(Vec3(matrix[0]));
    const auto clock = static_cast<float>(Time::time());
    for (const Glow& glow : glows) {
        const Vec3 center = matrix * Vec4(glow.offset, 1);
        // A flicker of 0.25 swings the size between 0.75 and 1.25 times.
        const float swell = 1 + glow.flicker * Waver(clock * glow.flickerRate + phase * 7);
        // The pixel minimum comes before the swell, so even a glow held at its minimum still
        // flickers.
        const float radius = std::max(glow.size * scale, list.view().PixelAt(center) * glow.minPixels) * swell;
        const float angle = glow.spin == 0 ? 0 : (clock * glow.spin + phase) * 2 * kPi;
        const Ink ink = glow.ink * (glow.opacity * gain());
        switch (glow.form) {
            case Form::Sprite: list.effects().AddSprite(glow.shape, ink, center, radius, angle, glow.lead); break;
            // The width goes in without the pixel minimum, since AddStreak is given minPixels
            // itself.
            case Form::Streak: DrawStreak(list, glow, matrix, glow.size * scale * swell); break;
            case Form::Chain: DrawChain(list, glow, matrix, swell); break;
            case Form::Disc: {
                // The radius already holds the scale, so the axes are cut to length 1 first.
                // Turning both by the same angle keeps the disc in its plane: after a quarter
                // turn, across has become along.
                const Vec3 across = Normalized(Vec3(matrix[0])) * radius;
                const Vec3 along = Normalized(Vec3(matrix[2])) * radius;
                list.effects().AddPlate(glow.shape, ink, center, across * std::cos(angle) + along * std::sin(angle),
                                        along * std::cos(angle) - across * std::sin(angle), glow.lead);
                break;
            }
        }
    }
}

// A shot that has just left the gun must not reach back through the plane that fired it.
void GlowRenderer::DrawStreak(DrawList& list, const Glow& glow, const Mat4& matrix, float halfWidth) const {
    const Vec3 head = matrix * Vec4(glow.offset, 1);
    // The zero in w leaves the object's position out of the streak's direction. A streak 10 long
    // whose head is 3 from the starting position is cut to 3.
    const Vec3 tail = head + ClampLength(Vec3(matrix * Vec4(glow.end - glow.offset, 0)), distance(head, startPosition));
    list.effects().AddStreak(glow.ink * (glow.opacity * gain()), tail, head, halfWidth, glow.minPixels, glow.lead);
}

void GlowRenderer::DrawChain(DrawList& list, const Glow& glow, const Mat4& matrix, float swell) const {
    const Vec3 start = matrix * Vec4(glow.offset, 1);
    const Vec3 reach = Vec3(matrix * Vec4(glow.end - glow.offset, 0)) * swell;
    const float scale = length(Vec3(matrix[0]));
    const float pixel = list.view().PixelAt(start);
    const int step = glow.size * scale < pixel * kCoarseChainPixels ? kCoarseChainStep : 1;
    // Fewer sprites have to be stronger to look alike: at every third one, an opacity of 0.2
    // becomes 0.6, and 0.5 stops at 1.
    const float opacity = std::min(glow.opacity * gain() * static_cast<float>(step), 1.0F);
    for (int i = 0; i < glow.count; i += step) {
        // With a count of 8 the share runs from 0 to 7/8, or through 0, 3/8 and 6/8 in coarse
        // steps. A count of 0 never gets here.
        const float share = static_cast<float>(i) / static_cast<float>(glow.count);
        const float radius = std::max(Lerp(glow.size, glow.endSize, share) * scale, pixel * glow.minPixels);
        const Ink ink = glow.ink * (opacity * Lerp(1, kChainEndOpacity, share));
        list.effects().AddSprite(glow.shape, ink, start + reach * share, radius, 0, glow.lead);
    }
}

}  // namespace vantoria
