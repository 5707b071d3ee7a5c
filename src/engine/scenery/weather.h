#pragma once

#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "engine/render/effect_batch.h"

namespace vantoria {

class SkyDisc;

// Rain or snow around its object. The particles belong to the air, and wrap round a box as the object flies through.
class ParticleField : public Drawable {
public:
    int particleCount = 0;  // Takes effect at the next Rebuild.
    Vec3 fall{0, -10, 0};
    float sway = 0;
    float reach = 40;  // Half the box.
    int shells = 1;    // Each particle shows again in a box twice the size, and so on.
    float size = 0.1F;
    float blur = 0.02F;  // The seconds of motion that a drop is smeared over; 0 draws round flakes.
    Ink ink;

    static void Describe(Type<ParticleField>& type);
    void Draw(DrawList& list) override;

    void Rebuild();
    int builtCount() const { return static_cast<int>(particles.size()); }

private:
    void OnLateUpdate() override;

    std::vector<Vec3> particles;  // In a box from 0 to 1.
    Vec3 lastPosition;
    Vec3 velocity;
};

// A fork of lightning, far off, that strikes where its object's light comes from.
class LightningBolt : public Drawable {
public:
    Ink ink;

    static void Describe(Type<LightningBolt>& type);
    void Draw(DrawList& list) override;

private:
    void DrawFork(EffectBatch& effects, Random& dice, Vec3 from, Vec3 lean, int joints, float width) const;
};

// The ghosts that a bright disc in the sky throws across the lens.
class LensFlare : public Drawable {
public:
    Ref<SkyDisc> source;
    float brightness = 1;
    float strength = 1;

    static void Describe(Type<LensFlare>& type);
    void Draw(DrawList& list) override;

private:
    void OnLateUpdate() override;

    float clearness = 1;  // Falls to 0 while hills hide the source.
};

}  // namespace vantoria
