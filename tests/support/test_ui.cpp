/*
 * Finds buttons through the driver's lookup and presses them by reporting touches to the input
 * device, so a tap takes the same way through the UI as a real one. Shows and TextsThatDoNotFit
 * only read the visible texts and run no frames.
 */
#include "support/test_ui.h"

#include "drive/buttons.h"
#include "engine/device/input.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_system.h"
#include "support/test_engine.h"

namespace vantoria {

bool Tap(TestEngine& engine, std::string_view what) {
    const std::optional<VisibleButton> button = drive::FindButton(what);
    // A missing or disabled button ends the call before any frame has run.
    if (!button || !button->enabled()) return false;
    // As one who means it, not as the second tap of a double tap.
    while (UiSystem::Get().pointers().IgnoresTapAt(button->tapPoint)) engine.RunFrames(1);
    TapAt(engine, button->tapPoint);
    return true;
}

void TapAt(TestEngine& engine, Vec2 point) {
    // Both phases are reported before a frame runs; the two frames that follow let the UI handle
    // them.
    Input::Get().ReportTouch(0, TouchPhase::Began, point);
    Input::Get().ReportTouch(0, TouchPhase::Ended, point);
    engine.RunFrames(2);
}

bool Shows(std::string_view text) {
    return std::ranges::any_of(VisibleTexts(), [&](const VisibleText& shown) { return shown.text == text; });
}

std::vector<std::string> TextsThatDoNotFit() {
    std::vector<std::string> texts;
    for (const VisibleText& shown : VisibleTexts()) {
        if (!shown.fits) texts.push_back(shown.text);
    }
    return texts;
}

}  // namespace vantoria
