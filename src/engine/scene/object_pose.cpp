// An object's pose: local, in the world, and as drawn between two physics steps.
#include "engine/scene/component.h"

namespace vantoria {
namespace {

Pose Combine(const Pose& parent, Vec3 parentScale, const Pose& local) {
    return {parent.position + parent.rotation * (local.position * parentScale), parent.rotation * local.rotation};
}

}  // namespace

void Object::SetLocalPosition(Vec3 position) {
    SetLocalPose({position, local.rotation});
}

void Object::SetLocalRotation(Quat rotation) {
    SetLocalPose({local.position, rotation});
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) NoteMove();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::SetPose(Pose pose) {
    if (parent_) pose = {parent_->InverseTransformPoint(pose.position), conjugate(parent_->rotation()) * pose.rotation};
    SetLocalPose(pose);
}

void Object::SetLocalPose(Pose pose) {
    if (pose.position == local.position && pose.rotation == local.rotation) return;
    const bool isBlending = movedInStep == Time::stepCount();
    if (Time::isInStep() && isActive_ && !isBlending) {
        localBeforeStep = local;
        movedInStep = Time::stepCount();
    } else if (!Time::isInStep() && isBlending) {
        // A move between steps shows at once and in full, so the start of the blend moves along with it.
        localBeforeStep.position += pose.position - local.position;
        localBeforeStep.rotation = pose.rotation * conjugate(local.rotation) * localBeforeStep.rotation;
    }
    local = pose;
    NoteMove();
}

// Below a stale object all are stale, so moving it again costs nothing until someone has read a pose there.
void Object::NoteMove() {
    if (std::exchange(isWorldStale, true)) return;
    drawnInFrame = kNever;
    if (isWatched) {
        for (const auto& component : components_) {
            if (component->isWatching) component->OnMoved();
        }
    }
    for (Object* child : children_) child->NoteMove();
}

void Object::RefreshWorld() const {
    world = parent_ ? Combine(parent_->pose(), parent_->scale(), local) : local;
    worldScale = parent_ ? parent_->worldScale * localScale_ : localScale_;
    isWorldStale = false;
}

Vec3 Object::scale() const {
    if (isWorldStale) RefreshWorld();
    return worldScale;
}

Vec3 Object::TransformPoint(Vec3 localPoint) const {
    return position() + rotation() * (localPoint * scale());
}

Vec3 Object::InverseTransformPoint(Vec3 worldPoint) const {
    const Vec3 scaled = conjugate(rotation()) * (worldPoint - position());
    const Vec3 size = scale();
    const auto unscale = [](float value, float by) { return by != 0 ? value / by : 0; };
    return {unscale(scaled.x, size.x), unscale(scaled.y, size.y), unscale(scaled.z, size.z)};
}

const Pose& Object::drawnPose() const {
    if (isWorldStale) RefreshWorld();
    // Where the frame lies between two steps is not known until its last step has run.
    if (Time::isInStep()) return world;
    if (drawnInFrame == Time::frameCount()) return drawn;

    drawn = local;
    if (movedInStep == Time::stepCount()) {
        drawn = {Lerp(localBeforeStep.position, local.position, Time::stepBlend()),
                 Lerp(localBeforeStep.rotation, local.rotation, Time::stepBlend())};
    }
    if (parent_) drawn = Combine(parent_->drawnPose(), parent_->worldScale, drawn);
    drawnInFrame = Time::haveStepsRun() ? Time::frameCount() : kNever;
    return drawn;
}

Mat4 Object::drawnMatrix() const {
    const Pose& shown = drawnPose();
    return Compose(shown.position, shown.rotation, worldScale);
}

}  // namespace vantoria
