#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/system.h"

struct SDL_Window;
union SDL_Event;
struct _SDL_Sensor;

namespace vantoria {

// The size of a window asked for as wanted on a display with that much room: all of it when it fits, else made smaller
// with its shape kept, but never smaller than a window of the game can be.
glm::ivec2 FitWindow(glm::ivec2 wanted, glm::ivec2 room);

// A window with a current OpenGL ES 3.0 context, or such a context with nothing to see. It exists only once something
// is to be drawn: see Engine::OpenWindow.
class Window : public System<Window> {
public:
    enum class Kind { Visible, Offscreen };

    // Takes its size from Screen. Throws an Error when there is no display or no OpenGL ES 3.0.
    Window(Kind kind, const std::string& title);
    ~Window();

    bool isVisible() const { return kind == Kind::Visible; }
    // Passes the system's events on to Input, Screen and Device.
    void PumpEvents();
    // Makes an offscreen window as large as Screen says.
    void FitToScreen();
    void Present();

private:
    void CreateSurface(const std::string& title);
    void Close();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void ApplyWishes();
    void ReadSize();

    Kind kind;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    _SDL_Sensor* accelerometer = nullptr;
};

}  // namespace vantoria
