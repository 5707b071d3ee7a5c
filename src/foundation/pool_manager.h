#pragma once

#include <map>
#include <unordered_map>

#include "engine/scene/component.h"
#include "foundation/free_list.h"

namespace vantoria {

// The scene's store of objects that come and go: shots by their template, everything else by its template's name.
// Free instances wait inactive in one container a name. What is placed in groups below the manager in the scene is
// registered at creation, and can then be taken by name alone.
class PoolManager : public Component {
public:
    static inline Ref<PoolManager> ins;

    static void Describe(Type<PoolManager>& type);

    // An instance is in its place before it is activated. A new one is active only when its template is.
    Object& GetObjectFromPool(const Object& original, Vec3 position, Quat rotation);
    Object& GetObjectFromPool(const Object& original, Object& parent, Vec3 localPosition, Quat localRotation);
    // For interface elements: the last child of the parent, and always active.
    Object& GetObjectFromPool(const Object& original, Object& parent);
    // These two throw for a name that was not registered.
    Object& GetObjectFromPool(std::string_view name, Vec3 position, Quat rotation);
    Object& GetObjectFromPool(std::string_view name, Object& parent, Vec3 localPosition, Quat localRotation);
    template <std::derived_from<Component> T>
    T& GetShot(const T& original, Vec3 position, Quat rotation) {
        return *TakeShot(original.object(), {position, rotation}).template Get<T>();
    }

    // An object goes back under the name that it has now. These throw when nothing of that name was ever taken.
    void ReturnObjToPool(Object& object);
    void ReturnObjToPool(Object& object, std::string_view containerName);
    void ReturnObjToPoolAndSetParentToPoolRoot(Object& object) { ReturnObjToPool(object); }
    void ReturnObjsToPool(std::vector<Ref<Object>>& objects);
    void ReturnObjectsToPoolOfParent(Object& parent);
    // These three leave the object where it is in the tree. The first is for one that may not have come from a pool.
    void ReturnObjToPoolCheckQueue(Object& object);
    void ReturnObjToPool(const Object& original, Object& instance);
    void ReturnObjToPool(const Component& originalShot, Component& shot);
    void ReturnObjToPoolAndSetParentToPoolRoot(const Component& originalShot, Component& shot);

private:
    void OnCreate() override;
    void CheckAsset(AssetCheck& check) const;
    void Register(Object& placed);
    const Object& Registered(std::string_view name) const;
    FreeList& QueueOf(std::string_view name);
    Object& Container(std::string_view name);
    Object& TakeShot(const Object& original, Pose pose);
    Object& TakeAt(FreeList& queue, const Object& original, Pose pose);
    Object& TakeUnder(const Object& original, Object& parent, Pose localPose, bool alwaysActive);

    std::unordered_map<const Object*, FreeList> shots;
    std::map<std::string, FreeList, std::less<>> pools;
    std::map<std::string, Ref<Object>, std::less<>> poolRoots;
    std::map<std::string, Ref<Object>, std::less<>> registered;
};

}  // namespace vantoria
