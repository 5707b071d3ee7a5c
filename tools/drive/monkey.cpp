// Monkey: the run, and what it holds the game to.
#include "drive/monkey.h"

#include <fmt/ranges.h>

#include "battle/director/gm.h"
#include "data/user.h"
#include "drive/buttons.h"
#include "engine/scene/world.h"
#include "foundation/game_manager.h"

namespace vantoria::drive {
namespace {

constexpr size_t kDeedsRemembered = 24;
constexpr int kActionsBetweenHomecomings = 600;  // On average.
constexpr int kTriesToGetHome = 400;

// On the lobby's first screen, with nothing over it.
bool IsAtHome() {
    if (World::Get().sceneName() != kLobbyScene || World::Get().isLoadingScene()) return false;
    const auto hangar = FindButton("btn_hangar");
    return hangar && hangar->enabled();
}

std::string ButtonsInReach() {
    std::vector<std::string> names;
    for (const VisibleButton& button : VisibleButtons()) {
        if (button.enabled()) names.push_back(button.name);
    }
    return fmt::format("[{}]", fmt::join(names, " "));
}

Json ToJson(const std::map<std::string, int>& counts) {
    return Json::Object(counts.begin(), counts.end());
}

}  // namespace

void Monkey::Play(int actionCount) {
    knownErrors = LoggedErrorCount();
    for (int i = 0; i < actionCount; ++i) {
        ++actionsDone;
        NotePlace();
        Act();
        Inspect();
        if (OneIn(kActionsBetweenHomecomings)) FindTheWayHome();
    }
    FindTheWayHome();
}

void Monkey::NotePlace() {
    ++actionsByScene[World::Get().sceneName()];
    if (GM::ins) stages.insert(GM::ins->stageIdx);
}

void Monkey::Inspect() {
    if (LoggedErrorCount() != knownErrors) Fail("an error was logged");
    if (Device::Get().wantsToQuit()) RestartGame();
    if (!User::ins) return;
    NoteWhatTheSaveOwes();
    for (const auto& owned : User::ins->s.rewardableSs) {
        const auto debt = debts.find(owned->id);
        const int lowest = debt == debts.end() ? 0 : debt->second;
        if (owned->q < lowest) Fail(fmt::format("the player has {} {}", owned->q, owned->id));
        // What is paid off of a debt stays paid: play may not run it up again.
        if (debt != debts.end() && owned->q > lowest) debt->second = std::min(owned->q, 0);
    }
}

// A save that is read, on a restart or put in by a script, brings records of its own, all new: play only ever adds
// one or changes one in place. The records seen last are held, so that a new one never takes an old one's place.
void Monkey::NoteWhatTheSaveOwes() {
    const auto& records = User::ins->s.rewardableSs;
    const bool isReadAnew = std::ranges::none_of(
        records, [&](const auto& record) { return std::ranges::find(seenRecords, record) != seenRecords.end(); });
    if (isReadAnew) {
        debts.clear();
        for (const auto& record : records) {
            if (record->q < 0) debts[record->id] = record->q;
        }
    }
    seenRecords.assign(records.begin(), records.end());
}

// As a lost player would: with the back key, the buttons and some patience. Services that fail go on failing.
void Monkey::FindTheWayHome() {
    LetGo();
    isHomeward = true;
    for (int tries = 0; !IsAtHome(); ++tries) {
        if (tries == kTriesToGetHome) Fail("this screen cannot be left: " + ButtonsInReach());
        OneIn(2) ? PressBack() : TapButton();
        Do("wait 0.25");
        Inspect();
    }
    if (Time::timeScale() != 1) Fail(fmt::format("the lobby runs at a time scale of {}", Time::timeScale()));
    isHomeward = false;
    ++homecomings;
}

void Monkey::Fail(std::string_view finding) const {
    throw Error("action {} in {}: {}, after: {}", actionsDone, World::Get().sceneName(), finding,
                fmt::join(lastDeeds, "; "));
}

void Monkey::Do(std::string command) {
    Note(command);
    const Json answer = driver.Execute(command);
    if (!answer["ok"].AsBool()) Fail(answer["error"].AsString());
}

void Monkey::Note(std::string deed) {
    if (lastDeeds.size() == kDeedsRemembered) lastDeeds.pop_front();
    lastDeeds.push_back(std::move(deed));
}

Json Monkey::Report() const {
    return Json::Object{{"actions", actionsDone},
                        {"restarts", restarts},
                        {"homecomings", homecomings},
                        {"scenes", ToJson(actionsByScene)},
                        {"stages", Json::Array(stages.begin(), stages.end())},
                        {"buttons", ToJson(tapsByButton)}};
}

void AddMonkeyCommands(Driver& driver, uint64_t seed) {
    const auto monkey = std::make_shared<Monkey>(driver, seed);
    driver.Add("monkey", [monkey](Words& words) {
        monkey->Play(words.Integer());
        return monkey->Report();
    });
}

}  // namespace vantoria::drive
