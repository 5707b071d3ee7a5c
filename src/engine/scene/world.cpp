/*
 * Owns the objects, replaces scenes and runs the components' hooks, through Guarded, so that one
 * component's exception does not stop the others. Switching an object on or off first sets the
 * flags of its tree and stacks the components in `switching`, then calls their hooks. A component
 * that is awake and started stands in a list for each phase it takes part in, which RunPhase
 * walks. Destruction works through the doomed queues in DestroyDoomed. Hooks can call back into
 * all of this, so flags are set before a hook runs and loops go by index or over a list taken out
 * beforehand.
 */
#include "engine/scene/world.h"

#include "engine/assets/asset_failure.h"
#include "engine/assets/templates.h"
#include "engine/scene/type_info.h"

namespace vantoria {
namespace {

void SwitchOff(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(false);
    }
}

}  // namespace

void LogFailure(const Component* component, const std::exception& failure) {
    if (dynamic_cast<const AssetError*>(&failure)) return AssetFailure::Get().Note(failure.what());
    if (!component) return LogError("{}", failure.what());
    LogError("{} on {}: {}", component->type().name, component->object().path(), failure.what());
}

World::World() = default;
World::~World() = default;

void World::LoadScene(std::string name) {
    // This overrides a pending request, and with 0 frames to wait the next SwitchSceneIfDue acts
    // on it.
    nextScene = {std::move(name), 0};
}

void World::LoadSceneAsync(std::string name) {
    // Asking again, as a second tap does, must not put the load off.
    if (!nextScene || nextScene->name != name) nextScene = {std::move(name), 1};
}

void World::SwitchSceneIfDue() {
    // The count is tested before it is lowered: a request with 1 passes one call, leaving 0, and
    // is carried out on the second.
    if (!nextScene || nextScene->framesToWait-- > 0) return;
    // The request is cleared before any hook runs, so a load that a hook asks for during the
    // switch stays pending for a later call.
    sceneName_ = std::exchange(nextScene, std::nullopt)->name;
    LogInfo("scene {}", sceneName_);

    // Destruction hooks may make new objects, which belong to the old scene too.
    const auto isOfScene = [](const Object* root) { return !root->isPersistent; };
    while (std::ranges::any_of(roots_, isOfScene)) {
        for (Object* root : roots_) {
            if (isOfScene(root)) root->Destroy();
        }
        DestroyDoomed();
    }
    onSceneUnloaded.Raise();

    Object& scene = Templates::Get().BuildScene(sceneName_, false);
    // All roots get their flags before the first creation hook runs, which is why this does not
    // call Activate for each root.
    const size_t first = switching.size();
    // Taking the children out first lets the loop walk a list of its own while the roots are
    // attached anew, and leaves the holder empty, so that Discard takes nothing else with it.
    for (Object* root : std::exchange(scene.children_, {})) {
        root->Attach(nullptr);
        if (root->activeSelf_) SpreadActivity(*root, true);
    }
    Discard(scene);
    WakeSwitchingFrom(first);
    onSceneLoaded.Raise();
}

Object* World::Find(std::string_view name) const {
    // Discard reorders the objects, so which of several namesakes comes first can change.
    const auto found = std::ranges::find_if(objects, [&](const auto& o) { return o->isActive_ && o->name == name; });
    return found == objects.end() ? nullptr : found->get();
}

Object& World::NewObject(std::string name, Object* parent, bool isTemplate) {
    Object& object = *objects.emplace_back(std::make_unique<Object>());
    object.placeInWorld = objects.size() - 1;
    object.name = std::move(name);
    object.isTemplate_ = isTemplate;
    object.Attach(parent);
    return object;
}

// Calls neither OnDisable nor OnDestroy; where those are due, they must have run before.
void World::Discard(Object& object) {
    while (!object.children_.empty()) Discard(*object.children_.back());
    for (const auto& component : object.components_) Retire(*component);
    object.Detach();
    // The last object fills the gap, so removal needs no shifting. With A B C D, discarding B
    // gives D place 1, swaps the two and pops B. For the last object itself, both steps change
    // nothing.
    objects.back()->placeInWorld = object.placeInWorld;
    std::swap(objects[object.placeInWorld], objects.back());
    objects.pop_back();
}

// The flags of the whole tree change before any hook runs, so that a hook sees the others as they will be.
void World::SpreadActivity(Object& object, bool isActive) {
    object.isActive_ = isActive;
    object.SnapDrawnPose();
    for (const auto& component : object.components_) switching.emplace_back(component.get());
    for (Object* child : object.children_) {
        // A child that is itself switched off keeps its whole subtree off. One already in the
        // wanted state is passed over.
        if (child->activeSelf_ && child->isActive_ != isActive) SpreadActivity(*child, isActive);
    }
}

void World::Activate(Object& object) {
    const size_t first = switching.size();
    SpreadActivity(object, true);
    WakeSwitchingFrom(first);
}

void World::WakeSwitchingFrom(size_t first) {
    // A hook may switch other objects, whose entries are pushed above `end` and removed again
    // before that call returns. This loop therefore keeps to its own range, and goes by index as
    // the vector may grow.
    const size_t end = switching.size();
    // Creation is a pass of its own, so that an OnEnable finds the other components of the batch
    // already created.
    for (size_t i = first; i < end; ++i) Create(*switching[i]);
    for (size_t i = first; i < end; ++i) Wake(*switching[i]);
    switching.resize(first);
}

void World::Deactivate(Object& object) {
    const size_t first = switching.size();
    SpreadActivity(object, false);
    const size_t end = switching.size();
    for (size_t i = first; i < end; ++i) switching[i]->StopRoutines();
    for (size_t i = first; i < end; ++i) {
        // An earlier OnDisable may have switched this object on again. The component is then still
        // awake and listed, and simply stays so.
        if (!switching[i]->object().isActive()) PutToSleep(*switching[i]);
    }
    switching.resize(first);
}

void World::Create(Component& component) {
    // An inactive object's component keeps isCreated false, so its creation is put off until the
    // object is first active.
    if (!component.object_->isActive_ || std::exchange(component.isCreated, true)) return;
    Guarded(&component, [&] { component.OnCreate(); });
}

void World::Wake(Component& component) {
    if (component.isAwake || !component.isCreated || !component.enabled_ || !component.object_->isActive_) return;
    component.isAwake = true;
    // One that has not started is only queued, so no phase hook reaches it before its OnStart.
    if (component.hasStarted_) {
        List(component);
    } else {
        toStart.emplace_back(component);
    }
    Guarded(&component, [&] { component.OnEnable(); });
}

void World::PutToSleep(Component& component) {
    if (!std::exchange(component.isAwake, false)) return;
    Unlist(component);
    Guarded(&component, [&] { component.OnDisable(); });
}

void World::RunStarts() {
    // The size is read anew each round, as an OnStart may wake further components, and these start
    // in the same pass.
    for (size_t i = 0; i < toStart.size(); ++i) {
        Component* component = toStart[i].get();
        // One put to sleep before its start is skipped and keeps hasStarted_ false, so its next
        // Wake queues it again. If it was queued twice, the second entry finds hasStarted_ set.
        if (!component || !component->isAwake || std::exchange(component->hasStarted_, true)) continue;
        List(*component);
        Guarded(component, [&] { component->OnStart(); });
    }
    toStart.clear();
}

void World::List(Component& component) {
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        if (!component.takesPartIn[phase]) continue;
        component.placeIn[phase] = static_cast<int>(listed[phase].size());
        listed[phase].push_back(&component);
    }
}

// This leaves a gap, as the list may be in use. RunPhase closes it.
void World::Unlist(Component& component) {
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        const int place = std::exchange(component.placeIn[phase], Component::kNotListed);
        if (place != Component::kNotListed) listed[phase][place] = nullptr;
    }
}

void World::RunPhase(Component::Phase phase, void (Component::*hook)()) {
    RunStarts();
    std::vector<Component*>& list = listed[phase];
    // The components of a crowd lie all over memory: each is asked for a little before its turn, so that the wait for
    // it overlaps the work on those before it.
    constexpr size_t kFetchAhead = 6;
    // The count is fixed beforehand, so what a hook adds to the list has its first turn in the
    // next run. Indexing stays valid when such an addition moves the storage.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        if (i + kFetchAhead < count) __builtin_prefetch(list[i + kFetchAhead]);
        if (Component* component = list[i]) Guarded(component, [&] { (component->*hook)(); });
    }
    CloseGaps(phase);
}

void World::CloseGaps(Component::Phase phase) {
    std::vector<Component*>& list = listed[phase];
    int kept = 0;
    for (Component* component : list) {
        if (!component) continue;
        // Places must follow the move, or Unlist would blank another's entry: [A, gap, C] becomes
        // [A, C], and C's place goes from 2 to 1. A component that no longer takes part in the
        // phase is dropped here too.
        component->placeIn[phase] = component->takesPartIn[phase] ? kept : Component::kNotListed;
        if (component->takesPartIn[phase]) list[kept++] = component;
    }
    list.resize(kept);
}

void World::DestroyDoomed() {
    // Destruction hooks may doom more, so this repeats until both queues are empty. Each batch is
    // taken out first, which lets hooks add to the queues meanwhile.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        DestroyNow(std::exchange(doomedObjects, {}));
    }
    routines_.Sweep();
}

void World::DestroyNow(Component& component) {
    component.SetEnabled(false);
    RunDestroyHook(component);
    // Comes after the hook, so that routines started in OnDestroy are stopped as well; the sweep
    // then frees them before the component goes.
    Retire(component);
    routines_.Sweep();
    // Fetched now, because the erase below frees the component.
    Object& object = component.object();
    std::erase_if(object.components_, [&](const auto& each) { return each.get() == &component; });
    object.NoteTreeChange();
}

void World::DestroyNow(const std::vector<Ref<Object>>& doomed) {
    SwitchOff(doomed);
    for (const Ref<Object>& object : doomed) {
        if (!object) continue;
        for (Component* component : object->GetAllInChildren<Component>(Inactive::Included)) RunDestroyHook(*component);
    }
    // A destruction hook may have switched one of them on again, and the engine's lists must not keep it.
    SwitchOff(doomed);
    // A routine's locals may point at its component, so they go first.
    routines_.Sweep();
    for (const Ref<Object>& object : doomed) {
        // An object doomed along with one of its ancestors may already have gone with it.
        if (object) Discard(*object);
    }
}

void World::RunDestroyHook(Component& component) {
    // Only a component whose OnCreate was called gets an OnDestroy, and clearing the flag first
    // keeps it from getting a second.
    if (std::exchange(component.isCreated, false)) Guarded(&component, [&] { component.OnDestroy(); });
}

void World::Retire(Component& component) {
    component.StopRoutines();
    Unlist(component);
}

void World::DestroyAll() {
    // The scene goes before what outlives scenes, as it does when another one is loaded.
    while (!roots_.empty()) {
        // Judged anew each round, since a hook may have made new scene objects; those too go
        // before the persistent ones.
        const bool onlyPersistent = std::ranges::all_of(roots_, &Object::isPersistent);
        for (Object* root : roots_) {
            if (onlyPersistent || !root->isPersistent) root->Destroy();
        }
        DestroyDoomed();
    }
    while (!objects.empty()) Discard(objects.back()->root());
}

}  // namespace vantoria
