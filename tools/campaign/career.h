#pragma once

#include <string>

#include "campaign/lobby_hand.h"
#include "campaign/shopper.h"
#include "drive/driver.h"

namespace vantoria::campaign {

// How one battle went.
struct Outcome {
    bool isClear = false;
    float seconds = 0;
    float hitPointShare = 0;
    int score = 0;
    int kitsUsed = 0;
    int stars = 0;
};

// What it took to get past one stage.
struct StageReport {
    int stageIdx = 0;
    bool isHandMade = false;
    int tries = 0;
    int replays = 0;  // Of earlier stages, for gold.
    Outcome last;
    std::string plane;
    int gunLevel = 0;
    int level = 0;
    int gold = 0;
};

// One player's way through the stages, from a first start.
class Career {
public:
    explicit Career(const LaunchOptions& options);

    // Shops and flies until the stage is won, or gives up after `mostTries`.
    StageReport Conquer(int stageIdx, int mostTries);

private:
    Outcome Play(int stageIdx, Shopper::Mood mood);

    drive::Driver driver;
    LobbyHand hand{driver};
    Shopper shopper{hand};
};

// That stage alone, with what a new player owns.
Outcome FlyStartingPlane(LaunchOptions options, int stageIdx);

}  // namespace vantoria::campaign
