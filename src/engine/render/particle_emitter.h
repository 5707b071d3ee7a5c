#pragma once

#include <vector>

#include "engine/render/effect_batch.h"

namespace vantoria {

template <class T>
class Type;

// One layer of a particle effect: when its particles appear, how they move and how they look.
// A Vec2 is a range to pick from. Lengths are in the object's own space, so scaling the object scales the effect.
struct Emitter {
    enum class Facing {
        Camera,
        Velocity,  // A streak.
        Flat,      // Level, like a ring on water.
        Forward,   // In the object's xy plane.
    };

    float delay = 0;
    int burst = 0;          // At once, after the delay.
    float rate = 0;         // A second.
    float perDistance = 0;  // For each unit the object travels.
    float duration = 0;     // How long the two rates last; 0 is until the system is stopped.
    int follows = 0;        // Above 0, each particle of the emitter that many places back gives these off at the rate.
    Vec2 life{1};

    bool local = false;  // The particles move with the object.
    Vec3 offset;
    Vec3 box;     // Half the size of a box to start in.
    Vec2 ring;    // How far from the z axis a particle starts.
    Vec2 radius;  // How far along its direction a particle starts.
    Vec3 direction = kUp;
    Vec2 spread{0, 180};  // Degrees off the direction.
    Vec2 speed;
    float drag = 0;
    float gravity = 0;  // Downward; smoke has less than none.

    Shape shape = Shape::Glow;
    Facing facing = Facing::Camera;
    std::vector<Ink> inks;  // Spread evenly over a particle's life.
    bool lit = false;       // Takes the colour of the daylight, as smoke and spray do.
    float opacity = 1;
    float fadeIn = 0;  // Both in parts of the life.
    float fadeOut = 0.5F;
    Vec2 size{1};          // A radius, or half a streak's width.
    float grow = 1;        // The size at the end, over the size at the start. Most of it comes early.
    float minPixels = 0;   // The least size on the screen.
    float stretch = 0.1F;  // The seconds of travel that a streak spans.
    float tilt = 35;       // The largest turn at the start, in degrees.
    Vec2 spin;             // Degrees a second.
    float lead = 0;        // Sorts the particles as if they were that much nearer.
    // Particles fade when the camera is within this many of their radii, which also keeps them from filling the screen.
    float nearFade = 2;

    static void Describe(Type<Emitter>& type);
};

// A particle is only written at its birth: where it is at any age follows from that, and is worked out when drawn.
struct Particle {
    Vec3 origin;
    Vec3 velocity;
    Color tint;
    float birth = 0;
    float life = 1;
    float size = 1;
    float scale = 1;  // The object's, for a particle that does not move with it.
    float angle = 0;
    float spin = 0;
    uint32_t serial = 0;

    Vec3 PositionAt(const Emitter& emitter, float age) const;
};

class DrawList;

// The matrix is the object's. The clock is the one that births are counted on.
void DrawParticles(DrawList& list, const Emitter& emitter, std::span<const Particle> particles, const Mat4& matrix,
                   float clock, float gain);

}  // namespace vantoria
