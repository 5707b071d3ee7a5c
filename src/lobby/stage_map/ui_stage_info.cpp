/*
 * Fills the sheet of one stage and starts its battle. Show stores the chosen index in the shared
 * Statics::StageIdx, so it has to come before OnClick_start, which adds the game mode and loads
 * the battle scene. The condition rows are borrowed from PoolManager and stay with the sheet when
 * it is hidden, until the next Show returns them.
 */
#include "lobby/stage_map/ui_stage_info.h"

#include "battle/hud/ui_image_number_item.h"
#include "battle/stage/stage_serializer.h"
#include "data/balance.h"
#include "data/user.h"
#include "data/widgets/lic_stage_reward.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "foundation/game_manager.h"
#include "foundation/pool_manager.h"
#include "lobby/asset_rules.h"
#include "lobby/hub/lobby_manager.h"
#include "lobby/stage_map/ui_scenario_3d.h"

namespace vantoria {
namespace {

std::vector<StageReward> ConditionsOf(int stageIdx) {
    // Empty data marks a stage without a serialized layout of its own, whose conditions come from
    // GetStageRewards. The at call throws for an index without a balance row.
    const bool isGenerated = Balance::ins->stageBalances.at(stageIdx).data.empty();
    return isGenerated ? GetStageRewards(stageIdx) : StageSerializer::GetRewards(stageIdx);
}

}  // namespace

void UiStageInfo::Describe(Type<UiStageInfo>& type) {
    type.Field("uiScenario", &UiStageInfo::uiScenario);
    type.Field("rootRt", &UiStageInfo::rootRt);
    type.Field("txtArea", &UiStageInfo::txtArea);
    type.Field("uiNo_stage", &UiStageInfo::uiNo_stage);
    type.Field("trRootStageReward", &UiStageInfo::trRootStageReward);
    type.Field("prefab", &UiStageInfo::prefab);
    type.Action("OnClick_hide", &UiStageInfo::OnClick_hide);
    type.Action("OnClick_start", &UiStageInfo::OnClick_start);
    type.Action("OnClick_selectFlight", &UiStageInfo::OnClick_selectFlight);
    type.Check(&UiStageInfo::CheckAsset);
}

void UiStageInfo::CheckAsset(AssetCheck& check) const {
    RequireRootBelow(check, *this, rootRt.get());
    RequireRowTemplate(check, prefab.get(), trRootStageReward.get());
}

void UiStageInfo::Show(int stageIdx) {
    canStart = true;
    rootRt->SetActive(true);
    // With 50 open stages and 10 to an area, index 50 becomes 49: the title is that of area index
    // 4, and the number shown is 9 + 1 = 10.
    const int idx = std::min(stageIdx, Statics::OpenStageCnt - 1);
    Statics::StageIdx = idx;
    txtArea->SetText(AreaTitle(idx / Statics::StagesPerArea));
    uiNo_stage->UpdateSprites(idx % Statics::StagesPerArea + 1);
    ListConditions(idx);
}

void UiStageInfo::ListConditions(int stageIdx) {
    // The rows of the stage shown before go back first, or they would stand among the new ones.
    PoolManager::ins->ReturnObjsToPool(trLICStageRewards);
    for (const StageReward& condition : ConditionsOf(stageIdx)) {
        if (condition.isHide) continue;
        Object& row = PoolManager::ins->GetObjectFromPool(*prefab, *trRootStageReward, Vec3{}, Quat{});
        row.Get<LICStageReward>()->Init(condition);
        row.SetActive(true);
        trLICStageRewards.emplace_back(row);
    }
}

void UiStageInfo::Hide() {
    rootRt->SetActive(false);
    prefab->SetActive(false);
}

void UiStageInfo::OnClick_start() {
    // The first click uses up the permission that Show gave, so further clicks while the scene
    // loads do nothing.
    if (!std::exchange(canStart, false)) return;
    LobbyManager::ins->ShowLoading();
    User::ins->SaveLocal();
    Statics::GameMode = GameMode::Scenario;
    World::Get().LoadSceneAsync(kBattleScene);
}

void UiStageInfo::OnClick_selectFlight() {
    uiScenario->OnClick_selectFlight();
    // The scenario has noted its own open views by now; the sheet is added after them.
    LobbyManager::ins->prevUiObjs.push(rootRt);
    Hide();
}

}  // namespace vantoria
