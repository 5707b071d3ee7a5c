/*
 * Lists the actor fields that asset data may set, ties the check of the name and description terms
 * to the type, and asks the device whether the game is closing.
 */
#include "data/actor.h"

#include "engine/assets/localization.h"
#include "engine/device/device.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"

namespace vantoria {

// viewId, the four stats and shots are left out, so they keep their defaults until code fills
// them.
void Actor::Describe(Type<Actor>& type) {
    type.Field("markType", &Actor::markType);
    type.Field("mode", &Actor::mode);
    type.Field("icon", &Actor::icon);
    type.Field("localizeName", &Actor::localizeName);
    type.Field("localizeDesc", &Actor::localizeDesc);
    type.Field("fullName", &Actor::fullName);
    type.Field("desc", &Actor::desc);
    type.Field("radius", &Actor::radius);
    type.Field("uiMarkOffset", &Actor::uiMarkOffset);
    type.Field("centerOffset", &Actor::centerOffset);
    type.Field("isLocal", &Actor::isLocal);
    type.Field("isAi", &Actor::isAi);
    type.Field("isOwnedByPlayer", &Actor::isOwnedByPlayer);
    type.Field("isBoss", &Actor::isBoss);
    type.Field("isElite", &Actor::isElite);
    type.Field("isImportant", &Actor::isImportant);
    type.Field("rg", &Actor::rg);
    type.Check(&Actor::CheckTerms);
}

void Actor::CheckTerms(AssetCheck& check) const {
    RequireTerm(check, localizeName);
    RequireTerm(check, localizeDesc);
}

// Asks the device afresh on each call, so the answer holds for the moment of the destruction.
bool Actor::isApplicationQuitting() {
    return Device::Get().wantsToQuit();
}

}  // namespace vantoria
