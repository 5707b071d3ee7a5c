/*
 * Enters the battle's component types and its asset rules in a registry. The types of the display
 * come in through RegisterHudComponents, and the others are added here in groups, such as
 * atmosphere, stage and time attack. The rules follow as plain functions that the registry is
 * given to call.
 */
#include "battle/components.h"

#include "battle/asset_rules.h"
#include "battle/atmosphere/atmosphere.h"
#include "battle/atmosphere/camera_followers.h"
#include "battle/director/battle_roster.h"
#include "battle/director/combat_link.h"
#include "battle/director/game_info.h"
#include "battle/director/gm.h"
#include "battle/first_area_rules.h"
#include "battle/hud/components.h"
#include "battle/result/ui_result.h"
#include "battle/result/ui_result_xp.h"
#include "battle/stage/fillers.h"
#include "battle/stage/mission_infomer.h"
#include "battle/stage/spawner.h"
#include "battle/stage/stage.h"
#include "battle/stage/stage_serializer.h"
#include "battle/story/bomber.h"
#include "battle/story/cinematic_player.h"
#include "battle/story/control_terms.h"
#include "battle/story/tutorial.h"
#include "battle/story/ui_character_dialogue.h"
#include "battle/story/ui_dialogue.h"
#include "battle/story/ui_tutorial_controller.h"
#include "battle/time_attack/asset_rules.h"
#include "battle/time_attack/behemoth.h"
#include "battle/time_attack/flow_manager.h"
#include "battle/time_attack/sky_whale.h"
#include "battle/time_attack/time_attack.h"
#include "engine/scene/registry.h"

namespace vantoria {

void RegisterBattleComponents(Registry& registry) {
    RegisterHudComponents(registry);
    registry
        .Add<UiCharacterDialogue, UiDialogue, Tutorial, TutorialManager, TutorialController, UiTutorialController>();
    // A type listed here can bring a check of its own: Atmosphere hands over CheckAsset in its
    // Describe. Such a check sees a single component.
    registry.Add<Atmosphere, CamParticle, SunCamPosSync, Cloud, CloudTrigger>();
    registry.Add<GM, GameInfo, BattleRoster, CombatLink, CinmetaicPlayer>();
    registry.Add<CinematicCue, Bomber, SpawnPosPickUp>();
    registry.Add<Stage, StageStepTarget, MIssionInfomer, StageSerializer, SpawnerData, Spawner>();
    registry.Add<AirTurretSpawner, StageSetterSimple, AreaScenery>();
    registry.Add<UiResult, UIResultXp, UiLvUp>();
    registry.Add<TimeAttack, TimeAttackFlowManager, TimeAttackItme, SkyWhale, Behemoth>();
    // These rules are for what no single component can tell. CheckGeneratedPlanes, for one, has to
    // compare a generated stage with the stages before it. A new rule takes effect only once it is
    // passed to Rule.
    registry.Rule(CheckStageFiles);
    registry.Rule(CheckTimeAttack);
    registry.Rule(CheckGeneratedStart);
    registry.Rule(CheckGeneratedPlanes);
    registry.Rule(CheckFirstArea);
    registry.Rule(CheckEnemyReach);
    registry.Rule(CheckControlTerms);
}

}  // namespace vantoria
