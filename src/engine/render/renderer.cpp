/*
 * Turns the cameras and drawables that have signed in into a frame, in the window or in a bitmap
 * handed back. DrawFrame settles how much new work the frame may bring, has the cameras painted
 * into the output or into a scene target that is then stretched to it, and runs the overlay last.
 * DrawCamera fills the painter's one list and paints it before the next camera begins, as the
 * cameras share that list. The painter is made on first use, so components can sign in before
 * there is a GL context.
 */
#include "engine/render/renderer.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"

namespace vantoria {
namespace {

constexpr int kSamples = 4;
// How long into a frame behind a loading screen new things may still be brought to the GPU. Frames stay well under the
// longest that the clock counts in full, so a wait there takes its own time.
constexpr std::chrono::milliseconds kNewWorkPerHiddenFrame{30};
// A shadow area is worth its map while it is within this many of its radii.
constexpr float kShadowRangeInRadii = 8;

// Rounds the two edges and not the size, so that viewports that share an edge meet without a gap.
// In a picture 100 wide split at 0.333, one covers 0 to 33 and the other 33 to 100.
glm::ivec4 PixelViewport(const Rect& viewport, Vec2 size) {
    const glm::ivec2 low = glm::round(viewport.min() * size);
    const glm::ivec2 high = glm::round(viewport.max() * size);
    return {low, high - low};
}

void ClearColor(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

Bitmap ReadPixels(GLuint framebuffer, glm::ivec2 size) {
    Bitmap bitmap(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    bitmap.FlipVertically();
    return bitmap;
}

void UndoPremultiplication(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Color pixel = bitmap.At(x, y);
            // A red of 0.25 at alpha 0.5 becomes 0.5. Pixels with no alpha stay as they are, since
            // there is nothing to divide by.
            if (pixel.a > 0) bitmap.Set(x, y, {pixel.r / pixel.a, pixel.g / pixel.a, pixel.b / pixel.a, pixel.a});
        }
    }
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Add(Drawable& drawable) {
    // One that comes back is drawn from the main list again, so its lingering entry must go or it
    // would be drawn twice. Destroyed and expired entries are dropped on the same pass.
    std::erase_if(lingerers, [&](const Lingerer& each) {
        return !each.drawable || each.drawable == &drawable || each.until <= Time::time();
    });
    drawable.listIndex = drawables.size();
    drawables.push_back(&drawable);
}

// The last drawable takes the freed place, which costs the same however long the list is but
// changes its order. It must be in the list, as its listIndex is trusted. For the last one itself
// the first two lines change nothing.
void Renderer::Remove(Drawable& drawable) {
    drawables[drawable.listIndex] = drawables.back();
    drawables.back()->listIndex = drawable.listIndex;
    drawables.pop_back();
}

void Renderer::Linger(Drawable& drawable, float seconds) {
    lingerers.push_back({drawable, Time::time() + seconds});
}

void Renderer::Count(int triangles, bool intoShadowMap) {
    ++counts_.drawCalls;
    counts_.triangles += triangles;
    if (!intoShadowMap) return;
    ++counts_.shadowCalls;
    counts_.shadowTriangles += triangles;
}

bool Renderer::hasNewWorkLeft() const {
    return painter_ && painter_->hasLeftOutNewWork;
}

bool Renderer::HasTimeForNewWork(bool isLarge) {
    return !painter_ || painter_->MayBringNew(isLarge ? Painter::NewWork::Large : Painter::NewWork::Small);
}

Painter& Renderer::painter() {
    if (!painter_) painter_ = std::make_unique<Painter>();
    return *painter_;
}

void Renderer::Draw() {
    DrawFrame(0, !painter().isSoftware());
}

Bitmap Renderer::Capture() {
    hasBuiltScene = false;  // A picture asked for shows at least what a player would see in the next frame.
    const glm::ivec2 size = Screen::Get().size();
    const GLuint output = painter().capture.Prepare(size, 0);
    DrawFrame(output, true);
    Bitmap bitmap = ReadPixels(output, size);
    // Every fourth byte is an alpha. Blending leaves arbitrary values there, and the picture of a
    // whole frame must be opaque.
    for (size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += 4) bitmap.bytes[alpha] = UINT8_MAX;
    return bitmap;
}

Bitmap Renderer::Capture(const Camera& camera, glm::ivec2 size) {
    // Both limits may still stand from the last hidden frame, and this path does not go through
    // DrawFrame, which would set them anew.
    painter().newWorkDeadline.reset();  // A picture asked for is wanted whole.
    painter().paintsOnlyNew = false;
    const GLuint output = painter().capture.Prepare(size, 0);
    const GLuint scene = painter().scene.Prepare(size, kSamples);
    glBindFramebuffer(GL_FRAMEBUFFER, scene);
    ClearColor(kClear);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCamera(camera, scene, {0, 0, size});
    // Pixels cannot be read straight from a multisampled framebuffer, so the samples are first
    // resolved into a plain one.
    gl::Blit(scene, size, output, size);
    Bitmap bitmap = ReadPixels(output, size);
    UndoPremultiplication(bitmap);
    return bitmap;
}

void Renderer::DrawFrame(unsigned output, bool multisampled) {
    counts_ = {};
    lastDrawnFrame = Time::frameCount();
    painter().BeginFrame();
    painter().paintsOnlyNew = isSceneHidden;
    // A scene built in this frame wins over the time limit. Otherwise the limit runs from the
    // start of the frame: if 12 ms passed before drawing, 18 of the 30 are left.
    if (bringsNothingNew()) {
        painter().BringNothingNew();
    } else if (isSceneHidden) {
        painter().newWorkDeadline = frameBegan.value_or(std::chrono::steady_clock::now()) + kNewWorkPerHiddenFrame;
    }
    const glm::ivec2 size = Screen::Get().size();
    // At least one pixel each way, however small the scale. A window of 1280 by 720 at a scale of
    // 0.75 gives 960 by 540.
    const glm::ivec2 sceneSize = glm::max(glm::round(Vec2(size) * Screen::Get().renderScale()), 1.0F);
    // With no cameras there is only black to clear, and at equal size without multisampling a
    // target in between would gain nothing.
    if (cameras.empty() || (!multisampled && sceneSize == size)) {
        DrawCameras(output, size);
    } else {
        const GLuint scene = painter().scene.Prepare(sceneSize, multisampled ? kSamples : 0);
        DrawCameras(scene, sceneSize);
        StretchToOutput(scene, sceneSize, multisampled, output, size);
    }

    // The cameras leave other targets and state behind, so all that the overlay is promised is set
    // again here.
    glBindFramebuffer(GL_FRAMEBUFFER, output);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (overlay) overlay();
    glDisable(GL_SCISSOR_TEST);
}

// The driver builds its own shaders for the first stretch. Behind a loading screen nothing of it shows, so that can
// wait for a frame with the time.
void Renderer::StretchToOutput(unsigned scene, glm::ivec2 sceneSize, bool multisampled, unsigned output,
                               glm::ivec2 size) {
    if (!hasStretched && !painter().MayBringNew(Painter::NewWork::Large)) return;
    hasStretched = true;
    if (multisampled) {
        const GLuint resolved = painter().resolved.Prepare(sceneSize, 0);
        // A multisampled blit cannot change the size, so resolving and stretching take two steps.
        gl::Blit(scene, sceneSize, resolved, sceneSize);
        scene = resolved;
    }
    gl::Blit(scene, sceneSize, output, size);
}

void Renderer::DrawCameras(unsigned target, glm::ivec2 size) {
    camerasByDepth.clear();
    for (Camera* camera : cameras) {
        // Inserting after those of equal depth keeps cameras of the same depth in the order of the
        // cameras list, so the later one draws on top.
        camerasByDepth.insert(std::ranges::upper_bound(camerasByDepth, camera->depth, {}, &Camera::depth), camera);
    }
    // Nothing shows of the cameras before one that fills the whole screen.
    auto first = camerasByDepth.begin();
    for (auto each = first; each != camerasByDepth.end(); ++each) {
        if ((*each)->viewport == Rect{0, 0, 1, 1}) first = each;
    }

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    ClearColor(kBlack);
    for (const Camera* camera : std::span(first, camerasByDepth.end())) {
        const glm::ivec4 viewport = PixelViewport(camera->viewport, size);
        if (viewport[2] <= 0 || viewport[3] <= 0) continue;
        // glClear heeds the scissor but not the viewport. Without the scissor, a small camera
        // would wipe the pictures of those drawn before it.
        glScissor(viewport[0], viewport[1], viewport[2], viewport[3]);
        if (viewport != glm::ivec4(0, 0, size)) glEnable(GL_SCISSOR_TEST);
        ClearColor(camera->backgroundColor);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        DrawCamera(*camera, target, viewport);
    }
}

void Renderer::DrawCamera(const Camera& camera, unsigned target, glm::ivec4 viewport) {
    const View view = camera.ViewFor(Vec2(viewport[2], viewport[3]));
    const Sphere shadowSphere = ShadowSphereFor(view);
    FrameValues frame(view, settings, lights, static_cast<float>(Time::time()));
    if (shadowSphere.radius > 0) frame.AimShadows(shadowSphere);

    DrawList& list = painter().list;
    list.Begin(view, shadowSphere, frame.Daylight());
    for (Drawable* drawable : drawables) drawable->Draw(list);
    // Entries are only removed when something signs in, so expired or destroyed ones can still be
    // here and are passed over.
    for (const auto& [drawable, until] : lingerers) {
        if (drawable && Time::time() < until) drawable->Draw(list);
    }
    painter().Paint(frame, target, viewport);
}

// Picks the visible area that is nearest when measured in its own radii. One of radius 100 at
// distance 500 counts as 5 and beats one of radius 20 at distance 120, which counts as 6. At 8 or
// more none qualifies, and the default sphere goes back; the caller aims shadows only when the
// radius is above 0.
Sphere Renderer::ShadowSphereFor(const View& view) const {
    Sphere largest;
    float nearestInRadii = kShadowRangeInRadii;
    for (const ShadowArea* area : shadowAreas) {
        const Sphere sphere = area->sphere();
        const float rangeInRadii = distance(sphere.center, view.eye) / sphere.radius;
        if (rangeInRadii < nearestInRadii && view.Sees(sphere)) {
            largest = sphere;
            nearestInRadii = rangeInRadii;
        }
    }
    return largest;
}

}  // namespace vantoria
