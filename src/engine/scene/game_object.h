#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/affine.h"
#include "engine/scene/component.h"

namespace engine {

/// Where an object lies in its parent. X runs right and y up, angles are degrees anticlockwise,
/// and a smaller z is nearer. Every object has a rectangle; those in the world leave it empty.
struct Placement {
    /// The corners of the parent's rectangle that this one follows, from (0, 0) at its bottom left
    /// to (1, 1). Where the two differ, the object stretches with its parent.
    Vec2 anchorMin{0.5F};
    Vec2 anchorMax{0.5F};
    /// The point of its own rectangle by which the object is placed, turned and scaled.
    Vec2 pivot{0.5F};
    /// From the anchors to the pivot.
    Vec2 anchoredPosition{0};
    /// The size, beyond the distance between the anchors.
    Vec2 sizeDelta{0};
    float localZ = 0;
    float localRotation = 0;
    Vec3 localScale{1};

    /// A rectangle of that size, centred `offset` away from one point of the parent.
    static Placement At(Vec2 anchor, Vec2 offset, Vec2 size = Vec2{0});
    /// The parent's whole rectangle, less a margin on every side.
    static Placement Fill(Vec2 margin = Vec2{0});
};

/// A template for objects: it adds one to `parent`, with all its children and components.
using Prefab = std::function<GameObject&(GameObject& parent)>;

/// A node of the scene's tree. It owns its children and components.
class GameObject final : public Tracked, public Placement {
public:
    GameObject(Runtime& runtime, std::string name, GameObject* parent);

    Runtime& GetRuntime() const { return runtime_; }

    // The tree. Widgets are drawn in its order, later ones on top.

    GameObject& AddChild(std::string childName, const Placement& placement = {});
    /// Adds a child from a template. Its components wake once it is complete.
    GameObject& Instantiate(const Prefab& prefab);
    GameObject* Parent() const { return parent_; }
    /// This is `ancestor`, or lies below it.
    bool IsWithin(const GameObject& ancestor) const;
    /// Makes this the last child of `parent`, keeping its pose in the world.
    void SetParent(GameObject& parent);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject& Child(int index) const { return *children_.at(index); }
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// The first object of that name below this one, active or not.
    GameObject* Find(std::string_view descendantName);

    // Life.

    void SetActive(bool isActive);
    bool IsActiveSelf() const { return isActiveSelf_; }
    /// This and all above it are active.
    bool IsActiveInHierarchy() const { return isActiveInHierarchy_; }
    /// Destroys this and all below it at the end of the frame.
    void Destroy();
    /// Takes it out of the scene and empties its handles now. References last out the frame.
    void DestroyImmediate();
    bool IsMarkedForDestruction() const;
    /// Moves this out of the scene, so that it survives scene loads.
    void KeepAcrossLoads();

    // Components.

    /// Inside a scene's builder or a `Prefab` the component wakes when that has finished, so its
    /// settings can still be written. Elsewhere it wakes at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// The first component of that class or interface, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// The nearest one on this object or above it, or null.
    template <class T>
    T* GetComponentInParents() const {
        T* own = GetComponent<T>();
        return own || !parent_ ? own : parent_->GetComponentInParents<T>();
    }

    /// Those of this object and of the active ones below it, in the tree's order.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        CollectComponents(found);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    void SendMessage(std::string_view message, const MessageValue& value = {});
    /// Tells the components that their scene settings have been changed.
    void Validate();

    // Pose.

    void Place(const Placement& placement) { static_cast<Placement&>(*this) = placement; }
    /// From the parent's pivot to this one's.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    float WorldZ() const;
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    Vec2 Size() const;
    void SetHeight(float height) { sizeDelta.y += height - Size().y; }
    /// The rectangle around the pivot, in this object's own units.
    Rect LocalRect() const;
    Affine LocalToParent() const;
    Affine LocalToWorld() const;

    std::string name;
    std::string tag;
    /// From 0 to 31, for point tests.
    int layer = 0;
    /// While it is hidden, or shown but clear, the pictures and lines of what it would show are
    /// made, so that the frame that shows it need not wait for them. For what a screen is sure to
    /// show soon.
    bool readsAheadWhileHidden = false;

private:
    friend class Lifecycle;

    template <class T>
    void CollectComponents(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const auto& child : children_) {
            if (child->isActiveSelf_) child->CollectComponents(found);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> Detach();
    void RefreshActive();
    Vec2 AnchorPoint() const;

    Runtime& runtime_;
    GameObject* parent_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool isActiveSelf_ = true;
    bool isActiveInHierarchy_;
    bool isMarked_ = false;
    bool isDying_ = false;
};

}  // namespace engine
