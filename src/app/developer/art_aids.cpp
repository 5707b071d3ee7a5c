/*
 * Two aids for making the game's art and routes. IconMaker renders templates through the main
 * camera into picture files, and AStarPoint draws a sphere of lines around itself for developers.
 */
#include "app/developer/art_aids.h"

#include "data/actor.h"
#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/type.h"

namespace vantoria {
namespace {

// Needs a main camera, since the result is dereferenced without a test.
Bitmap Photograph(const Object& original, int resolution) {
    const Camera& camera = *Camera::Main();
    Object& subject = original.Instantiate(Pose{});
    Bitmap picture = Renderer::Get().Capture(camera, glm::ivec2(resolution));
    // Switched off first, so that it stays out of the next picture whenever its destruction takes
    // effect.
    subject.SetActive(false);
    subject.Destroy();
    return picture;
}

}  // namespace

void IconMaker::Describe(Type<IconMaker>& type) {
    type.Field("resolution", &IconMaker::resolution);
    type.Field("path", &IconMaker::path);
    type.Action("MakeIcons", &IconMaker::MakeIcons);
}

void IconMaker::MakeIcons() {
    // Started without a window, the capture would have nothing to render with, so a hidden one is
    // opened.
    if (!Window::exists()) Engine::Get().OpenWindow(Window::Kind::Offscreen);
    for (const std::string& each : Templates::Get().List(path)) {
        const Object& original = Templates::Get().Load(each);
        // The folder may hold other templates too; only those with an Actor at their root get a
        // picture.
        if (!original.Get<Actor>()) continue;
        std::filesystem::path file = Assets::Get().Locate(fmt::format("templates/{}.json", each)).value();
        Photograph(original, resolution).SavePng(file.replace_extension(".png"));
    }
}

void AStarPoint::OnStart() {
    constexpr float kRadius = 5;
    constexpr int kSides = 24;
    if (!Device::Get().isDeveloper) return;
    const Object& sphere = Templates::Get().Load("Developer/WireSphere").Instantiate(&object());
    for (LineRenderer* ring : sphere.GetAllInChildren<LineRenderer>()) {
        // Runs to 24 inclusive. The corners lie 15 degrees apart, and the 25th, at 360 degrees,
        // falls on the first and closes the ring.
        for (int corner = 0; corner <= kSides; ++corner) {
            ring->SetPosition(corner, Euler(0, 360.0F / kSides * static_cast<float>(corner), 0) * kForward * kRadius);
        }
    }
}

}  // namespace vantoria
