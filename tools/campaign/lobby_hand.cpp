/*
 * Turns button names and list labels into driver commands and touches, and runs frames after them
 * so that the interface can react. The waiting methods work by polling: they look, clear away an
 * interruption if there is one, and look again, up to a fixed number of looks. Everything sent to
 * the driver passes through Do, which turns a refusal into an Error, so callers check no results.
 */
#include "campaign/lobby_hand.h"

#include "drive/buttons.h"
#include "drive/driver.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_system.h"
#include "foundation/game_manager.h"

namespace vantoria::campaign {
namespace {

constexpr int kFramesPerLook = 12;
// With no interruptions, 150 looks of 12 frames make a wait of 1800 frames.
constexpr int kMostLooks = 150;
constexpr int kSwipesEachWay = 8;
constexpr int kMovesPerSwipe = 6;

// None of these pays anything: an offer to watch an advertisement is turned down.
constexpr const char* kDismissals[] = {"Tutorial.Next", "UiCharacterDialogue.OnClickSkip", "UiResult.CancelAd",
                                       "btn_review_later", "btn_ad_close"};

std::vector<VisibleButton> TappableButtons(std::string_view name) {
    std::vector<VisibleButton> buttons = VisibleButtons();
    std::erase_if(buttons, [name](const VisibleButton& button) { return button.name != name || !button.enabled(); });
    return buttons;
}

}  // namespace

void LobbyHand::Do(const std::string& command) {
    const Json answer = driver.Execute(command);
    if (!answer["ok"].AsBool()) throw Error("{}: {}", command, answer["error"].AsString());
}

bool LobbyHand::CanTap(std::string_view what) const {
    const auto button = drive::FindButton(what);
    return button && button->enabled();
}

void LobbyHand::Tap(const std::string& what) {
    for (int looks = 0; looks < kMostLooks && !CanTap(what); ++looks) {
        if (!DismissInterruption()) driver.RunFrames(kFramesPerLook);
    }
    // Sent even when the looks ran out, so that the driver's own refusal becomes the Error.
    Do("tap " + what);
    driver.RunFrames(kFramesPerLook);
}

void LobbyHand::TapRow(std::string_view row, std::string_view label) {
    for (int looks = 0; looks < kMostLooks && TappableButtons(row).empty(); ++looks) {
        if (!DismissInterruption()) driver.RunFrames(kFramesPerLook);
    }
    // The first eight swipes drag the last row to the place of the first. Later ones drag the
    // other way, because the wanted row may lie before the point where the list opened.
    for (int swipes = 0; swipes <= 2 * kSwipesEachWay; ++swipes) {
        const std::vector<VisibleButton> rows = TappableButtons(row);
        const auto wanted = std::ranges::find(rows, label, &VisibleButton::label);
        if (wanted != rows.end()) return TapAt(wanted->tapPoint);
        // Without rows there are no points to swipe between, and front() on an empty vector would
        // be undefined.
        if (rows.empty()) break;
        const Vec2 first = rows.front().tapPoint, last = rows.back().tapPoint;
        swipes < kSwipesEachWay ? Swipe(last, first) : Swipe(first, last);
    }
    throw Error("there is no {} \"{}\"", row, label);
}

bool LobbyHand::TapAny(std::string_view name) {
    const std::vector<VisibleButton> buttons = TappableButtons(name);
    if (!buttons.empty()) TapAt(buttons.front().tapPoint);
    return !buttons.empty();
}

void LobbyHand::GoToFirstScreen() {
    for (int looks = 0; looks < kMostLooks; ++looks) {
        driver.RunFrames(kFramesPerLook);
        // After a dismissal the loop looks afresh, so "back" is not sent on the strength of a
        // screen that has just changed. Outside the lobby scene it only waits.
        if (World::Get().sceneName() != kLobbyScene || DismissInterruption()) continue;
        if (CanTap("LobbyManager.OnClick_scenario")) return;
        Do("back");
    }
    throw Error("the lobby's first screen did not come");
}

bool LobbyHand::DismissInterruption() {
    const auto found = std::ranges::find_if(kDismissals, [this](const char* what) { return CanTap(what); });
    if (found == std::end(kDismissals)) return false;
    // The button is sure to be found: CanTap has just seen it, and no frame has run since.
    TapAt(drive::FindButton(*found)->tapPoint);
    return true;
}

// Not so soon after the last tap in that place that the game would take it for the second tap of a double tap.
void LobbyHand::TapAt(Vec2 point) {
    while (UiSystem::Get().pointers().IgnoresTapAt(point)) driver.RunFrames(1);
    Touch("down", point);
    Touch("up", point);
    driver.RunFrames(kFramesPerLook);
}

// The finger rests before it lifts, so that the list does not coast.
void LobbyHand::Swipe(Vec2 from, Vec2 to) {
    Touch("down", from);
    for (int move = 1; move <= kMovesPerSwipe; ++move) {
        // The steps go from 1/6 to 6/6, so a swipe from y 600 to y 300 passes 550, 500 and so on,
        // and ends exactly on 300. The cast keeps the division from being done in integers.
        Touch("move", glm::mix(from, to, static_cast<float>(move) / kMovesPerSwipe));
    }
    driver.RunFrames(kFramesPerLook);
    Touch("up", to);
    driver.RunFrames(2 * kFramesPerLook);
}

void LobbyHand::Touch(std::string_view phase, Vec2 point) {
    Do(fmt::format("touch 0 {} {} {}", phase, RoundToInt(point.x), RoundToInt(point.y)));
    // One frame per phase keeps the press and the release of a tap in different frames.
    driver.RunFrames(1);
}

}  // namespace vantoria::campaign
