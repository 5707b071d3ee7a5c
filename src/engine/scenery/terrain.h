#pragma once

#include <future>

#include "engine/render/drawable.h"

namespace vantoria {

class JoinedChunks;
class Mesh;
class MeshCollider;
class ModelLoading;
struct ModelNode;
struct HeightField;

// The land of a background, with all that stands on it. It repeats without end, and belongs at the origin, unturned.
// A TerrainCollider on its object is given the ground's shape.
class Terrain : public Drawable {
public:
    // That of the background in play.
    static inline Ref<Terrain> ins;

    std::string files;                         // What the baked files start with: "terrain/isles".
    std::shared_ptr<Material> detailMaterial;  // For trees and cottages.
    Ref<MeshCollider> landmarks;               // Is given their shapes, and keeps to the repeat that the camera is in.

    static void Describe(Type<Terrain>& type);
    void Draw(DrawList& list) override;

    // The height of the ground, or of the sea where that is higher. A template answers too.
    float HeightAt(float x, float z) const;
    // Whether hills stand in the way of a line of sight to the sky. It is only for looks, so it does not wait for the
    // heights while they are still being read, and says no meanwhile.
    bool Hides(Vec3 from, Vec3 direction) const;

private:
    void OnCreate() override;
    void OnStep() override;
    void CheckAsset(AssetCheck& check) const;

    bool hasHeights() const;
    const std::shared_ptr<const HeightField>& field() const;
    bool LoadChunks();
    void MakeChunks(const ModelNode& model);

    mutable std::shared_ptr<const HeightField> field_;
    // From the creation of a live one on, or from a template's first question.
    mutable std::shared_future<std::shared_ptr<const HeightField>> reading;
    std::shared_ptr<ModelLoading> loading;  // Until the chunks are made.
    std::shared_ptr<JoinedChunks> landChunks;
    std::shared_ptr<JoinedChunks> detailChunks;
};

// The sea, or a floor of cloud: a level sheet at its object's height that always reaches the horizon.
class Sea : public Drawable {
public:
    void Draw(DrawList& list) override;

private:
    std::shared_ptr<Mesh> sheet;
};

}  // namespace vantoria
