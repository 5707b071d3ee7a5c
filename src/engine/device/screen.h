#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace vantoria {

// The picture's size and pace. Points count in pixels from the bottom left.
class Screen : public System<Screen> {
public:
    explicit Screen(glm::ivec2 size) { Resize(size); }

    int width() const { return size_.x; }
    int height() const { return size_.y; }
    Vec2 size() const { return size_; }
    float aspect() const { return size().x / size().y; }
    // The part that no notch or rounded corner hides.
    Rect safeArea() const { return notchedArea.value_or(Rect{0, 0, size().x, size().y}); }
    void Resize(glm::ivec2 size) { size_ = glm::max(size, 1); }

    // The display's own resolution, whatever was asked for since.
    glm::ivec2 nativeResolution() const { return nativeResolution_.value_or(size_); }
    void SetNativeResolution(glm::ivec2 resolution) { nativeResolution_ = resolution; }
    // Asks for the 3D view at that share of the native resolution. The window and the interface stay as they are.
    void SetResolution(int width, int height);
    // A further factor on the 3D view's resolution.
    float qualityScale = 1;
    // The 3D view's size as a share of the window's, from both.
    float renderScale() const;

    int targetFrameRate = 60;
    bool neverSleeps = false;
    std::optional<Rect> notchedArea;

private:
    glm::ivec2 size_;
    std::optional<glm::ivec2> nativeResolution_;
    float resolutionScale = 1;
};

}  // namespace vantoria
