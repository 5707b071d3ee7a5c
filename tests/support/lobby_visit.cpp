/*
 * Brings a playthrough to the lobby with the first-start hurdles out of the way, and gives tests
 * short cuts for setting up possessions and inspecting the screen. It works through the driver's
 * commands but also changes the player's data directly.
 */
#include "support/lobby_visit.h"

#include "data/user.h"
#include "engine/device/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"
#include "foundation/game_manager.h"

namespace vantoria {
namespace {

constexpr std::string_view kArrive = "until scene 2_lobby 15; wait 0.3";

}  // namespace

LobbyVisit::LobbyVisit(std::string_view options) : Playthrough(options) {
    // On a fresh data folder the terms stand in the way, so the first try fails and they are
    // accepted. With an existing save the lobby comes up by itself.
    if (!Try("until scene 2_lobby 6")) Do("tap tgl_terms; tap tgl_privacy; tap btn_terms_start");
    Do(kArrive);
    // Marks these tutorials as finished, so that they do not start during a test.
    for (const char* tutorial : {"hangar", "time_attack"}) User::ins->AddEndTutorial({tutorial});
}

void LobbyVisit::ComeBack(std::string_view options) {
    Restart(options);
    Do(kArrive);
}

void LobbyVisit::Own(const std::string& id, int quantity) {
    // Changes the amount before saving and announcing it, so that the save and the screens both
    // see the new one.
    User::ins->GetRewardableS(id)->q = quantity;
    User::ins->SaveLocal();
    VantoriaEvent::MoneyChanged();
}

void LobbyVisit::Reenter() {
    World::Get().LoadScene(kLobbyScene);
    Do("wait 0.3");
}

std::string LobbyVisit::Blemishes() {
    Do("wait 0.3");
    std::string found;
    for (const VisibleText& text : VisibleTexts()) {
        // A brace left in the text means that a placeholder was never filled in.
        if (!text.fits || text.text.find('{') != std::string::npos) found += text.name + ": " + text.text + "\n";
    }
    const Vec2 screen = Screen::Get().size();
    for (const VisibleButton& button : VisibleButtons()) {
        // Looks at the left and right edges only.
        if (button.rect.x < 0 || button.rect.max().x > screen.x) found += button.name + " leaves the screen\n";
    }
    return found;
}

}  // namespace vantoria
