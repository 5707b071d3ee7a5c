#pragma once

#include <functional>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/system.h"
#include "engine/scene/component.h"
#include "engine/scene/routine_runner.h"

namespace vantoria {

// Logs an exception from game code as a failure of that component, so that the frame can go on.
void LogFailure(const Component* component, const std::exception& failure);

// For engine code that calls into the game: a contact, a click, a tween's end.
template <class Call>
void Guarded(const Component* component, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        LogFailure(component, failure);
    }
}

// Every object there is, the scene that is up, and the calling of hooks.
class World : public System<World> {
public:
    World();
    ~World();

    // Replaces the scene when this frame is over.
    void LoadScene(std::string name);
    // The same, but lets one more frame be shown first.
    void LoadSceneAsync(std::string name);
    const std::string& sceneName() const { return sceneName_; }
    bool isLoadingScene() const { return nextScene.has_value(); }
    // After the old scene's objects are gone, and after the new one's creation hooks.
    Event<> onSceneUnloaded, onSceneLoaded;

    std::span<Object* const> roots() const { return roots_; }
    size_t objectCount() const { return objects.size(); }
    // Searches of the whole scene: not for every frame.
    Object* Find(std::string_view name) const;  // The first active object of that name.
    template <class T>
    std::vector<T*> FindAll(Inactive inactive = Inactive::Skipped) const;
    template <class T>
    T* FindFirst(Inactive inactive = Inactive::Skipped) const;

    // The parts of a frame, for Engine.
    void SwitchSceneIfDue();
    void RunStarts();
    void RunStepHooks() { RunPhase(Component::kStep, &Component::OnStep); }
    void RunUpdates() { RunPhase(Component::kUpdate, &Component::OnUpdate); }
    void RunAnimations() { RunPhase(Component::kAnimate, &Component::OnAnimate); }
    void RunLateUpdates() { RunPhase(Component::kLateUpdate, &Component::OnLateUpdate); }
    void DestroyDoomed();
    // Everything, templates too.
    void DestroyAll();
    RoutineRunner& routines() { return routines_; }

    // For the loader: an inactive object, of a template or not, and the end of one that was never active.
    Object& NewObject(std::string name, Object* parent, bool isTemplate);
    void Discard(Object& object);

private:
    friend class Component;
    friend class Object;

    struct SceneRequest {
        std::string name;
        int framesToWait = 0;
    };

    void RunPhase(Component::Phase phase, void (Component::*hook)());
    void Activate(Object& object);
    void Deactivate(Object& object);
    void SpreadActivity(Object& object, bool isActive);
    void WakeSwitchingFrom(size_t first);
    void Create(Component& component);
    void Wake(Component& component);
    void PutToSleep(Component& component);
    void List(Component& component);
    void Unlist(Component& component);
    void CloseGaps(Component::Phase phase);
    void DestroyNow(Component& component);
    void DestroyNow(const std::vector<Ref<Object>>& doomed);
    static void RunDestroyHook(Component& component);
    void Retire(Component& component);

    std::vector<std::unique_ptr<Object>> objects;
    std::vector<Object*> roots_;
    std::vector<Component*> listed[Component::kPhaseCount];
    std::vector<Ref<Component>> toStart;
    std::vector<Ref<Component>> switching;  // A stack of those whose object is being switched on or off.
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    RoutineRunner routines_;
    std::string sceneName_;
    std::optional<SceneRequest> nextScene;
};

template <class T>
std::vector<T*> World::FindAll(Inactive inactive) const {
    std::vector<T*> found;
    for (const Object* root : roots_) {
        if (root->isActive() || inactive == Inactive::Included) root->CollectInChildren(inactive, found);
    }
    return found;
}

template <class T>
T* World::FindFirst(Inactive inactive) const {
    const std::vector<T*> found = FindAll<T>(inactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace vantoria
