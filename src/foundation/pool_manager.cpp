/*
 * Lends out instances and takes them back, so that they are reused instead of created anew. There
 * are two sets of queues: pools goes by object name, shots by the address of the original. A take
 * asks the queue first and instantiates the original only when nothing is free; a return parks the
 * object, switched off, in the queue. An object must go back to the set it was taken from, or
 * later takes won't find it.
 */
#include "foundation/pool_manager.h"

#include "engine/scene/type.h"

namespace vantoria {
namespace {

// A copy of the list, because the callers move children to other parents while they loop.
std::vector<Object*> ChildrenOf(const Object& parent) {
    return {parent.children().begin(), parent.children().end()};
}

// Finds or adds without making a text of the name, which would allocate at every take.
template <class Value>
Value& EntryOf(std::map<std::string, Value, std::less<>>& entries, std::string_view name) {
    const auto found = entries.find(name);
    return found != entries.end() ? found->second : entries[std::string(name)];
}

// Adding an object twice has no effect, so a repeated return does no harm. Without a container the
// object stays under its present parent.
void Park(FreeList& queue, Object& object, Object* container = nullptr) {
    queue.Add(object);
    object.SetActive(false);
    if (container && object.parent() != container) object.SetParent(container);
}

}  // namespace

void PoolManager::Describe(Type<PoolManager>& type) {
    type.Check(&PoolManager::CheckAsset);
}

void PoolManager::OnCreate() {
    ins = this;
    // Register creates containers below this same object during the loop; the copied list keeps
    // them from being visited as groups.
    for (Object* group : ChildrenOf(object())) {
        if (!group->activeSelf()) continue;
        for (Object* placed : ChildrenOf(*group)) {
            if (placed->activeSelf()) Register(*placed);
        }
        // A group that still holds a switched-off object is kept.
        if (group->childCount() == 0) group->Destroy();
    }
}

void PoolManager::Register(Object& placed) {
    // The first object of a name becomes the original for takes by name. It is also parked as a
    // free instance, so the first take may hand out the original itself.
    registered.try_emplace(placed.name, placed);
    Park(EntryOf(pools, placed.name), placed, &Container(placed.name));
}

void PoolManager::CheckAsset(AssetCheck& check) const {
    std::map<std::string_view, int> uses;
    for (const Object* group : object().children()) {
        for (const Object* placed : group->children()) {
            check.Require(++uses[placed->name] == 1, "two pooled objects are named \"{}\"", placed->name);
        }
    }
}

const Object& PoolManager::Registered(std::string_view name) const {
    const auto found = registered.find(name);
    // An entry outlives its object, so the reference is tested as well as the name.
    if (found == registered.end() || !found->second) throw Error("nothing named \"{}\" was placed in the pool", name);
    return *found->second;
}

FreeList& PoolManager::QueueOf(std::string_view name) {
    const auto found = pools.find(name);
    if (found == pools.end()) throw Error("nothing named \"{}\" was ever taken from the pool", name);
    return found->second;
}

Object& PoolManager::Container(std::string_view name) {
    Ref<Object>& container = EntryOf(poolRoots, name);
    // Made at first use, and again if the container has been destroyed since.
    if (!container) container = Object::Create(std::string(name), &object());
    return *container;
}

Object& PoolManager::TakeAt(FreeList& queue, const Object& original, Pose pose) {
    Object* reused = queue.Take();
    if (!reused) return original.Instantiate(pose, &Container(original.name));
    reused->SetPose(pose);
    reused->SnapDrawnPose();
    // Switched on last, so that whatever starts on enabling, such as PoolObject's countdown, finds
    // the object in its new place.
    reused->SetActive(true);
    return *reused;
}

Object& PoolManager::TakeUnder(const Object& original, Object& parent, Pose localPose, bool alwaysActive) {
    Object* reused = EntryOf(pools, original.name).Take();
    // A new instance starts switched off, so that it too gets its parent and pose before it is
    // enabled.
    Object& taken = reused ? *reused : original.InstantiateInactive();
    taken.SetParent(&parent, Keep::LocalPose);
    taken.SetSiblingIndex(parent.childCount());
    taken.SetLocalPosition(localPose.position);
    taken.SetLocalRotation(localPose.rotation);
    // The last user or the former parent may have left another scale.
    taken.SetLocalScale(Vec3(1));
    taken.SnapDrawnPose();
    // A reused object was switched off by Park, so it is always switched on. A new one follows its
    // original, unless the caller wants it active regardless.
    taken.SetActive(reused || alwaysActive || original.activeSelf());
    return taken;
}

Object& PoolManager::TakeShot(const Object& original, Pose pose) {
    // Keyed by address, so two originals with the same name don't share instances. The return has
    // to pass the very same original.
    return TakeAt(shots[&original], original, pose);
}

Object& PoolManager::GetObjectFromPool(const Object& original, Vec3 position, Quat rotation) {
    return TakeAt(EntryOf(pools, original.name), original, {position, rotation});
}

Object& PoolManager::GetObjectFromPool(const Object& original, Object& parent, Vec3 localPosition, Quat localRotation) {
    return TakeUnder(original, parent, {localPosition, localRotation}, false);
}

Object& PoolManager::GetObjectFromPool(const Object& original, Object& parent) {
    return TakeUnder(original, parent, {}, true);
}

Object& PoolManager::GetObjectFromPool(std::string_view name, Vec3 position, Quat rotation) {
    return GetObjectFromPool(Registered(name), position, rotation);
}

Object& PoolManager::GetObjectFromPool(std::string_view name, Object& parent, Vec3 localPosition, Quat localRotation) {
    return GetObjectFromPool(Registered(name), parent, localPosition, localRotation);
}

void PoolManager::ReturnObjToPool(Object& returned) {
    ReturnObjToPool(returned, returned.name);
}

void PoolManager::ReturnObjToPool(Object& returned, std::string_view containerName) {
    // The scene is ending.
    if (!object().isActive() || object().isDoomed()) return;
    // Looked up before the object is touched: a name without a queue throws and leaves the object
    // as it was. The queue goes by the object's own name, and containerName only decides where it
    // is kept.
    FreeList& queue = QueueOf(returned.name);
    Park(queue, returned, &Container(containerName));
}

void PoolManager::ReturnObjsToPool(std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& each : objects) {
        // Instances that were destroyed meanwhile are skipped, and the caller's list ends up empty
        // either way.
        if (each) ReturnObjToPool(*each);
    }
    objects.clear();
}

void PoolManager::ReturnObjectsToPoolOfParent(Object& parent) {
    for (Object* child : ChildrenOf(parent)) ReturnObjToPool(*child);
}

void PoolManager::ReturnObjToPoolCheckQueue(Object& returned) {
    // Creates a missing queue where QueueOf would throw, so objects that never came from the pool
    // can be handed in. The parent stays as it is.
    Park(EntryOf(pools, returned.name), returned);
}

void PoolManager::ReturnObjToPool(const Object& original, Object& instance) {
    // The queue follows the original's name, so an instance that has been renamed still returns to
    // the right one.
    Park(QueueOf(original.name), instance);
}

void PoolManager::ReturnObjToPool(const Component& originalShot, Component& shot) {
    Park(shots[&originalShot.object()], shot.object());
}

void PoolManager::ReturnObjToPoolAndSetParentToPoolRoot(const Component& originalShot, Component& shot) {
    // The container goes by the original's name, the same one TakeAt uses for a new shot.
    Park(shots[&originalShot.object()], shot.object(), &Container(originalShot.object().name));
}

}  // namespace vantoria
