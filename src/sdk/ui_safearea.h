#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace vantoria {
class Canvas;
class RectTransform;
}  // namespace vantoria

namespace vantoria::Kelvro {

// Stretches a canvas's reference resolution to the screen's shape, and keeps a panel within the share of the screen
// that the device calls safe. What it works out holds for the whole process.
class UISafearea : public Component {
public:
    Ref<Canvas> _canvasScaler;  // The scene's first when not set.
    Ref<RectTransform> _panel;
    std::vector<Ref<RectTransform>> _bg;  // These grow back out to the screen's edges.

    static void Describe(Type<UISafearea>& type);

    void setScaleCanvas();
    static Vec2 defaultReferenceResolution() { return _defaultResolution; }
    // Zero while the scene has no canvas.
    static Vec2 scaledResolution();
    static Vec2 shiftValue();
    static Vec2 screenScale();
    static void SetScreenScale(Vec2 scale) { _screenScale = scale; }
    // The safe share of the screen's width and height, as the device words it.
    static std::string_view getScreenScale() { return "1.0|1.0"; }
    static Vec2 getScreenScaleVector();

private:
    void OnCreate() override { setScaleCanvas(); }
    void OnUpdate() override;

    static inline Vec2 _defaultResolution{0}, _scaledResolution{0}, _lastResolution{0}, _screenScale{0};
    static inline std::optional<Vec2> _shiftValue;
};

}  // namespace vantoria::Kelvro
