#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/effect_batch.h"

namespace vantoria {

// A few shapes fixed to an object: a bullet, a flame, a flash, a lamp. It keeps no state and costs nothing undrawn.
class GlowRenderer : public EffectRenderer {
public:
    enum class Form {
        Sprite,  // Faces the camera.
        Streak,  // From the offset back to the end.
        Chain,   // Sprites from the offset to the end: a flame from every side, even dead astern.
        Disc,    // Lies in the object's xz plane.
    };

    // Lengths are in the object's own space.
    struct Glow {
        Form form = Form::Sprite;
        Shape shape = Shape::Glow;
        Ink ink;
        float opacity = 1;
        Vec3 offset;
        Vec3 end;
        float size = 1;       // A radius, or half a streak's width.
        float endSize = 0;    // Of a chain's last sprite.
        int count = 8;        // Of a chain's sprites.
        float minPixels = 0;  // The least size on the screen.
        float spin = 0;       // Turns a second.
        float flicker = 0;    // The share of its size that comes and goes.
        float flickerRate = 20;
        float lead = 0;  // Sorts it as if it were that much nearer.

        static void Describe(Type<Glow>& type);
    };

    std::vector<Glow> glows;

    static void Describe(Type<GlowRenderer>& type);
    void Draw(DrawList& list) override;

private:
    void OnEnable() override;
    void DrawStreak(DrawList& list, const Glow& glow, const Mat4& matrix, float halfWidth) const;
    void DrawChain(DrawList& list, const Glow& glow, const Mat4& matrix, float swell) const;

    Vec3 startPosition;
    float phase = 0;
};

}  // namespace vantoria
