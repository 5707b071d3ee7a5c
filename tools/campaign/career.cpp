/*
 * Plays stages by working the game's own screens, so progress is earned as a player would earn it.
 * A Career keeps one driver for its whole life, and what one battle pays is there for the next.
 * Conquer repeats Play, which shops, picks the stage and flies it, and afterwards records the
 * plane and its gun. The result stays on screen after a battle, so the next Play has to leave it
 * before it can shop.
 */
#include "campaign/career.h"

#include "battle/director/gm.h"
#include "battle/result/ui_result.h"
#include "battle/stage/stage.h"
#include "combat/vehicles/vehicle.h"
#include "combat/vehicles/vehicle_part.h"
#include "data/user.h"

namespace vantoria::campaign {
namespace {

constexpr int kLongestBattle = 600;  // Seconds.
constexpr int kReplaysPerDefeat = 2;

Outcome FlyBattle(LobbyHand& hand) {
    hand.Do("until scene 3_game 15");
    // Counted before take-off, because kitsUsed is the drop between this count and the one after
    // the battle.
    const int kits = RepairKitsLeft();
    hand.Do(fmt::format("fly {}", kLongestBattle));
    // The fly command can return without a finished battle; throwing here keeps a half-flown one
    // out of the report.
    if (!UiResult::ins->isShown) throw Error("stage {} is stuck at step {}", Stage::ins->stageIdx, Stage::ins->stepIdx);
    const Stat::S& hitPoints = *GM::ins->lVehicle->hpS;
    return {.isClear = UiResult::ins->isClear,
            .seconds = Stage::ins->playTime(),
            .hitPointShare = hitPoints.c / hitPoints.m,
            .score = RoundToInt(Stage::ins->exploitCurr),
            .kitsUsed = kits - RepairKitsLeft(),
            .stars = UiResult::ins->star};
}

void NoteLoadOut(StageReport& report) {
    const VehicleRecord& plane = *User::ins->s.vehicleSs.front();
    report.plane = plane.id;
    for (const auto& part : plane.partSs) {
        if (part->si == 0) report.gunLevel = part->l;
    }
    report.level = User::ins->GetLv();
    report.gold = User::ins->GetRewardableSq("gold");
}

}  // namespace

Career::Career(const LaunchOptions& options) : driver(options) {
    hand.Do("until scene 2_lobby 30");
}

StageReport Career::Conquer(int stageIdx, int mostTries) {
    StageReport report{.stageIdx = stageIdx};
    while (!report.last.isClear && report.tries < mostTries) {
        const bool wasBeaten = report.tries++ > 0;
        const Shopper::Mood mood = wasBeaten ? Shopper::Mood::Desperate : Shopper::Mood::Saving;
        // Stage 7 lost twice and then won gives 3 tries and 4 replays of stage 6. Stage 0 has no
        // earlier stage, so it is simply tried again.
        for (int i = 0; wasBeaten && stageIdx > 0 && i < kReplaysPerDefeat; ++i, ++report.replays) {
            Play(stageIdx - 1, mood);
        }
        report.last = Play(stageIdx, mood);
        report.isHandMade = !Stage::ins->isAutoGen;
    }
    NoteLoadOut(report);
    return report;
}

// Leaves the result on the screen.
Outcome Career::Play(int stageIdx, Shopper::Mood mood) {
    if (GM::ins) hand.Tap("GM.ToLobby");
    hand.GoToFirstScreen();
    shopper.ClaimRewards();
    shopper.VisitHangar(mood);

    hand.Tap("LobbyManager.OnClick_scenario");
    hand.Do("wait 1");
    hand.Do(fmt::format("tap btn_real {}", stageIdx / Statics::StagesPerArea));
    // Button names count from 1: were there ten stages to an area, index 23 would tap area 2 and
    // then btn_stage4.
    hand.Tap(fmt::format("btn_stage{}", stageIdx % Statics::StagesPerArea + 1));
    hand.Tap("UiStageInfo.OnClick_start");
    return FlyBattle(hand);
}

Outcome FlyStartingPlane(LaunchOptions options, int stageIdx) {
    options.stage = stageIdx;
    // The options came by value, so the caller's data folder stays as it was.
    options.engine.device.dataFolder.clear();
    drive::Driver driver(options);
    LobbyHand hand(driver);
    return FlyBattle(hand);
}

}  // namespace vantoria::campaign
