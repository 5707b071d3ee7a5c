#pragma once

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/mesh.h"

namespace vantoria {

class DrawList;
class Material;

// The chunks of one kind of land, joined into one mesh for each level of detail, so that neighbours in sight at the
// same level take one draw call between them. Near by, a chunk is drawn by quarters, and those out of sight are left
// out.
class JoinedChunks {
public:
    // The meshes of each chunk from the finest level to the coarsest, as many for each; chunks that lie side by side
    // come one after the other. Their vertices are read here and then kept only on the GPU.
    explicit JoinedChunks(const std::vector<std::vector<std::shared_ptr<Mesh>>>& chunks);

    // Draws each chunk in sight within `range` of the eye, at the level that `levelAt` gives for the range to it.
    void Draw(DrawList& list, const Material& material, float range, const std::function<int(float)>& levelAt);

private:
    struct Stretch {
        uint32_t first;
        uint32_t count;
    };
    // A stretch still growing: neighbours at one level and in one repeat of the world.
    struct Run {
        Vec3 shift;
        int level;
        Stretch stretch;
        // Not once a chunk beyond its end has been drawn from another level: it would be drawn twice.
        bool mayGoOnOverAGap = true;
    };
    struct Box {
        Vec3 center;
        Vec3 extent;
    };
    struct Quarter {
        Box box;
        Stretch stretch;  // Of the finest level.
    };
    struct Chunk {
        Box box;
        std::vector<Stretch> levels;
        std::array<Quarter, 4> quarters;
    };

    // Grows to take in each corner added.
    struct Bounds {
        Vec3 low{std::numeric_limits<float>::max()};
        Vec3 high{std::numeric_limits<float>::lowest()};

        void Add(Vec3 corner) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        Box box() const { return low.x > high.x ? Box{} : Box{(low + high) / 2.0F, (high - low) / 2.0F}; }
    };

    // Appends a chunk's finest triangles to the level, a quarter after another.
    static void AddQuarters(Chunk& chunk, Geometry& into, const Geometry& from);

    const Mesh& StretchOf(int level, Stretch stretch);

    std::vector<Chunk> chunks;
    std::vector<std::shared_ptr<const Mesh>> joined;  // One for each level.
    std::map<std::tuple<int, uint32_t, uint32_t>, std::unique_ptr<Mesh>> stretches;
    std::vector<Run> runs;  // Kept from frame to frame, so that drawing allocates nothing.
};

}  // namespace vantoria
