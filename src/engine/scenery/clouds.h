#pragma once

#include <array>

#include "engine/render/drawable.h"

namespace vantoria {

class Mesh;

// Draws heaps of cloud: finer the larger they look, and fading away as the camera comes up to them.
class CloudRenderer : public Drawable {
public:
    Color tint;

    static void Describe(Type<CloudRenderer>& type);

protected:
    struct Heap {
        Vec3 position;
        Vec3 size;
        Quat turn;
        int shape = 0;

        // From a point to the heap's outline, roughly; negative inside.
        float GapTo(Vec3 point) const;
    };
    static constexpr int kShapeCount = 2;

    void DrawHeap(DrawList& list, const Heap& heap);

private:
    static constexpr int kLevelCount = 5;

    void LoadShapes();

    std::array<std::array<std::shared_ptr<Mesh>, kLevelCount>, kShapeCount> shapes;
    std::shared_ptr<Material> solid;
    std::shared_ptr<Material> outline;
    std::shared_ptr<Material> fading;
    Vec3 boxCenter, boxExtent;  // What every shape fills, in a heap's own space.
};

// Clouds that drift over the endless world. Its material's "_Intens" says how many: none at 0, those of a fair day at
// 0.5, and all at 3.
class CloudField : public CloudRenderer {
public:
    struct Bank {
        int fair = 0;  // How many there are over one repeat of the world.
        int overcast = 0;
        Vec2 size{100};  // Half the length.
        Vec2 height{500};
        float clearing = 0;  // None starts this close to the origin.
        float within = 0;    // When set, all start inside this distance, along both axes.
        float range = 0;     // They shrink away at this distance; 0 leaves them to the haze.

        static void Describe(Type<Bank>& type);
    };

    std::vector<Bank> banks;
    int seed = 1;
    Vec3 wind;

    static void Describe(Type<CloudField>& type);
    void Draw(DrawList& list) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    size_t ShownOf(size_t bank) const;

    std::vector<std::vector<Heap>> heaps;  // For each bank.
    Vec3 drift;
};

// A column of smoke or steam that rises from its object, swells and thins away.
class Plume : public CloudRenderer {
public:
    int puffs = 10;
    Vec3 rise{0, 500, 0};  // Where it ends; it leans more as it climbs.
    Vec2 size{40, 200};
    float seconds = 60;

    static void Describe(Type<Plume>& type);
    void Draw(DrawList& list) override;
};

}  // namespace vantoria
