// An object's life, its place in the tree and its components. Its pose is in object_pose.cpp.
#include "engine/scene/object.h"

#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

namespace vantoria {
namespace {

// Makes objects, copies them, moves them about the tree and queues them for destruction. A copy is
// built in passes: CopyTree makes the bare tree, this function pairs originals with copies,
// CopyFields fills the components, and only then does the copy join its parent and get its active
// flag. Detach and Attach keep the parent link in step with the list that holds the object, which
// is the parent's children or the world's roots.
void PairTrees(const Object& original, Object& copy, Copier& copier) {
    copier.Pair(original, copy);
    for (int i = 0; i < copy.childCount(); ++i) PairTrees(original.child(i), copy.child(i), copier);
}

void CopyFields(const Object& original, Object& copy, const Copier& copier) {
    // Components are matched by index, which relies on CopyTree adding them in the original's
    // order.
    for (size_t i = 0; i < copy.components().size(); ++i) {
        const Component* from = original.components()[i].get();
        Component* to = copy.components()[i].get();
        // The cast to void* gives the address of the complete object, wherever its Component part
        // lies.
        from->type().Copy(dynamic_cast<void*>(to), dynamic_cast<const void*>(from), copier);
    }
    for (int i = 0; i < copy.childCount(); ++i) CopyFields(original.child(i), copy.child(i), copier);
}

}  // namespace

Object::Object() = default;
Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    Object& object = World::Get().NewObject(std::move(name), parent, false);
    object.SetActive(true);
    return object;
}

Object& Object::Instantiate(Object* parent) const {
    Object& copy = InstantiateInactive(parent);
    copy.SetActive(activeSelf_);
    return copy;
}

Object& Object::Instantiate(Pose worldPose, Object* parent) const {
    Object& copy = InstantiateInactive(parent);
    // Needs the parent in place, as a world pose becomes a local one through it.
    copy.SetPose(worldPose);
    copy.SetActive(activeSelf_);
    return copy;
}

Object& Object::InstantiateInactive(Object* parent) const {
    // The copy joins its parent last, as that parent may lie inside the original.
    Object& copy = CopyTree(nullptr);
    Copier copier;
    // All pairs must be known before the first field is copied, as a field may refer to an object
    // further on in the tree.
    PairTrees(*this, copy, copier);
    CopyFields(*this, copy, copier);
    copy.SetParent(parent, Keep::LocalPose);
    return copy;
}

Object& Object::CopyTree(Object* parent) const {
    Object& copy = World::Get().NewObject(name, parent, false);
    copy.tag = tag;
    copy.layer_ = layer_;
    copy.local = local;
    copy.localScale_ = localScale_;
    // The top stays off while the copy is built; those below keep their own flags for when it is
    // switched on.
    copy.activeSelf_ = parent && activeSelf_;
    for (const auto& component : components_) {
        copy.Add(component->type().create(), component->type(), component->label());
    }
    for (const Object* child : children_) child->CopyTree(&copy);
    return copy;
}

void Object::Destroy() {
    if (isTemplate_) throw Error("the template {} cannot be destroyed", path());
    // A second call finds the flag set and queues nothing.
    if (!std::exchange(isDoomed_, true)) World::Get().doomedObjects.emplace_back(this);
}

void Object::MakePersistent() {
    SetParent(nullptr);
    isPersistent = true;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    NoteTreeChange();
    RefreshActivity();
}

void Object::RefreshActivity() {
    // The parent's isActive_ already sums up all above it, so one step up is enough once the
    // parent is up to date.
    const bool shouldBeActive = activeSelf_ && !isTemplate_ && (!parent_ || parent_->isActive_);
    if (shouldBeActive == isActive_) return;
    shouldBeActive ? World::Get().Activate(*this) : World::Get().Deactivate(*this);
}

void Object::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw Error("there is no layer {}", layer);
    if (std::exchange(layer_, layer) == layer) return;
    for (const auto& component : components_) {
        if (component->isWatching) component->OnLayerChanged();
    }
}

Object& Object::root() {
    return parent_ ? parent_->root() : *this;
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount()) throw Error("{} has no child {}", path(), index);
    return *children_[index];
}

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == parent_) return;
    // A loop in the tree would leave root(), path() and NoteTreeChange() without an end.
    if (parent && parent->IsWithin(*this)) throw Error("{} cannot go under itself", path());
    if (isTemplate_ || (parent && parent->isTemplate_)) throw Error("{}: a template cannot be rearranged", path());

    // Read before Detach, while the old parent still counts.
    const Pose worldPose = pose();
    const Vec3 scaleBefore = scale();
    Detach();
    Attach(parent);
    NoteMove();
    if (keep == Keep::WorldPose) {
        SetPose(worldPose);
        const Vec3 above = parent ? parent->scale() : Vec3{1};
        // A world scale of 2 under a parent of 4 gives a local 0.5. If the parent is flat along an
        // axis there is nothing to divide by, and the local scale stays.
        if (above.x * above.y * above.z != 0) SetLocalScale(scaleBefore / above);
    }
    // The start of a blend was local to the old parent and means nothing under the new one.
    SnapDrawnPose();
    RefreshActivity();
}

void Object::Detach() {
    // Before the link is cut, so that the old ancestors are counted up too; Attach does the same
    // for the new ones.
    NoteTreeChange();
    std::erase(parent_ ? parent_->children_ : World::Get().roots_, this);
    parent_ = nullptr;
}

void Object::Attach(Object* parent) {
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
    } else if (!isTemplate_) {
        World::Get().roots_.push_back(this);
    }
    NoteTreeChange();
}

void Object::NoteTreeChange() {
    for (Object* each = this; each; each = each->parent_) ++each->treeVersion_;
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : World::Get().roots_;
    if (std::erase(siblings, this) == 0) return;
    // The index counts without the object itself: of four siblings three are left, so 9 becomes 3,
    // the end, and -1 becomes 0.
    siblings.insert(siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings)), this);
    NoteTreeChange();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object* Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Object* next = nullptr;
    // An empty step stays here, so a leading or trailing slash does no harm.
    if (step == "." || step.empty()) {
        next = const_cast<Object*>(this);
    } else if (step == "..") {
        next = parent_;
    } else if (const auto found = std::ranges::find(children_, step, &Object::name); found != children_.end()) {
        next = *found;
    }
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

Object* Object::FindBelow(std::string_view wanted) const {
    for (Object* child : children_) {
        // A match deep in an earlier branch comes before a shallow one in a later branch.
        if (Object* found = child->name == wanted ? child : child->FindBelow(wanted)) return found;
    }
    return nullptr;
}

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

Component& Object::Add(std::unique_ptr<Component> component, const TypeInfo& type, std::string label) {
    // Refers to the component and not to its slot, so it holds even if the list grows during
    // Create or Wake.
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    added.type_ = &type;
    added.label_ = std::move(label);
    NoteTreeChange();
    World::Get().Create(added);
    World::Get().Wake(added);
    return added;
}

}  // namespace vantoria
