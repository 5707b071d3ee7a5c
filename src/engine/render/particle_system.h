#pragma once

#include "engine/render/drawable.h"
#include "engine/render/particle_emitter.h"

namespace vantoria {

// An effect made of layers of particles. It runs on scaled time and has its own dice, so it never changes a battle.
// Play, Stop, Clear and Restart reach the particle systems below it too.
class ParticleSystem : public EffectRenderer {
public:
    std::vector<Emitter> emitters;
    bool playOnEnable = true;
    // Its particles outlast the switching off of its object, as smoke outlasts the plane that left it.
    bool lingers = false;

    static void Describe(Type<ParticleSystem>& type);
    void Draw(DrawList& list) override;

    // Starts from the beginning, unless it is still emitting.
    void Play();
    // Ends the emission; the particles live on.
    void Stop();
    void Clear();
    void Restart();

    // While it emits or, when it has not been stopped, any particle lives.
    bool isPlaying() const { return playing; }
    int particleCount() const;

    // Tints the particles born from now on; alpha fades them.
    void SetStartColor(Color color) { startColor = color; }
    void SetRateOverDistanceMultiplier(float multiplier) { distanceMultiplier = multiplier; }

private:
    struct Layer {
        std::vector<Particle> particles;
        float owedByTime = 0;
        float owedByDistance = 0;
        uint32_t born = 0;
        bool hasBurst = false;
    };
    // The stretch of time and of path over which one frame's particles are spread.
    struct Stride {
        Mat4 matrix;
        Vec3 travel;
        float seconds = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    static void ForEachSystem(Object& root, void (ParticleSystem::*action)());
    void PlayOwn();
    void StopOwn() { playing = false; }
    void ClearOwn();
    void CheckAsset(AssetCheck& check) const;

    // Births are counted from when the system was last empty, which keeps them exact in a float.
    float clock() const { return static_cast<float>(Time::time() - epoch); }
    bool IsEmitting() const;
    bool MayEmit() const;
    void Emit(const Emitter& emitter, Layer& layer, const Stride& stride);
    void SpawnAlong(const Emitter& emitter, Layer& layer, const Stride& stride, float& owed, float added);
    void Spawn(const Emitter& emitter, Layer& layer, const Mat4& matrix, float birth);
    float Roll(Vec2 range);
    Vec3 RollStart(const Emitter& emitter);
    Vec3 RollDirection(const Emitter& emitter);

    std::vector<Layer> layers;
    std::optional<Vec3> lastPosition;
    Color startColor;
    float distanceMultiplier = 1;
    double epoch = 0;
    float playTime = 0;
    bool playing = false;
    uint32_t dice = 1;
};

}  // namespace vantoria
