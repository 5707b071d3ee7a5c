/*
 * Binds the battle scene's shared settings to their asset fields and checks them before play.
 */
#include "battle/director/game_info.h"

#include "engine/assets/templates.h"
#include "engine/scene/type.h"

namespace vantoria {

void GameInfo::Describe(Type<GameInfo>& type) {
    type.Field("uiBlue", &GameInfo::uiBlue);
    type.Field("explosionPs", &GameInfo::explosionPs);
    type.Field("bgNames", &GameInfo::bgNames);
    type.Check(&GameInfo::CheckAsset);
}

void GameInfo::CheckAsset(AssetCheck& check) const {
    // DeathBlast indexes this list, so a shorter one would make BlastTemplate throw.
    check.Require(explosionPs.size() >= 2, "a plane needs two explosions");
    check.Require(!bgNames.empty(), "generated stages need a background");
    // Catches a misspelt name here rather than when a stage picks it.
    for (const std::string& name : bgNames) {
        check.Require(Templates::Get().Find("Bgs/" + name), "there is no background \"{}\"", name);
    }
}

}  // namespace vantoria
