/*
 * Tells whose hit it is, by the tag noted when the shooter was set.
 */
#include "combat/actors/damage.h"

#include "data/actor.h"
#include "engine/scene/type.h"

namespace vantoria {

void BuffRecord::Describe(Type<BuffRecord>& type) {
    type.Field("id", &BuffRecord::id);
    type.Field("l", &BuffRecord::l);
}

void DmgInfo::SetShooter(Actor& shooter) {
    from = shooter;
    side = shooter.object().tag;
}

std::string_view DmgInfo::shooterSide() const {
    // Without a noted side, the shooter's present tag has to do.
    return side.empty() && from ? from->object().tag : side;
}

bool DmgInfo::IsFriendlyTo(const Object& object) const {
    const std::string_view own = shooterSide();
    // An empty side is friendly to nothing, not even to an object without a tag.
    return !own.empty() && own == object.tag;
}

bool DmgInfo::isFromPlayer() const {
    return from && from->isLocal;
}

}  // namespace vantoria
