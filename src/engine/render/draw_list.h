#pragma once

#include <vector>

#include "engine/render/effect_batch.h"
#include "engine/render/view.h"

namespace vantoria {

class Material;

// Everything one camera is about to draw. Entries with the same mesh and material become one instanced call.
class DrawList {
public:
    struct Entry {
        const Mesh* mesh;
        const Material* material;
        Mat4 matrix;
        Color tint;
        float distance;
        bool shadowed;  // Casts shadows and is drawn with those that fall on it.
        bool shows;     // Drawn into the view, and not only into the shadow map.
    };

    // What lies within the shadow sphere casts and receives shadows; a radius of 0 means none.
    void Begin(const View& view, const Sphere& shadowSphere, Vec3 daylight);

    const View& view() const { return view_; }
    // How something white and shapeless, such as smoke, looks in this light.
    Vec3 daylight() const { return daylight_; }
    EffectBatch& effects() { return effects_; }

    // Leaves out a mesh that is out of sight or smaller than a pixel, unless it casts a shadow into sight. Mesh and
    // material must outlive the frame.
    void Add(const Mesh& mesh, const Material& material, const Mat4& matrix, Color tint = kWhite);
    // For a mesh that its shader moves, such as the sky or the sea.
    void AddUnculled(const Mesh& mesh, const Material& material, const Mat4& matrix, Color tint = kWhite);

    // The entries in drawing order, with those that can share a call side by side.
    const std::vector<const Entry*>& Sorted();

private:
    View view_;
    Sphere shadowSphere;
    Vec3 daylight_{1};
    EffectBatch effects_;
    std::vector<Entry> entries;
    std::vector<const Entry*> sorted;
};

}  // namespace vantoria
