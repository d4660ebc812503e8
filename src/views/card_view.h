#pragma once

#include <string>

#include "core/view_contracts.h"
#include "engine/scene/animator.h"
#include "engine/tween/fluent.h"
#include "engine/world/collider.h"
#include "views/sprite_group.h"

/// One card on the table. Its object also has a `BoxCollider2D` and a `SpriteGroup`; `front`,
/// `back` and `imgOverlay7th` are children with a `SpriteRenderer` each, and the first two are
/// active in the template, so that the group finds them.
class CardView : public engine::Component, public com::ravik::cardgames::core::ICardView {
public:
    static constexpr const char* kRotateAndHide = "RotateAndHide";

    void SetRawValue(int value) { rawValue = value; }
    int GetRawValue() const override { return rawValue; }
    void SetIndex(int value) { index = value; }
    int GetIndex() const override { return index; }
    void SetViewSortingOrder(int order);
    int GetViewSortingOrder() const override { return sortingOrder; }

    void SetFront(engine::Sprite sprite);
    void SetBack(engine::Sprite sprite);
    // A card turns over at once, animated or not.
    void ShowFront(bool isAnimate);
    void ShowBack(bool isAnimate);
    bool IsFrontVisible() const { return isFrontVisible; }
    void Add7thCardOverlay() { imgOverlay7th->SetActive(true); }
    void Remove7thCardOverlay() { imgOverlay7th->SetActive(false); }

    /// An unplayable card turns grey, unless the overlay covers it.
    void SetPlayable(bool flag);
    bool IsPlayable() const { return isPlayable; }
    void SetTouchable(bool isTouchable) { boxCollider->enabled = isTouchable; }
    bool IsTouchable() const { return boxCollider->enabled; }

    /// Puts it at that spot of its parent, at its rest scale.
    void PlaceAt(engine::Vec3 localPosition, float degrees = 0);
    /// Like every tween of a card it has the card's object as target, so `StopTweens` ends it.
    engine::Tween FadeOut(float seconds);
    /// Of both faces, without completing them.
    void StopTweens();
    void Hide() { Object().SetActive(false); }
    /// This and the three below are also messages.
    void RotateAndHide(engine::Vec3 eulerAngle);

    void OnTweenStart() {}
    void OnTweenComplete();
    void OnTweenCompleteInDistribution();
    void Flip(bool isAnimate);

    /// The rest scale.
    engine::Vec3 viewScale{1};
    engine::Handle<engine::GameObject> front;
    engine::Handle<engine::GameObject> back;
    engine::Handle<engine::GameObject> imgOverlay7th;
    bool isHideOnCompleteTween = false;
    engine::LayerMask handViewLayerMask = 0;
    std::string animB2F = "backToFront";
    std::string animF2B = "frontToBack";

    // Found when the card wakes.
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::BoxCollider2D> boxCollider;
    engine::Handle<com::ravik::sprites::SpriteGroup> spriteGroup;

private:
    void Awake() override;
    void OnMessage(std::string_view name, const engine::MessageValue& value) override;

    void ShowSide(bool isFront);

    bool isFrontVisible = false;
    int rawValue = 0;
    int index = 0;
    int sortingOrder = 0;
    bool isPlayable = false;
};
