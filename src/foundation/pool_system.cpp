/*
 * Keeps list rows in free lists keyed by object name. A take looks under the template's name,
 * makes an inactive copy when nothing is free there, and places the row under its root without
 * activating it. Return files a row under the name it has at that moment, so a renamed row ends up
 * in a different list. At creation the folder's templates join the named ones and templates lying
 * in the scene are hidden. Sss shares only the lookup by name and makes a new copy at each call.
 */
#include "foundation/pool_system.h"

#include "engine/assets/templates.h"
#include "engine/scene/type.h"

namespace vantoria {
namespace {

// Skips unset references, and gives the first match when two objects share a name.
Object* FindNamed(const std::vector<Ref<Object>>& objects, std::string_view name) {
    const auto found =
        std::ranges::find_if(objects, [&](const Ref<Object>& each) { return each && each->name == name; });
    return found == objects.end() ? nullptr : found->get();
}

// A row template that lies in the scene would be seen.
void Hide(const Ref<Object>& original) {
    if (original && !original->isTemplate()) original->SetActive(false);
}

}  // namespace

void PoolSystem::PoolData::Describe(Type<PoolData>& type) {
    type.Field("root", &PoolData::root);
    type.Field("prefab", &PoolData::prefab);
}

void PoolSystem::Describe(Type<PoolSystem>& type) {
    type.Field("root", &PoolSystem::root);
    type.Field("folder", &PoolSystem::folder);
    type.Field("prefab", &PoolSystem::prefab);
    type.Field("prefabs", &PoolSystem::prefabs);
    type.Field("poolDatas", &PoolSystem::poolDatas);
    type.Check(&PoolSystem::CheckAsset);
}

void PoolSystem::CheckAsset(AssetCheck& check) const {
    std::vector<PoolData> lists = poolDatas;
    lists.push_back({root, prefab});
    for (const PoolData& list : lists) {
        if (!list.root) continue;
        // Clear would otherwise collect the waiting free rows and file them a second time.
        check.Require(list.root != &object(), "free rows wait under this object, so it cannot be a row root");
        // Clear would otherwise put the template itself among the free rows, to be handed out as a
        // row.
        check.Require(!list.prefab || list.root != list.prefab->parent(), "a row template lies in its row root");
    }
}

void PoolSystem::OnCreate() {
    if (!folder.empty()) {
        for (Object* found : Templates::Get().LoadAll(folder)) prefabs.emplace_back(found);
    }
    Hide(prefab);
    for (const Ref<Object>& named : prefabs) Hide(named);
    for (const PoolData& list : poolDatas) Hide(list.prefab);
}

Object* PoolSystem::GetObjectFromPool(Object* rowRoot, Object* original, Vec3 position, Quat rotation, Vec3 scale,
                                      bool isLocal) {
    if (!original) return nullptr;
    Object* row = pools[original->name].Take();
    if (!row) row = &original->InstantiateInactive();
    // The parent comes before the pose: a world position set earlier would shift when the row
    // keeps its local pose under a new parent.
    row->SetParent(rowRoot, Keep::LocalPose);
    if (isLocal) {
        row->SetLocalPosition(position);
        row->SetLocalRotation(rotation);
    } else {
        row->SetPose({position, rotation});
    }
    row->SetLocalScale(scale);
    return row;
}

Object* PoolSystem::TakeAtOrigin(const PoolData& data, bool isLocal) {
    return GetObjectFromPool(data.root.get(), data.prefab.get(), {}, {}, Vec3(1), isLocal);
}

Object* PoolSystem::GetUIObjectFromPool() {
    return TakeAtOrigin({root, prefab}, true);
}

Object* PoolSystem::GetUIObjectFromPool(int index) {
    // An index outside the list throws std::out_of_range, whereas an unset prefab gives null.
    return TakeAtOrigin(poolDatas.at(index), true);
}

Object* PoolSystem::GetObjectFromPool() {
    return TakeAtOrigin({root, prefab}, false);
}

Object* PoolSystem::GetObjectFromPool(int index) {
    return TakeAtOrigin(poolDatas.at(index), false);
}

Object* PoolSystem::GetObjectFromPool(std::string_view name, Vec3 position, bool isLocal) {
    return GetObjectFromPool(root.get(), FindNamed(prefabs, name), position, {}, Vec3(1), isLocal);
}

void PoolSystem::Return(Object& row) {
    pools[row.name].Add(row);
    row.SetActive(false);
    row.SetParent(&object(), Keep::LocalPose);
}

void PoolSystem::Clear() {
    // Return moves a row to another parent and so changes the child lists; the rows are gathered
    // first so that no loop runs over a changing list.
    std::vector<Object*> rows;
    const auto collect = [&](const Ref<Object>& rowRoot) {
        if (rowRoot) rows.insert(rows.end(), rowRoot->children().begin(), rowRoot->children().end());
    };
    collect(root);
    for (const PoolData& list : poolDatas) collect(list.root);
    for (Object* row : rows) Return(*row);
}

void Sss::Describe(Type<Sss>& type) {
    type.Field("prefabs", &Sss::prefabs);
}

Object* Sss::GetObject(std::string_view name) {
    const Object* original = FindNamed(prefabs, name);
    return original ? pooledObjects.emplace_back(original->Instantiate()).get() : nullptr;
}

}  // namespace vantoria
