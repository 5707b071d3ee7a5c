#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/device/device.h"
#include "engine/device/window.h"

namespace vantoria {

class Registry;
struct Bitmap;

struct EngineOptions {
    DeviceProfile device;
    std::vector<std::filesystem::path> assetFolders;
    glm::ivec2 size{1280, 720};
    uint64_t seed = 1;
    bool hasSound = false;
    // Seconds since 1970 at which a clock that follows the frames starts; the real clock when absent.
    std::optional<int64_t> virtualClockStart;
    std::function<void(Registry&)> registerComponents;
};

// Owns every system and runs them through the frame. It needs no display until a window is opened.
class Engine : public System<Engine> {
public:
    enum class Drawing { Off, On };

    explicit Engine(const EngineOptions& options);
    ~Engine();

    void OpenWindow(Window::Kind kind, const std::string& title = "");
    void RunFrame(float realSeconds, Drawing drawing = Drawing::Off);
    // Draws the world as it stands, without moving it on. Opens an offscreen window when there is none.
    void Draw();
    // The same, multisampled and into a picture.
    Bitmap Capture();

private:
    void RunSteps();
    void PrepareToDraw();

    struct Systems;
    std::unique_ptr<Systems> systems;
};

}  // namespace vantoria
