#pragma once

// Scenery that is placed piece by piece and drawn as one mesh. The mesh is built in world coordinates, so the object
// that holds it belongs at the origin, unturned and unscaled.
#include "engine/scene/component.h"

namespace vantoria {

// When it starts, its MeshRenderer takes over every active mesh on it and below it, and those below are switched off.
class MeshMerger : public Component {
public:
    static void Describe(Type<MeshMerger>& type);

private:
    void OnStart() override;
    void CheckAsset(AssetCheck& check) const;
};

// When it starts, each root's MeshRenderer takes over the active meshes below that root, and those are destroyed.
class ObjPlaceAndCombine : public Component {
public:
    std::vector<Ref<Object>> roots;

    static void Describe(Type<ObjPlaceAndCombine>& type);

    // Drops everything below the roots onto the ground, and gives each piece a heading and a size of its own.
    void Place();

private:
    void OnStart() override;
    void CheckAsset(AssetCheck& check) const;
};

}  // namespace vantoria
