/*
 * Fills a registry with the game's component types, by calling the registration function of every
 * other layer and then adding the app layer's own types directly.
 */
#include "app/components.h"

#include "app/developer/art_aids.h"
#include "app/developer/test_mode.h"
#include "app/developer/trials.h"
#include "app/intro_curtain.h"
#include "app/intro_manager.h"
#include "battle/components.h"
#include "combat/components.h"
#include "data/components.h"
#include "engine/components.h"
#include "engine/scene/registry.h"
#include "foundation/components.h"
#include "lobby/components.h"
#include "sdk/components.h"
#include "services/components.h"

namespace vantoria {

void RegisterAllComponents(Registry& registry) {
    RegisterEngineComponents(registry);
    RegisterFoundationComponents(registry);
    RegisterSdkComponents(registry);
    RegisterDataComponents(registry);
    RegisterServicesComponents(registry);
    RegisterCombatComponents(registry);
    RegisterBattleComponents(registry);
    RegisterLobbyComponents(registry);
    // A new component of the app layer has to join one of these two lists, or scenes and templates
    // cannot name it.
    registry.Add<IntroManager, IntroCurtain>();
    // Registered with or without --dev, since scenes name them either way; DeveloperOnly decides
    // at run time.
    registry.Add<DeveloperOnly, TestMode, ClickAndHide, GameTest, Test, TestCompression, IconMaker, AStarPoint>();
}

}  // namespace vantoria
