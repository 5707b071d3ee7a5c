#pragma once

#include "combat/shots/shot.h"

namespace vantoria {

class AudioSource;
class LineRenderer;

// A beam. Whoever holds it aims it, and it burns what it rests on ten times a second.
class ShotLaser : public Shot {
public:
    Ref<LineRenderer> line;
    Ref<AudioSource> aSource;
    Ref<Object> endTr;  // Marks where it lands.

    static void Describe(Type<ShotLaser>& type);

    void Init(const DmgInfo& packet) override;
    void UpdateTaget(Vec3 start, Vec3 target, const RayHit& hit, float dt);
    void UpdateLine(Vec3 start, Vec3 target, bool showEnd);
    void ToggleOff();

private:
    void OnCreate() override;
    void DrawBeam(Vec3 start, Vec3 target);

    float t_onHit = 0;
};

}  // namespace vantoria
