/*
 * Opens an SDL window, or an offscreen surface, with an OpenGL ES 3.0 context, and translates
 * SDL's events for the engine. The constructor starts the video driver, sets the context's
 * attributes, creates the surface and then the context, in that order, because each step builds on
 * the one before. PumpEvents first brings SDL in line with what Input and Screen ask for, then
 * passes the waiting events through Handle. Positions leave here in Screen's units, counted from
 * the bottom left.
 */
#include "engine/device/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"

namespace vantoria {
namespace {

// The left mouse button is reported as a touch under this id, next to the ids of real fingers.
constexpr int kMouseFinger = -1;
constexpr glm::ivec2 kSmallestSize{480, 270};

// Each successful start of the video subsystem is counted by SDL and needs one SDL_QuitSubSystem:
// here when the driver is turned down, otherwise in Close.
void StartVideo(Window::Kind kind) {
    // Whoever sets this variable gets the driver they named for a visible window, even one that
    // shows nothing, so both display checks are skipped.
    const bool wasChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    // Without any of these no display can be reached, and asking for one would add the libraries' own complaints.
    const bool mayHaveDisplay =
        std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("XDG_RUNTIME_DIR");
    if (kind == Window::Kind::Visible && !wasChosen && !mayHaveDisplay) {
        throw Error("there is no display to open a window on");
    }
    const char* drivers = kind == Window::Kind::Offscreen ? "offscreen" : nullptr;
    // The override outranks the environment variable, so an offscreen window stays offscreen
    // whatever SDL_VIDEODRIVER says.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, drivers ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    // Otherwise a finger would arrive twice, through HandleFinger and again as a mouse through
    // HandleMouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front then counts as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would turn SIGINT and SIGTERM into SDL_QUIT events, which have no effect until somebody
    // pumps events.
    if (kind == Window::Kind::Offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("there is no display: {}", SDL_GetError());

    // With no display SDL falls back on a driver that shows nothing, and the game would seem to hang.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (kind == Window::Kind::Visible && !wasChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("there is no display to open a window on");
    }
}

// SDL reads these when it creates the window and the context, so they must be set before
// CreateSurface. The sizes are minimums.
void AskForOpenGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// Null when there is no accelerometer or it cannot be opened; the window works without one.
SDL_Sensor* OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
    }
    return nullptr;
}

// Folds keys that the game treats alike into one name: either Shift, both Enter keys, and a
// phone's Back button, which counts as Escape.
std::string KeyName(SDL_Scancode code) {
    if (code == SDL_SCANCODE_LSHIFT || code == SDL_SCANCODE_RSHIFT) return "Shift";
    if (code == SDL_SCANCODE_KP_ENTER) return "Return";
    return SDL_GetScancodeName(code == SDL_SCANCODE_AC_BACK ? SDL_SCANCODE_ESCAPE : code);
}

// From a share of the window, counted from its top left.
Vec2 ToScreen(Vec2 share) {
    // SDL counts downwards and Screen upwards, so y is flipped: a share of (0.25, 0.1) on a screen
    // of 1280 x 720 becomes (320, 648).
    return Vec2{share.x, 1 - share.y} * Screen::Get().size();
}

// Where a window may go on the display that it opens on.
glm::ivec2 RoomOnTheDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        // Unknown room counts as unlimited, so that FitWindow leaves the wanted size alone.
        return {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    }
    return {usable.w, usable.h};
}

// The drivers that a context brings in stay for the life of the process: the next window needs them again, and a leak
// check at the end can then name the library that the leaks lie in.
void KeepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (library->dlpi_name && *library->dlpi_name) {
                // RTLD_NOLOAD loads nothing new and only adds the flag to a library that is
                // already there. The main program has an empty name and is passed over.
                dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

}  // namespace

// Scales both sides by the tighter ratio, and never up: 2560 x 1440 in a room of 1280 x 1000 is
// halved to 1280 x 720.
glm::ivec2 FitWindow(glm::ivec2 wanted, glm::ivec2 room) {
    // A room smaller than the smallest window lowers that minimum, so the window still fits and
    // the clamp's bounds stay in order.
    const glm::ivec2 smallest = glm::min(kSmallestSize, room);
    // Keeps the divisions below away from zero.
    wanted = glm::max(wanted, 1);
    const double scale =
        std::min({1.0, static_cast<double>(room.x) / wanted.x, static_cast<double>(room.y) / wanted.y});
    const glm::ivec2 fitted(static_cast<int>(wanted.x * scale), static_cast<int>(wanted.y * scale));
    // A shape as odd as 8000 x 200 would leave a strip; it gets the smallest height instead.
    return glm::clamp(fitted, smallest, glm::max(room, smallest));
}

Window::Window(Kind kind, const std::string& title) : kind(kind) {
    StartVideo(kind);
    AskForOpenGlEs3();
    CreateSurface(title);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        // Copied before Close, whose own SDL calls may replace the message. Close is called by
        // hand because a constructor that throws does not run the destructor.
        const std::string cause = SDL_GetError();
        Close();
        throw Error("this machine offers no OpenGL ES 3.0: {}", cause);
    }
    KeepLoadedLibraries();
    // An offscreen window follows Screen's size instead of setting it, and has no use for a
    // display's refresh rate or a sensor.
    if (!isVisible()) return;

    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    accelerometer = OpenAccelerometer();
    if (SDL_DisplayMode display; SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &display) == 0) {
        Screen::Get().SetNativeResolution({display.w, display.h});
    }
    // The window may have come out smaller than asked, or with more pixels than units, so Screen
    // learns the real size.
    ReadSize();
}

Window::~Window() {
    Close();
}

void Window::CreateSurface(const std::string& title) {
    const Uint32 flags = SDL_WINDOW_OPENGL | (isVisible() ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    const glm::ivec2 wanted(Screen::Get().width(), Screen::Get().height());
    const glm::ivec2 size = isVisible() ? FitWindow(wanted, RoomOnTheDisplay()) : wanted;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
}

// Also cleans up a half-built window, hence the null checks. The context goes before the window it
// was made with.
void Window::Close() {
    if (accelerometer) SDL_SensorClose(accelerometer);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// An offscreen surface cannot be resized, so the context moves to a new one.
void Window::FitToScreen() {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    if (isVisible() || Vec2(size) == Screen::Get().size()) return;
    SDL_Window* old = window;
    // Overwrites window, so the old one is kept aside until the context has moved. Textures and
    // buffers belong to the context and survive the change.
    CreateSurface("");
    const bool hasMoved = window && SDL_GL_MakeCurrent(window, context) == 0;
    SDL_DestroyWindow(old);
    if (!hasMoved) throw Error("cannot resize the picture: {}", SDL_GetError());
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

// Asks for pixels, not window units: on a dense display a window of 1280 x 720 may hold 2560 x
// 1440 pixels.
void Window::ReadSize() {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    Screen::Get().Resize(size);
}

void Window::PumpEvents() {
    ApplyWishes();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

// Compares each wish with SDL's present state, so SDL is called only when something changes.
void Window::ApplyWishes() {
    if (const bool wanted = Input::Get().wantsText; wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    if (const bool wanted = !Screen::Get().neverSleeps; wanted != (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
        wanted ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    }
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Device::Get().Quit();
        case SDL_APP_WILLENTERBACKGROUND: return Device::Get().SetInBackground(true);
        case SDL_APP_DIDENTERFOREGROUND: return Device::Get().SetInBackground(false);
        case SDL_WINDOWEVENT: return HandleWindow(event);
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: return HandleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event);
        case SDL_TEXTINPUT: return Input::Get().ReportText(event.text.text);
        case SDL_TEXTEDITING: return Input::Get().ReportComposition(event.edit.text);
        case SDL_SENSORUPDATE: {
            // The sensor measures the push against gravity, along the axes of a phone held upright.
            const float* push = event.sensor.data;
            // Upright and at rest, the sensor reads about 9.8 along its y axis, which becomes (1,
            // 0, 0). Flat on its back it reads the same along z, which becomes (0, 0, -1).
            return Input::Get().ReportAcceleration(Vec3{push[1], -push[0], -push[2]} / SDL_STANDARD_GRAVITY);
        }
        default: return;
    }
}

void Window::HandleWindow(const SDL_Event& event) {
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ReadSize();
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Device::Get().SetInBackground(false);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Keys let go while another window has the focus are not reported here and would seem held
        // for ever.
        Input::Get().ReleaseAll();
        Device::Get().SetInBackground(true);
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    glm::ivec2 size, point;
    SDL_GetWindowSize(window, &size.x, &size.y);
    // Serves the wheel, whose position is not taken from its event. Motion and button events
    // replace it with their own point, since the mouse may have moved on while they waited in the
    // queue.
    SDL_GetMouseState(&point.x, &point.y);
    if (event.type == SDL_MOUSEMOTION) point = {event.motion.x, event.motion.y};
    const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    if (isButton) point = {event.button.x, event.button.y};
    // Mouse points come in window units, so they are divided by the window's size and not by its
    // pixels.
    const Vec2 position = ToScreen(Vec2(point) / Vec2(size));

    Input& input = Input::Get();
    input.ReportMouse(position, event.type == SDL_MOUSEWHEEL ? event.wheel.preciseY : 0);
    // Sent with the button up as well, so Input can get a Moved that no Began came before.
    if (event.type == SDL_MOUSEMOTION) input.ReportTouch(kMouseFinger, TouchPhase::Moved, position);
    if (isButton && event.button.button == SDL_BUTTON_LEFT) {
        input.ReportTouch(kMouseFinger, event.button.state ? TouchPhase::Began : TouchPhase::Ended, position);
    }
}

void Window::HandleFinger(const SDL_Event& event) {
    TouchPhase phase = TouchPhase::Moved;
    if (event.type == SDL_FINGERDOWN) phase = TouchPhase::Began;
    if (event.type == SDL_FINGERUP) phase = TouchPhase::Ended;
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL gives fingers as shares of the window already, so no division is needed.
    Input::Get().ReportTouch(static_cast<int>(finger.fingerId), phase, ToScreen({finger.x, finger.y}));
}

void Window::HandleKey(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    const bool isDown = event.type == SDL_KEYDOWN;
    const bool asksForFullScreen = key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT));
    // Only the press of a full-screen key is held back; its release still reaches Input.
    if (!isDown || !asksForFullScreen) return Input::Get().ReportKey(KeyName(key.scancode), isDown);
    // Holding the key down would otherwise flip the window back and forth.
    if (event.key.repeat) return;
    const bool isFullScreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window, isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace vantoria
