#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/gradient.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace vantoria {

class Drawable;
class LensFlare;
class Light;
class ParticleField;

// A battle's time of day and weather: sky, fog, light, clouds, rain, snow and lightning, all from six values.
// The template "Battle/Atmosphere" holds it with all of its parts.
class Atmosphere : public Component {
public:
    static inline Ref<Atmosphere> ins;

    float time24 = 12;
    // Each from 0 to 1.
    float cloud = 0.15F;
    float fog = 0.15F;
    float rain = 0;
    float snow = 0;
    float lightning = 0;  // Only counts if it is set within a second of the start.

    // By the hour.
    Gradient skyColor;
    Gradient fogColor;
    Gradient ambColor;
    Gradient dLightColor;

    Ref<AudioSource> aSource;
    std::vector<AudioClip> thunderAcs;
    Ref<Drawable> skyRen;
    Ref<Drawable> cloudPlaneRen;
    Ref<Object> sunAndMoonRoot;
    Ref<Light> sunLihgt;
    Ref<Light> moonLight;
    Ref<Light> lightningLight;
    Ref<Object> lightningTr;
    Ref<LensFlare> sunFlare;
    Ref<Drawable> sunRen;
    Ref<Drawable> sunGlowRen;
    Ref<Object> rainPtcTr;
    Ref<Object> snowPtcTr;
    Ref<ParticleField> rainPtc;
    Ref<ParticleField> snowPtc;

    static void Describe(Type<Atmosphere>& type);

    void Set(float t, float cloud, float fog, float rain, float snow, float lighning);
    void Set(float t);
    void setRain(bool set);
    // Applies the current values.
    void SetTime();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void CheckAsset(AssetCheck& check) const;

    void ApplySkyAndFog();
    void ApplyLight();
    void ApplySun();
    void ApplyRainAndSnow();

    Routine RunWeather();
    Routine Flash();
    Routine RebuildParticles();
    void ShowAir(float brightness);

    Ref<Object> camTr;
    // As they are between flashes.
    Color fogColor_;
    Color cloudTint_;
    Random dice;
};

}  // namespace vantoria
