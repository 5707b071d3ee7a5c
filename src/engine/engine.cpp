/*
 * Builds the engine's systems, runs them in a fixed order each frame and takes them down again.
 * RunFrame switches scenes, gathers input and web answers, runs the game's code and physics, draws
 * if asked, and only then destroys objects and saves preferences. Drawing opens an offscreen
 * window when none exists, so a run that never draws needs no display.
 */
#include "engine/engine.h"

#include "engine/assets/asset_failure.h"
#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "engine/assets/templates.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/device/clock.h"
#include "engine/device/desktop/stand_ins.h"
#include "engine/device/heap.h"
#include "engine/device/input.h"
#include "engine/device/preferences.h"
#include "engine/device/screen.h"
#include "engine/device/services/device_services.h"
#include "engine/device/web.h"
#include "engine/physics/physics.h"
#include "engine/render/models.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"

namespace vantoria {

// Under a virtual clock the frames run flat out, but for when a web request has to keep up with them.
constexpr float kVirtualFrameSeconds = 1.0F / 60;

// In the order in which they start; they end in reverse, once every object is gone.
struct Engine::Systems : Tracked {
    // Members start in the order of their declaration below, whatever this list says. Device comes
    // first because the preferences, the clock and the localization read from it.
    explicit Systems(const EngineOptions& options)
        : device(options.device),
          clock(device.dataFolder, options.virtualClockStart),
          web(options.virtualClockStart ? kVirtualFrameSeconds : 0),
          screen(options.size),
          assets(options.assetFolders),
          hasSound(options.hasSound) {
        // Subscribed in the body, when audio, declared much later, already exists.
        device.onBackground.Subscribe(*this, [this](bool isLeaving) { audio.SetInBackground(isLeaving); });
    }

    Device device;
    Preferences preferences{device.dataFolder};
    Clock clock;
    StandIns standIns;
    DeviceServices services;
    Web web;
    Screen screen;
    Input input;
    // Declared before the renderer and the UI, so the context is still there while they are
    // destroyed.
    std::optional<Window> window;
    Assets assets;
    AssetFailure assetFailure;
    Localization localization{device.language};
    Renderer renderer;
    UiSystem ui;
    Registry registry;
    Physics physics;
    Audio audio{AudioOutput::Silent};
    Tweens tweens;
    World world;
    Templates templates;
    bool hasSound;
};

// The time and the game's random numbers are shared state that outlives an engine, so both are set
// anew before any system starts. Components are registered last, once the registry exists.
Engine::Engine(const EngineOptions& options) {
    KeepHeapSmall();
    Time::Reset();
    Random::game().Seed(options.seed);
    systems = std::make_unique<Systems>(options);
    systems->templates.AddImporter(".glb", ImportModel);
    if (options.registerComponents) options.registerComponents(systems->registry);
}

Engine::~Engine() {
    // Objects may still use any system as they go, so they go first. The cache follows by hand:
    // assets are declared before the renderer and would otherwise outlast it.
    systems->world.DestroyAll();
    systems->assets.ClearCache();
}

void Engine::OpenWindow(Window::Kind kind, const std::string& title) {
    // Destroys a window that is already open, with its context, before making the new one.
    systems->window.emplace(kind, title);
    // Only now, or the sound system's own complaints would bury the line that says there is no display.
    if (systems->hasSound) systems->audio.SetOutput(AudioOutput::Speakers);
}

void Engine::RunFrame(float realSeconds, Drawing drawing) {
    Systems& s = *systems;
    Time::BeginFrame(realSeconds);
    s.renderer.BeginFrame();
    // Noted before the switch, since a scene that was loading and no longer is has just been
    // built.
    const bool wasLoading = s.world.isLoadingScene();
    s.world.SwitchSceneIfDue();
    if (wasLoading) ReturnFreedMemory();
    if (wasLoading && !s.world.isLoadingScene()) s.renderer.NoteSceneBuilt();
    BackHeapWithLargePages();

    s.input.BeginFrame();
    s.ui.HandleInput();
    s.standIns.Answer();
    // Comes before the updates, so game code sees an answer in the frame that delivers it.
    s.web.Poll();

    s.world.RunStarts();
    RunSteps();
    s.world.RunUpdates();
    s.world.routines().ResumeAfterUpdate();
    s.tweens.Update();
    s.world.RunAnimations();

    s.world.RunLateUpdates();
    s.audio.Update(Time::unscaledDeltaTime());

    if (drawing == Drawing::On) Draw();

    s.world.routines().ResumeAtEndOfFrame();
    // Objects doomed during the frame last until here, after drawing and the end-of-frame
    // routines.
    s.world.DestroyDoomed();
    s.preferences.Commit();
    // Last, so that a noted failure does not cut the frame short or keep the preferences from
    // being committed.
    s.assetFailure.ThrowIfNoted();
}

void Engine::RunSteps() {
    Systems& s = *systems;
    // A frame may hold no step or several, as BeginStep decides.
    while (Time::BeginStep()) {
        s.world.RunStepHooks();
        s.physics.Step(Time::stepLength());
        s.world.routines().ResumeAfterStep();
        Time::EndStep();
    }
}

void Engine::PrepareToDraw() {
    // Goes through OpenWindow, so with hasSound set even an offscreen window turns the speakers
    // on.
    if (!systems->window) OpenWindow(Window::Kind::Offscreen);
    systems->window->FitToScreen();
}

void Engine::Draw() {
    PrepareToDraw();
    systems->renderer.Draw();
}

Bitmap Engine::Capture() {
    PrepareToDraw();
    return systems->renderer.Capture();
}

}  // namespace vantoria
