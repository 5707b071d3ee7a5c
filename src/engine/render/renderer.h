#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/system.h"
#include "engine/core/time.h"
#include "engine/render/bitmap.h"
#include "engine/render/render_settings.h"

namespace vantoria {

class Camera;
class Drawable;
class Light;
class Painter;
class ShadowArea;
struct Sphere;
struct View;

// Knows what there is to draw, and draws it on request. It needs a GL context only for Draw and Capture.
class Renderer : public System<Renderer> {
public:
    struct Counts {
        int drawCalls = 0;
        int triangles = 0;
        // The share of both that went into the shadow map.
        int shadowCalls = 0;
        int shadowTriangles = 0;
    };

    Renderer();
    ~Renderer();

    // Draws a frame into the window's back buffer.
    void Draw();
    // Draws a frame off the screen, always multisampled, and hands it back.
    Bitmap Capture();
    // One camera's view alone in a picture of any size, transparent where its background is.
    Bitmap Capture(const Camera& camera, glm::ivec2 size);

    // Drawn over the 3D view at the window's full resolution. It finds its target bound, premultiplied blending on,
    // and the depth test and culling off.
    void SetOverlay(std::function<void()> draw) { overlay = std::move(draw); }

    // Set while a loading screen covers the whole 3D view. Meshes, textures and shaders that are new then reach the
    // GPU a share a frame, so that no frame stalls and a wait behind the screen lasts as long as it says.
    bool isSceneHidden = false;
    // Whether the last frame drawn left something new out for want of time: a loading screen may wait for it.
    bool hasNewWorkLeft() const;
    // Marks the start of a frame: a hidden frame's time for new work counts from here, so that the whole frame stays
    // short, whatever came before its drawing.
    void BeginFrame() {
        frameBegan = std::chrono::steady_clock::now();
        hasBuiltScene = false;
    }
    // A hidden frame that built a scene brings nothing new to the GPU: it has spent its time, and a wait that starts
    // in it counts from the next one.
    void NoteSceneBuilt() { hasBuiltScene = true; }
    bool bringsNothingNew() const { return isSceneHidden && hasBuiltScene; }
    // For what is drawn, while it is drawn: whether there is time left in this frame to bring something new to the
    // GPU or to read it for that. When there is not, the frame notes that it left work out.
    bool HasTimeForNewWork(bool isLarge = false);
    // Whether frames are being drawn: the one before this one was.
    bool isDrawing() const { return lastDrawnFrame + 1 >= Time::frameCount(); }

    // Those of the last frame drawn.
    const Counts& counts() const { return counts_; }
    // Records one draw call.
    void Count(int triangles, bool intoShadowMap = false);

    // Components sign in while they are enabled.
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    // Goes on drawing one that has signed out, for that many scaled seconds or until it is destroyed or back.
    void Linger(Drawable& drawable, float seconds);
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<ShadowArea*> shadowAreas;

    // Effects roll their own dice, so that they never use up the game's random numbers.
    uint32_t NextEffectSeed() { return ++effectSeed * 2654435761U; }

    RenderSettings settings;

private:
    Painter& painter();
    Sphere ShadowSphereFor(const View& view) const;
    void DrawFrame(unsigned output, bool multisampled);
    void DrawCameras(unsigned target, glm::ivec2 size);
    void StretchToOutput(unsigned scene, glm::ivec2 sceneSize, bool multisampled, unsigned output, glm::ivec2 size);
    void DrawCamera(const Camera& camera, unsigned target, glm::ivec4 viewport);

    struct Lingerer {
        Ref<Drawable> drawable;
        double until;
    };

    std::vector<Drawable*> drawables;
    std::vector<Lingerer> lingerers;
    std::vector<Camera*> camerasByDepth;
    std::function<void()> overlay;
    std::unique_ptr<Painter> painter_;
    Counts counts_;
    int64_t lastDrawnFrame = -2;
    bool hasStretched = false;
    std::optional<std::chrono::steady_clock::time_point> frameBegan;
    bool hasBuiltScene = false;  // In this frame.
    uint32_t effectSeed = 0;
};

}  // namespace vantoria
