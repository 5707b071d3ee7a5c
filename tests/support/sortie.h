#pragma once

#include "support/playthrough.h"

namespace vantoria {

class Actor;
class Flight;
class Stage;

// A battle under the driver that owes nothing to the campaign: the stage is generated, or built from the text given
// here, at the strength of the first stage and with no story. It leaves for an empty lobby.
class Sortie {
public:
    explicit Sortie(int stageIdx, std::string_view stageData = "", std::string_view options = "");

    // A stage file for that index with a start, a battle zone, a star for clearing and these further members.
    static std::string StageText(int stageIdx, std::string_view members);

    // An asset for this test alone.
    void AddAsset(const std::string& path, std::string_view text) { WriteFile(assets.path() / path, text); }

    Json Do(std::string_view script) { return play.Do(script); }
    Json battle() { return play.Do("state")["battle"]; }
    // Until the player has the plane and the first step's caption is over.
    void TakeOff();
    // Gives "clear" or "fail", or the empty text when the result screen is not up within that time.
    std::string AwaitResult(float seconds);

    Stage& stage() const;
    Flight& player() const;
    // Keeps the player's plane from coming to harm.
    void Protect() const;
    std::vector<Actor*> living(std::string_view side) const;
    static void Kill(Actor& actor);

private:
    static std::string WithEmptyLobby(const TemporaryFolder& assets, std::string_view options);

    TemporaryFolder assets;

public:
    Playthrough play;
};

}  // namespace vantoria
