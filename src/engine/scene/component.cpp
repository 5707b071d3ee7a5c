/*
 * Lets a component change its own state and passes the consequences to the World, which wakes it,
 * puts it to sleep, removes it and runs its routines.
 */
#include "engine/scene/component.h"

#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace vantoria {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::enabled_);
    type.Action("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    // The new value is stored first; setting the same one again stops here, so nothing is woken
    // twice.
    if (std::exchange(enabled_, enabled) == enabled) return;
    object_->NoteTreeChange();
    enabled ? World::Get().Wake(*this) : World::Get().PutToSleep(*this);
}

void Component::Remove() {
    World::Get().doomedComponents.emplace_back(this);
}

RoutineHandle Component::Run(Routine routine) {
    RoutineHandle handle;
    Restart(handle, std::move(routine));
    return handle;
}

void Component::Restart(RoutineHandle& handle, Routine routine) {
    // The old routine ends even when the object is inactive and the new one will not start.
    handle.Stop();
    if (object_->isActive()) World::Get().routines().Start(*this, std::move(routine), handle);
}

void Component::StopRoutines() {
    RoutineRunner::StopAllOf(*this);
}

void Component::WatchObject() {
    // Both the component and its object carry the mark.
    isWatching = true;
    object_->isWatched = true;
}

// A component that does not override one of these is called once, and then left out of that part of the frame.
void Component::OnStep() {
    takesPartIn[kStep] = false;
}

void Component::OnUpdate() {
    takesPartIn[kUpdate] = false;
}

void Component::OnAnimate() {
    takesPartIn[kAnimate] = false;
}

void Component::OnLateUpdate() {
    takesPartIn[kLateUpdate] = false;
}

}  // namespace vantoria
