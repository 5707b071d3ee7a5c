#pragma once

#include <deque>
#include <map>
#include <set>

#include "data/rewardable.h"
#include "drive/driver.h"
#include "engine/core/random.h"

namespace vantoria {
struct VisibleButton;
}

namespace vantoria::drive {

// Plays at random and with no regard for sense, to find what breaks the game. The same seed gives the same play.
class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed) : driver(driver), random(seed) {}

    // Throws an Error, with what led up to it, at a logged error, a negative balance or a screen that cannot be left.
    void Play(int actionCount);
    // Where it has been.
    Json Report() const;

private:
    void NotePlace();
    void Inspect();
    void NoteWhatTheSaveOwes();
    void FindTheWayHome();
    [[noreturn]] void Fail(std::string_view finding) const;

    // The habits, in monkey_habits.cpp.
    void Act();
    void TapButton();
    void TapButtonTwice();
    void TapTwoButtons();
    void TapAnywhere();
    void TapText();
    void Drag();
    void HoldOrLift();
    void PressKey();
    void TypeText();
    void Tilt();
    void PressBack();
    void Wait();
    void LeaveAndReturn();
    void Resize();
    void JumpClock();
    void BreakOrMendService();
    void RestartGame();
    void Fly();
    void StrikeSomething();
    void ChangeFortune();

    void Do(std::string command);
    void Note(std::string deed);
    void Touch(int finger, std::string_view phase, Vec2 point);
    void Tap(Vec2 point);
    void LetGo();
    Vec2 AnyPoint();
    Vec2 PointWithin(const Rect& rect);
    // On a button that can be pressed, and rather on one that was seldom chosen; anywhere when there is none.
    Vec2 PointOnButton();
    float AppealOf(const VisibleButton& button) const;
    bool OneIn(int chances) { return random.Range(0, chances) == 0; }

    Driver& driver;
    Random random;
    std::map<int, Vec2> heldFingers;
    std::set<std::string> heldKeys, failingServices;
    std::deque<std::string> lastDeeds;
    int knownErrors = 0;
    // What the save owed when it was read, less what has been paid off since: a save keeps a debt as written, but play
    // must never make one or add to it.
    std::map<std::string, int> debts;
    std::vector<std::shared_ptr<Rewardable::S>> seenRecords;
    bool isHomeward = false;

    int actionsDone = 0, restarts = 0, homecomings = 0;
    std::map<std::string, int> actionsByScene, tapsByButton;
    std::set<int> stages;
};

}  // namespace vantoria::drive
