#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace vantoria {

class Drawable;
class Material;
class ParticleSystem;

// What an actor shows when it is hit, hurt and destroyed. Whatever is not set is left out.
class HitEffect : public Component {
public:
    struct Debris {
        Ref<Object> prefab;
        int quantity = 0;

        static void Describe(Type<Debris>& type);
    };

    Ref<Object> p_hitPtc, p_explosionPtc;
    Ref<ParticleSystem> ptc_smokeTrail;
    AudioClip ac_exlplodeDebris;
    std::vector<Debris> debriss, debrissOnDestroy;
    std::vector<Ref<Drawable>> rens;

    static void Describe(Type<HitEffect>& type);

    void DoHitParticle() { DoHitParticle(object().position()); }
    void DoHitParticle(Vec3 position);
    // Not while the last one that this made is still going.
    void DoExplosionParticle();
    void DoExplosionParticle(Vec3 position);
    // No smoke at 0 or below, and the most at 1.
    void Set_smokeTrail(float intensityFactor);
    void ExplodeDebris() { Throw(debriss); }
    void ExplodeDebrisOnDestroy() { Throw(debrissOnDestroy); }
    // Gives the renderers their own materials back after a moment.
    void OnHitEffect();
    void Shake(Object& root);

private:
    void OnCreate() override;
    void Throw(const std::vector<Debris>& kinds);
    Routine RestoreMaterials();
    Routine RunShake(Ref<Object> root);

    std::vector<std::shared_ptr<Material>> mats;
    Ref<Object> explosionPtcTr;
    RoutineHandle restoring, shaking;
};

}  // namespace vantoria
