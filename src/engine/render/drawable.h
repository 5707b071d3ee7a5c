#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace vantoria {

class DistanceScale;
class DrawList;
struct View;

// The base of everything that shows in the 3D view. It is drawn while it is enabled and its object is active.
// A subclass that overrides OnEnable or OnDisable calls this class's too.
class Drawable : public Component {
public:
    static void Describe(Type<Drawable>& type);

    // A copy that only this one is drawn with, made on first use. Changing it gives up instancing.
    const std::shared_ptr<Material>& material();
    // The material as it stands, perhaps shared with others; null when there is none.
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);

    // Called for each camera, and only when a frame is drawn: it must not change the game.
    virtual void Draw(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The object's drawn matrix, enlarged by a DistanceScale above it.
    Mat4 MatrixIn(const View& view) const;

private:
    friend class Renderer;

    std::shared_ptr<Material> material_;
    std::shared_ptr<Material> ownMaterial;
    Ref<DistanceScale> distanceScale;
    size_t listIndex = 0;
};

// A drawable made of quads in the effect batch.
class EffectRenderer : public Drawable {
public:
    // The name of a float of its material that makes it brighter or fainter; 1 until that is set.
    std::string brightness;

    static void Describe(Type<EffectRenderer>& type);

protected:
    float gain() const;
};

}  // namespace vantoria
