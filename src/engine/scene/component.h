#pragma once

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace vantoria {

class AssetCheck;
class Registry;
class TypeInfo;
template <class T>
class Type;

// Behaviour or data on an object. A subclass lists its fields and actions in `static void Describe(Type<X>&)` (see
// engine/scene/type.h) and overrides the hooks that it needs. An exception in a hook is logged and the game goes on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    static void Describe(Type<Component>& type);

    Object& object() const { return *object_; }
    const TypeInfo& type() const { return *type_; }
    // Tells components of one type on one object apart: "wind" for "AudioSource#wind" in data.
    const std::string& label() const { return label_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled on an active object: between OnEnable and OnDisable.
    bool isActiveAndEnabled() const { return isAwake; }
    bool hasStarted() const { return hasStarted_; }
    // Removes just this component, at the end of the frame.
    void Remove();

    // Runs the routine up to its first co_await. It ends when the object is deactivated or destroyed, but not when
    // this component is only disabled. On an inactive object it does not run at all.
    RoutineHandle Run(Routine routine);
    // For a routine that must not run twice at once: stops the one that the handle names and names the new one.
    void Restart(RoutineHandle& handle, Routine routine);
    void StopRoutines();

protected:
    // Asks for OnMoved and OnLayerChanged.
    void WatchObject();

private:
    friend class Object;
    friend class RoutineRunner;
    friend class World;

    // Once, when the object is first active, enabled or not. All that become active together are created before any of
    // them is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first step or update, and not again when the object comes back from a pool.
    virtual void OnStart() {}
    virtual void OnStep();
    virtual void OnUpdate();
    // For animators: after the routines and the tweens of the frame, before its late updates.
    virtual void OnAnimate();
    virtual void OnLateUpdate();
    virtual void OnDisable() {}
    // Only after OnCreate. Whatever is destroyed together is still there for each other's OnDestroy.
    virtual void OnDestroy() {}
    // The object's world pose has changed for the first time since it was last read. Only take note here.
    virtual void OnMoved() {}
    virtual void OnLayerChanged() {}

    enum Phase { kStep, kUpdate, kAnimate, kLateUpdate, kPhaseCount };
    static constexpr int kNotListed = -1;

    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    std::string label_;
    Task* firstTask = nullptr;
    int placeIn[kPhaseCount] = {kNotListed, kNotListed, kNotListed, kNotListed};
    bool takesPartIn[kPhaseCount] = {true, true, true, true};
    bool enabled_ = true;
    bool isCreated = false;
    bool isAwake = false;
    bool hasStarted_ = false;
    bool isWatching = false;
};

template <class T>
const TypeInfo& TypeOf();

template <class T>
T& Object::Add() {
    auto component = std::make_unique<T>();
    T& added = *component;
    Add(std::move(component), TypeOf<T>());
    return added;
}

template <class T>
T* Object::Get() const {
    for (const auto& component : components_) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class Receiver, class... Params, class... Args>
bool Object::Send(void (Receiver::*message)(Params...), Args&&... args) {
    bool received = false;
    // By index, as a receiver may add components.
    for (size_t i = 0; i < components_.size() && (received || isActive_); ++i) {
        if (auto* receiver = dynamic_cast<Receiver*>(components_[i].get())) {
            (receiver->*message)(args...);
            received = true;
        }
    }
    return received;
}

}  // namespace vantoria
