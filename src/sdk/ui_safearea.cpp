/*
 * Fits a canvas to the screen's shape and insets a panel by the device's unsafe share. OnCreate
 * applies it once, and OnUpdate again whenever the screen's size differs from the last one seen.
 * The results are static and worked out on first use, with zero meaning not yet known.
 */
#include "sdk/ui_safearea.h"

#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "engine/device/screen.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace vantoria::Kelvro {
namespace {

constexpr Vec2 kUnset{0};

void Inset(RectTransform& rect, Vec2 by) {
    rect.margin.left += by.x;
    rect.margin.right += by.x;
    rect.margin.top += by.y;
    rect.margin.bottom += by.y;
}

float ShareOf(std::string_view text) {
    const float share = ParseFloat(text).value_or(0);
    // A share that is missing, unreadable or zero counts as the whole side, which also keeps
    // scaledResolution from dividing by zero.
    return share == 0 ? 1 : share;
}

}  // namespace

void UISafearea::Describe(Type<UISafearea>& type) {
    type.Field("_canvasScaler", &UISafearea::_canvasScaler);
    type.Field("_panel", &UISafearea::_panel);
    type.Field("_bg", &UISafearea::_bg);
}

void UISafearea::OnUpdate() {
    // The exchange stores the new size while the comparison uses the old one.
    if (std::exchange(_lastResolution, Screen::Get().size()) == Screen::Get().size()) return;
    // Cleared first, or scaledResolution would hand back the value for the former screen.
    _scaledResolution = kUnset;
    setScaleCanvas();
}

void UISafearea::setScaleCanvas() {
    if (!_canvasScaler) _canvasScaler = World::Get().FindFirst<Canvas>();
    if (!_canvasScaler) return;
    if (scaledResolution() != kUnset) _canvasScaler->referenceResolution = scaledResolution();

    const Vec2 shift = shiftValue();
    if (_panel) Inset(*_panel, shift);
    for (const Ref<RectTransform>& background : _bg) {
        if (background) Inset(*background, -shift);
    }
}

Vec2 UISafearea::scaledResolution() {
    const Canvas* canvas = _scaledResolution == kUnset ? World::Get().FindFirst<Canvas>() : nullptr;
    if (!canvas) return _scaledResolution;
    // Kept from before setScaleCanvas overwrites the canvas's own value, so that later changes
    // start from the design size and do not build on each other.
    if (_defaultResolution == kUnset) _defaultResolution = canvas->referenceResolution;

    const float growth = 1 / std::min(screenScale().x, screenScale().y);
    const float widening = Screen::Get().aspect() / (_defaultResolution.x / _defaultResolution.y);
    // Only one side grows. With full shares, 1080 by 1920 on a screen of aspect 0.45 gives a
    // widening of 0.8, so the height becomes 1920 / 0.8 = 2400.
    _scaledResolution = _defaultResolution * (widening < 1 ? Vec2{1, growth / widening} : Vec2{growth * widening, 1});
    return _scaledResolution;
}

Vec2 UISafearea::shiftValue() {
    // Half of the unsafe part goes to each side: a share of 0.9 on a width of 1000 gives 50.
    if (!_shiftValue) _shiftValue = (1.0F - screenScale()) * scaledResolution() / 2.0F;
    return *_shiftValue;
}

Vec2 UISafearea::screenScale() {
    if (_screenScale == kUnset) _screenScale = getScreenScaleVector();
    return _screenScale;
}

Vec2 UISafearea::getScreenScaleVector() {
    const auto shares = Split(getScreenScale(), '|');
    return shares.size() < 2 ? Vec2{1} : Vec2{ShareOf(shares[0]), ShareOf(shares[1])};
}

}  // namespace vantoria::Kelvro
