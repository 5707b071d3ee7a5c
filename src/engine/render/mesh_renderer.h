#pragma once

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace vantoria {

// Shows a mesh. With no mesh or no material it shows nothing.
class MeshRenderer : public Drawable {
public:
    std::shared_ptr<Mesh> mesh;
    Color tint;  // Handed to the shader for each instance, so it keeps instancing.

    static void Describe(Type<MeshRenderer>& type);
    void Draw(DrawList& list) override;
};

// Draws everything below it larger than life when it is far away, so that a plane can be made out across a battle.
class DistanceScale : public Component {
public:
    float radius = 7;
    float minPixels = 13;  // The radius on the screen that it tends to.
    float maxScale = 3.2F;

    static void Describe(Type<DistanceScale>& type);
    Mat4 Enlarge(const Mat4& matrix, const View& view) const;
};

// A sphere in which meshes cast and receive shadows. There is one shadow map, and the area that looks largest gets it.
class ShadowArea : public Component {
public:
    float radius = 10;

    static void Describe(Type<ShadowArea>& type);
    Sphere sphere() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantoria
