#pragma once

#include "support/playthrough.h"

namespace vantoria {

// A playthrough that begins on the lobby's first screen.
class LobbyVisit : public Playthrough {
public:
    explicit LobbyVisit(std::string_view options = "");

    void ComeBack(std::string_view options = "");
    // Sets what the player owns of a currency or a counter, and saves.
    void Own(const std::string& id, int quantity);
    // Enters the lobby anew, as after a battle.
    void Reenter();
    // Texts that are cut off or show a placeholder, and buttons that leave the screen; empty when all is well.
    std::string Blemishes();
};

}  // namespace vantoria
