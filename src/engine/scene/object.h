#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vantoria {

class Component;
class TypeInfo;

inline constexpr int kLayerCount = 32;

enum class Inactive { Skipped, Included };
enum class Keep { WorldPose, LocalPose };

// A node of the scene: a name, a place in the tree, a pose and the components that make it something.
// Include engine/scene/component.h to use one.
class Object final : public Tracked {
public:
    std::string name;
    std::string tag;

    Object();
    Object(const Object&) = delete;
    ~Object();

    // A new, empty, active object.
    static Object& Create(std::string name, Object* parent = nullptr);
    // A copy of this template or live object with all below it, under the same name. References that point inside the
    // tree point into the copy. It keeps its local pose, and is active when this one's own flag is.
    Object& Instantiate(Object* parent = nullptr) const;
    Object& Instantiate(Pose worldPose, Object* parent = nullptr) const;
    // The same, but left inactive, so that it can be set up before any hook runs.
    Object& InstantiateInactive(Object* parent = nullptr) const;
    // With all below it, at the end of the frame.
    void Destroy();
    bool isDoomed() const { return isDoomed_; }
    // Makes this a root that outlives scene loads.
    void MakePersistent();
    // Part of a template: it can be read and copied, but is never active and gets no hooks.
    bool isTemplate() const { return isTemplate_; }

    // Its own flag, and whether it and all above it have theirs set.
    bool activeSelf() const { return activeSelf_; }
    bool isActive() const { return isActive_; }
    void SetActive(bool active);
    int layer() const { return layer_; }
    void SetLayer(int layer);

    Object* parent() const { return parent_; }
    Object& root();
    // Copy the list first when the loop moves children.
    std::span<Object* const> children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const;  // Throws when there is none.
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);
    void SetSiblingIndex(int index);              // Past the end means last.
    bool IsWithin(const Object& ancestor) const;  // True for itself too.
    // A path of names from here, with "." and "..": "panel/title".
    Object* Find(std::string_view path) const;
    // The first of that name anywhere below, depth first.
    Object* FindBelow(std::string_view name) const;
    std::string path() const;
    // Goes up whenever, here or below, an object is added, removed, reordered or switched, or a component is.
    uint32_t treeVersion() const { return treeVersion_; }

    // Needs engine/scene/type.h. On an active object the component's first hooks run at once.
    template <class T>
    T& Add();
    Component& Add(std::unique_ptr<Component> component, const TypeInfo& type, std::string label = {});
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The first component that is a T, which may be a base class or an interface.
    template <class T>
    T* Get() const;
    // These three look at this object too, whether it is active or not.
    template <class T>
    T* GetInParent() const;
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skipped) const;
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skipped) const;
    // Calls every component of an active object that implements the message's interface, and tells whether one did:
    // `target.Send(&HitReceiver::OnHit, damage)`.
    template <class Receiver, class... Params, class... Args>
    bool Send(void (Receiver::*message)(Params...), Args&&... args);

    Vec3 localPosition() const { return local.position; }
    Quat localRotation() const { return local.rotation; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    const Pose& pose() const {
        if (isWorldStale) RefreshWorld();
        return world;
    }
    Vec3 position() const { return pose().position; }
    Quat rotation() const { return pose().rotation; }
    Vec3 scale() const;
    Vec3 right() const { return pose().right(); }
    Vec3 up() const { return pose().up(); }
    Vec3 forward() const { return pose().forward(); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Pose pose);
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - position(), up)); }
    // A further turn about its own axes.
    void Rotate(Vec3 angles) { SetLocalRotation(glm::normalize(local.rotation * Euler(angles))); }
    Vec3 TransformPoint(Vec3 localPoint) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;

    // Where the object is shown. Whatever is moved during a physics step, by a body or by a script, is shown on its way
    // between the last two steps; so draw, project and aim cameras from this pose.
    const Pose& drawnPose() const;
    Mat4 drawnMatrix() const;
    // After a jump made during a step: show the object where it is, not on its way there.
    void SnapDrawnPose() { movedInStep = kNever; }

private:
    friend class Component;
    friend class World;

    static constexpr int64_t kNever = -1;

    Object& CopyTree(Object* parent) const;
    void Detach();
    void Attach(Object* parent);
    void NoteTreeChange();
    void RefreshActivity();
    void SetLocalPose(Pose pose);
    void NoteMove();
    void RefreshWorld() const;
    template <class T>
    void CollectInChildren(Inactive inactive, std::vector<T*>& found) const;

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Pose local;
    Vec3 localScale_{1};
    Pose localBeforeStep;
    int64_t movedInStep = kNever;
    mutable Pose world;
    mutable Vec3 worldScale{1};
    mutable Pose drawn;
    mutable int64_t drawnInFrame = kNever;
    size_t placeInWorld = 0;
    uint32_t treeVersion_ = 0;
    int layer_ = 0;
    mutable bool isWorldStale = true;
    bool activeSelf_ = false;
    bool isActive_ = false;
    bool isTemplate_ = false;
    bool isPersistent = false;
    bool isDoomed_ = false;
    bool isWatched = false;
};

template <class T>
T* Object::GetInParent() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParent<T>();
}

template <class T>
T* Object::GetInChildren(Inactive inactive) const {
    if (T* found = Get<T>()) return found;
    for (const Object* child : children_) {
        if (!child->activeSelf_ && inactive == Inactive::Skipped) continue;
        if (T* found = child->GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetAllInChildren(Inactive inactive) const {
    std::vector<T*> found;
    CollectInChildren(inactive, found);
    return found;
}

template <class T>
void Object::CollectInChildren(Inactive inactive, std::vector<T*>& found) const {
    for (const auto& component : components_) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const Object* child : children_) {
        if (child->activeSelf_ || inactive == Inactive::Included) child->CollectInChildren(inactive, found);
    }
}

}  // namespace vantoria
