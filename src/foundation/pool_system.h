#pragma once

#include <map>

#include "engine/scene/component.h"
#include "foundation/free_list.h"

namespace vantoria {

// A panel's own pool of list rows. It hands them out inactive, so that the caller can give a row its data first.
// Free rows wait under this component's object, which therefore must not be a row root.
class PoolSystem : public Component {
public:
    struct PoolData {
        Ref<Object> root;
        Ref<Object> prefab;

        static void Describe(Type<PoolData>& type);
    };

    Ref<Object> root;
    std::string folder;  // Its templates join the named ones.
    Ref<Object> prefab;
    std::vector<Ref<Object>> prefabs;
    std::vector<PoolData> poolDatas;

    static void Describe(Type<PoolSystem>& type);

    // Each gives none when the template is missing.
    Object* GetObjectFromPool(Object* rowRoot, Object* original, Vec3 position, Quat rotation, Vec3 scale,
                              bool isLocal);
    Object* GetUIObjectFromPool();
    Object* GetUIObjectFromPool(int index);
    Object* GetObjectFromPool();
    Object* GetObjectFromPool(int index);
    Object* GetObjectFromPool(std::string_view name, bool isLocal) { return GetObjectFromPool(name, {}, isLocal); }
    Object* GetObjectFromPool(std::string_view name, Vec3 position, bool isLocal);

    void Return(Object& row);
    // Returns every child of every row root.
    void Clear();

private:
    void OnCreate() override;
    void CheckAsset(AssetCheck& check) const;
    Object* TakeAtOrigin(const PoolData& data, bool isLocal);

    std::map<std::string, FreeList, std::less<>> pools;
};

// Makes copies of its templates by name, and never uses one again.
class Sss : public Component {
public:
    std::vector<Ref<Object>> prefabs;
    std::vector<Ref<Object>> pooledObjects;

    static void Describe(Type<Sss>& type);

    Object* GetObject(std::string_view name);
    void ReleaseObject(Object& object) { object.SetActive(false); }
};

}  // namespace vantoria
