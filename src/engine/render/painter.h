#pragma once

#include <chrono>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/frame_values.h"
#include "engine/render/gl/buffer.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"
#include "engine/render/texture.h"

namespace vantoria {

// Turns a draw list into GL calls. It holds all that the renderer needs a context for.
class Painter {
public:
    Painter();

    // Multisampling nearly doubles a software rasteriser's frame, and costs a GPU next to nothing.
    bool isSoftware() const { return isSoftware_; }

    // Paints the list into that part of the framebuffer, whose depth is clear.
    void Paint(const FrameValues& frame, GLuint framebuffer, glm::ivec4 viewport);

    // A large new thing (a whole file to read, the driver's first stretch of a picture) goes only as a frame's first,
    // so that no frame holds two.
    enum class NewWork { Small, Large };

    // Forgets the last frame's deadline and what it left out.
    void BeginFrame();
    // Whether something new may still be brought to the GPU; when not, it is noted as left out. A hidden frame that
    // brought nothing new lets the next one bring one thing however late, so that a slow machine gets there too.
    bool MayBringNew(NewWork work = NewWork::Small);
    // For the rest of this frame, not even late.
    void BringNothingNew();

    // When set, what would first have to be brought to the GPU is left out once this time has passed.
    std::optional<std::chrono::steady_clock::time_point> newWorkDeadline;
    bool hasLeftOutNewWork = false;
    // Behind a loading screen nothing of the 3D view shows, so only what is new is painted, to bring it to the GPU.
    bool paintsOnlyNew = false;

    DrawList list;
    gl::Target scene;     // The 3D view, when it is scaled or multisampled.
    gl::Target resolved;  // Its samples merged: that cannot be done while stretching.
    gl::Target capture;

private:
    using Entries = std::span<const DrawList::Entry* const>;

    struct Instance {
        Vec4 rows[3];
        Vec4 tint;
    };

    Entries OnlyNew(Entries entries);
    bool HasTexturesAtHand(const Material& material);
    void UploadInstances(Entries entries);
    void PaintShadows(Entries entries);
    void PaintMeshes(Entries entries);
    void DrawInstances(const Mesh& mesh, size_t first, size_t count, bool intoShadowMap = false);
    void PaintEffects();
    void ReserveQuadIndices(size_t quads);

    bool isSoftware_;
    gl::Buffer frameBuffer{GL_UNIFORM_BUFFER};
    gl::Buffer instanceBuffer{GL_ARRAY_BUFFER};
    std::vector<Instance> instances;
    std::vector<const DrawList::Entry*> newEntries;

    gl::ShadowMap shadowMap;
    gl::Program shadowCaster{"shadow_caster"};

    bool hasBroughtNew = false;  // In this frame.
    bool mayBeLate = false;      // Its first new thing.
    bool hasCastShadows = false;
    bool hasPaintedEffects = false;

    gl::Program effectProgram{"effects"};
    Texture effectShapes;
    gl::VertexArray effectLayout;
    gl::Buffer effectCorners{GL_ARRAY_BUFFER};
    gl::Buffer quadIndices{GL_ELEMENT_ARRAY_BUFFER};
    size_t indexedQuads = 0;
};

}  // namespace vantoria
