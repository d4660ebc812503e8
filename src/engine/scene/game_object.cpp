/*
 * Keeps the scene tree, in which a parent owns its children and a child points back to its parent.
 * Each object caches whether it and all its ancestors are active. A change of parent or of the
 * active flag first refreshes that cache throughout the subtree and only then lets `Lifecycle`
 * wake components, so hooks meet a finished tree. Destruction is passed to `Lifecycle` as well.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime.h"

namespace engine {

GameObject::GameObject(Runtime& runtime, std::string name, GameObject* parent)
    : name(std::move(name)),
      runtime_(runtime),
      parent_(parent),
      isActiveInHierarchy_(!parent || parent->isActiveInHierarchy_) {}

GameObject& GameObject::AddChild(std::string childName, const Placement& placement) {
    auto& child =
        *children_.emplace_back(std::make_unique<GameObject>(runtime_, std::move(childName), this));
    child.Place(placement);
    return child;
}

GameObject& GameObject::Instantiate(const Prefab& prefab) {
    GameObject* instance = nullptr;
    // Building the prefab inside `Build` holds back `Awake` until the whole instance is in place.
    runtime_.GetLifecycle().Build([&] { instance = &prefab(*this); });
    return *instance;
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void GameObject::SetParent(GameObject& parent) {
    // One moved out of a dying tree could never be destroyed, and one moved in would not be told.
    const bool isSameFate = isDying_ == parent.isDying_;
    // An object counts as within itself, so this also refuses to make it its own parent. Below one
    // of its descendants it would be in a cycle cut off from the root.
    if (!parent_ || !IsAlive() || !parent.IsAlive() || !isSameFate || parent.IsWithin(*this)) {
        throw std::logic_error(name + " cannot become a child of " + parent.name);
    }
    // The world pose and the old stretch are read before the move, since they depend on the old
    // parent.
    const Vec3 position = WorldPosition();
    const float rotation = WorldRotation();
    const Vec2 oldStretch = parent_->LocalToWorld().Stretch();
    const Affine parentToWorld = parent.LocalToWorld();

    std::unique_ptr<GameObject> self = Detach();
    parent.children_.push_back(std::move(self));
    parent_ = &parent;

    SetWorldPosition(position);
    SetWorldRotation(rotation);
    // This keeps the apparent size: going from a stretch of 2 to one of 4 halves the local scale.
    // Under a flat parent the local scale stays as it was.
    if (!parentToWorld.IsFlat()) localScale *= Vec3{oldStretch / parentToWorld.Stretch(), 1};
    RefreshActive();
    runtime_.GetLifecycle().WakeActivated();
}

void GameObject::SetSiblingIndex(int index) {
    // The index counts places after this object has been taken out: moving A to 1 in A, B, C gives
    // B, A, C. Without a parent, `Detach` throws before `parent_` is used.
    std::unique_ptr<GameObject> self = Detach();
    auto& siblings = parent_->children_;
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()),
                    std::move(self));
}

// The count still includes this object, so it is one too high, and the clamp in `SetSiblingIndex`
// brings it to the end.
void GameObject::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->ChildCount() : 0); }

GameObject* GameObject::Find(std::string_view descendantName) {
    // The search goes depth first: a match deep below the first child is found before a direct
    // child that comes later. The object's own name is not compared.
    for (const auto& child : children_) {
        if (child->name == descendantName) return child.get();
        if (GameObject* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

void GameObject::SetActive(bool isActive) {
    if (isActiveSelf_ == isActive) return;
    isActiveSelf_ = isActive;
    // Below an inactive parent only the object's own flag changes, and it takes effect when the
    // parent becomes active.
    RefreshActive();
    runtime_.GetLifecycle().WakeActivated();
}

void GameObject::Destroy() { runtime_.GetLifecycle().MarkForDestruction(*this); }

void GameObject::DestroyImmediate() { runtime_.GetLifecycle().DestroyNow(*this); }

bool GameObject::IsMarkedForDestruction() const {
    return isMarked_ || (parent_ && parent_->IsMarkedForDestruction());
}

void GameObject::KeepAcrossLoads() { SetParent(runtime_.KeptRoot()); }

void GameObject::SendMessage(std::string_view message, const MessageValue& value) {
    // A handler may add components, which can move the vector's storage, so the loop uses an index
    // and reads the size anew. It ends early if a handler destroys the object.
    for (std::size_t i = 0; i < components_.size() && IsAlive(); ++i) {
        Guarded([&] { components_[i]->OnMessage(message, value); });
    }
}

void GameObject::Validate() {
    for (std::size_t i = 0; i < components_.size() && IsAlive(); ++i) {
        Guarded([&] { components_[i]->OnValidate(); });
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The owner is set before enrolment because `GetRuntime` goes through it.
    component->object_ = this;
    runtime_.GetLifecycle().Enrol(*components_.emplace_back(std::move(component)));
}

// The caller must put the returned object back into a list of children, or it is deleted with the
// pointer. `parent_` is left unchanged, which `SetSiblingIndex` relies on.
std::unique_ptr<GameObject> GameObject::Detach() {
    if (!parent_) throw std::logic_error(name + " is not in the scene");
    auto& siblings = parent_->children_;
    const auto place = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const auto& sibling) { return sibling.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

// It calls none of the app's code, so the tree stands still while it is walked.
void GameObject::RefreshActive() {
    const bool isActive = IsAlive() && isActiveSelf_ && (!parent_ || parent_->isActiveInHierarchy_);
    // If this object's state is the same, so is that of everything below it, and the walk can stop
    // here.
    if (isActive == isActiveInHierarchy_) return;
    isActiveInHierarchy_ = isActive;
    Lifecycle& lifecycle = runtime_.GetLifecycle();
    for (const auto& component : components_) {
        isActive ? lifecycle.NoteActivated(*component) : lifecycle.NoteDeactivated(*component);
    }
    // The children come after the flag is set, since they read it from their parent.
    for (const auto& child : children_) child->RefreshActive();
}

}  // namespace engine
