#pragma once

#include "engine/core/gradient.h"
#include "engine/render/drawable.h"

namespace vantoria {

class Light;
class Mesh;

// Fills with its material whatever nothing else covers.
class Backdrop : public Drawable {
public:
    void Draw(DrawList& list) override;

private:
    std::shared_ptr<Mesh> box;
};

// The sun, the moon or a glow around one: a disc infinitely far away, in the direction of its object from its parent.
class SkyDisc : public Drawable {
public:
    float radius = 2;  // Degrees.

    static void Describe(Type<SkyDisc>& type);
    void Draw(DrawList& list) override;

    Vec3 direction() const;

private:
    std::shared_ptr<Mesh> quad;
};

// The sky with its stars and high cloud. From its material's "_SkyColor", the cloud layer's "_TintColor" and "_Intens"
// and the height of the sun it works out the rest of the render settings, and it aims the key lights.
class SkyDome : public Backdrop {
public:
    Ref<SkyDisc> sun;
    Ref<SkyDisc> moon;
    Ref<Drawable> sunGlow;  // Its "_Color" dims the glow in the haze.
    Ref<Drawable> clouds;
    Ref<Light> sunLight;
    Ref<Light> moonLight;
    std::shared_ptr<Material> starMaterial;

    // Fair-weather colours by the sun's height in degrees. The zenith's is a factor of "_SkyColor".
    Gradient zenithShade;
    Gradient glow;
    Gradient cloudLit;
    Gradient cloudShade;
    Gradient rim;
    Gradient groundFill;

    static void Describe(Type<SkyDome>& type);
    void Draw(DrawList& list) override;

private:
    void OnLateUpdate() override;
    void CheckAsset(AssetCheck& check) const;

    void ColorTheAir(float sunHeight);
    void AimKeyLights(float sunHeight);

    std::shared_ptr<Mesh> stars;
};

}  // namespace vantoria
