/*
 * The actions behind the developer panel, which change the player's data directly. A button of
 * TestMode reads its input field if it has one, changes the user, and in most cases then raises
 * the events by which views learn of the change. DeveloperOnly keeps its object out of sight for
 * ordinary players, and ClickAndHide is a separate shortcut that needs no input.
 */
#include "app/developer/test_mode.h"

#include "combat/flight/flight.h"
#include "data/balance.h"
#include "data/user.h"
#include "engine/core/number_text.h"
#include "engine/device/device.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"

namespace vantoria {
namespace {

// Throws while the caller's arguments are still being worked out, so the change itself is never
// begun.
int NumberIn(const InputField& field) {
    const std::optional<int> number = ParseInt(field.text());
    if (!number) throw Error("\"{}\" is not a whole number", field.text());
    return *number;
}

// Every change of experience, rubies and gold goes through here. The amount is added or put in
// place of the old one, as the given operation says.
void ChangeOwned(const char* id, GameCaculate change, int amount) {
    User::ins->UpdateRewardableSq(id, amount, change, Rewardable::S::kNoSlot);
}

}  // namespace

// Done on enabling and not once at the start, so an object that is switched on later goes off
// again as well.
void DeveloperOnly::OnEnable() {
    if (!Device::Get().isDeveloper) object().SetActive(false);
}

void TestMode::Describe(Type<TestMode>& type) {
    type.Field("inputXp", &TestMode::inputXp);
    type.Field("inputRuby", &TestMode::inputRuby);
    type.Field("inputGold", &TestMode::inputGold);
    type.Field("inputTimeAttackScore", &TestMode::inputTimeAttackScore);
    type.Field("inputStageIdx", &TestMode::inputStageIdx);
    type.Action("AddXp", &TestMode::AddXp);
    type.Action("AddRuby", &TestMode::AddRuby);
    type.Action("AddGold", &TestMode::AddGold);
    type.Action("AddTimeAttackScore", &TestMode::AddTimeAttackScore);
    type.Action("StageOpen", &TestMode::StageOpen);
    type.Action("AllStageOpen", &TestMode::AllStageOpen);
    type.Action("AllFlightOpen", &TestMode::AllFlightOpen);
}

void TestMode::AddXp() {
    ChangeOwned(Balance::ID_XP, GameCaculate::Add, NumberIn(*inputXp));
    // Raised after the change, so that whoever listens reads the new amount.
    VantoriaEvent::UserInfoChanged();
    VantoriaEvent::UpdateNew(NewType::RankReward);
}

void TestMode::AddRuby() {
    ChangeOwned(Balance::ID_RUBY, GameCaculate::Add, NumberIn(*inputRuby));
    VantoriaEvent::MoneyChanged();
}

void TestMode::AddGold() {
    ChangeOwned(Balance::ID_GOLD, GameCaculate::Add, NumberIn(*inputGold));
    VantoriaEvent::MoneyChanged();
}

void TestMode::AddTimeAttackScore() {
    const auto score = static_cast<float>(NumberIn(*inputTimeAttackScore));
    // Adds to the stored high score instead of setting it: 500 on top of 1200 makes 1700.
    User::ins->UpdateRecordSv(Record::Type::TimeAttakHighScore, score, GameCaculate::Add);
    VantoriaEvent::UpdateNew(NewType::TimeAttackReward);
}

void TestMode::StageOpen() {
    // A number out of range is moved to the nearest stage and not refused, so 0 and -5 both mean
    // stage 1.
    User::ins->EnableStages(std::clamp(NumberIn(*inputStageIdx), 1, Statics::OpenStageCnt));
    VantoriaEvent::UpdateNew(NewType::StarReward);
}

void TestMode::AllStageOpen() {
    User::ins->EnableAllStages();
    VantoriaEvent::UpdateNew(NewType::StarReward);
}

void TestMode::AllFlightOpen() {
    for (const Flight* plane : Balance::ins->playerFlights()) User::ins->ChangeVehicle(*plane->s);
}

void ClickAndHide::Describe(Type<ClickAndHide>& type) {
    type.Action("Off", &ClickAndHide::Off);
}

void ClickAndHide::Off() {
    constexpr int kPlentyOfXp = 9999999;
    constexpr Color kGreen{0, 1, 0, 1};
    // The exchange gives back the old value while it sets the flag. The first press sees false and
    // goes on, and the next sees true, hides the object and returns before anything is changed
    // again.
    if (std::exchange(isClick, true)) return object().SetActive(false);
    User::ins->EnableAllStages();
    // Replaces the experience, so the result is the same whatever the player had.
    ChangeOwned(Balance::ID_XP, GameCaculate::Replace, kPlentyOfXp);
    if (Image* img = object().Get<Image>()) img->color = kGreen;
}

}  // namespace vantoria
