/*
 * Derives poses from the placement on demand, recursing up through the parents, so a changed
 * ancestor shows in the next call and nothing needs invalidating. The setters undo the same sums
 * to find local values. Depth and rotation are added up apart from the affine transform.
 */
#include "engine/scene/game_object.h"

namespace engine {

Placement Placement::At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {
        .anchorMin = anchor, .anchorMax = anchor, .anchoredPosition = offset, .sizeDelta = size};
}

Placement Placement::Fill(Vec2 margin) {
    // With a margin of 10 in a parent 100 wide, `Size` gives 100 * 1 - 20 = 80, which the default
    // centred pivot leaves 10 from either side.
    return {.anchorMin = Vec2{0}, .anchorMax = Vec2{1}, .sizeDelta = -2.0F * margin};
}

Vec3 GameObject::LocalPosition() const { return {AnchorPoint() + anchoredPosition, localZ}; }

void GameObject::SetLocalPosition(Vec3 position) {
    anchoredPosition = Vec2{position} - AnchorPoint();
    localZ = position.z;
}

Vec3 GameObject::WorldPosition() const { return {LocalToWorld()(Vec2{0}), WorldZ()}; }

void GameObject::SetWorldPosition(Vec3 position) {
    if (parent_) {
        position = {parent_->LocalToWorld().Invert(position), position.z - parent_->WorldZ()};
    }
    SetLocalPosition(position);
}

float GameObject::WorldRotation() const {
    return localRotation + (parent_ ? parent_->WorldRotation() : 0);
}

void GameObject::SetWorldRotation(float degrees) {
    localRotation = degrees - (parent_ ? parent_->WorldRotation() : 0);
}

Vec2 GameObject::Size() const {
    if (!parent_ || anchorMin == anchorMax) return sizeDelta;
    return parent_->Size() * (anchorMax - anchorMin) + sizeDelta;
}

Rect GameObject::LocalRect() const {
    const Vec2 size = Size();
    // A size of (100, 40) with the pivot at (0.5, 0) reaches from (-50, 0) to (50, 40).
    return {-size * pivot, size * (1.0F - pivot)};
}

Affine GameObject::LocalToParent() const { return {LocalPosition(), localRotation, localScale}; }

Affine GameObject::LocalToWorld() const {
    return parent_ ? parent_->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vec2 GameObject::AnchorPoint() const {
    if (!parent_) return Vec2{0};
    // Measured from the parent's pivot. In a parent 200 wide with its pivot at 0.5, both anchors
    // at 1 give 200 * (1 - 0.5) = 100.
    return parent_->Size() * (anchorMin + (anchorMax - anchorMin) * pivot - parent_->pivot);
}

float GameObject::WorldZ() const { return localZ + (parent_ ? parent_->WorldZ() : 0); }

}  // namespace engine
