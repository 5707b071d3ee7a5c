#include "combat/actors/pick_point.h"

#include "engine/scene/type.h"

namespace vantoria {

void PickPoint::Describe(Type<PickPoint>& type) {
    type.Inherit<Actor>();
}

void PickPoint::OnStart() {
    owner_ = object().parent() ? object().parent()->GetInParent<Actor>() : nullptr;
    if (owner_) centerOffset = owner_->centerOffset;
    OnLateUpdate();
}

// A pooled plane changes sides between its flights.
void PickPoint::OnLateUpdate() {
    if (owner_ && object().tag != owner_->object().tag) object().tag = owner_->object().tag;
}

}  // namespace vantoria
