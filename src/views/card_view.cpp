/*
 * Drives one card's two faces, overlay, colour and tweens. The visible face changes in ShowSide,
 * for direct calls, flips and the end of a distribution tween alike. Tweens reach the card by name
 * through OnMessage, which ignores names that it doesn't know. Awake fills in the component
 * handles, so touch and fade calls have to come after it.
 */
#include "views/card_view.h"

#include "engine/tween/named.h"

namespace {

constexpr engine::Color kUnplayableGrey{0.5F, 0.5F, 0.5F, 1};

engine::SpriteRenderer& RendererOf(const engine::Handle<engine::GameObject>& child) {
    return *engine::Handle<engine::SpriteRenderer>{child->GetComponent<engine::SpriteRenderer>()};
}

}  // namespace

void CardView::Awake() {
    animator = Object().GetComponent<engine::Animator>();
    boxCollider = Object().GetComponent<engine::BoxCollider2D>();
    spriteGroup = Object().GetComponent<com::ravik::sprites::SpriteGroup>();
}

void CardView::SetViewSortingOrder(int order) {
    sortingOrder = order;
    RendererOf(front).sortingOrder = order;
    RendererOf(back).sortingOrder = order;
    // One above both faces, so that it is drawn over whichever shows.
    RendererOf(imgOverlay7th).sortingOrder = order + 1;
}

// A card that lies face down has its face read ahead, so that turning it costs no time.
void CardView::SetFront(engine::Sprite sprite) {
    RendererOf(front).sprite = sprite;
    RendererOf(back).nextSprite = sprite;
}

void CardView::SetBack(engine::Sprite sprite) { RendererOf(back).sprite = sprite; }

void CardView::ShowFront(bool /*isAnimate*/) { ShowSide(true); }

void CardView::ShowBack(bool /*isAnimate*/) { ShowSide(false); }

void CardView::ShowSide(bool isFront) {
    front->SetActive(isFront);
    back->SetActive(!isFront);
    isFrontVisible = isFront;
}

void CardView::SetPlayable(bool flag) {
    isPlayable = flag;
    // The flag is kept but the colour isn't touched. A later true still sets both faces white,
    // overlay or not.
    if (!flag && imgOverlay7th->IsActiveSelf()) return;
    RendererOf(front).color = RendererOf(back).color = flag ? engine::kWhite : kUnplayableGrey;
}

void CardView::PlaceAt(engine::Vec3 localPosition, float degrees) {
    Object().SetLocalPosition(localPosition);
    Object().localRotation = degrees;
    // Also undoes any scaling that a tween left behind.
    Object().localScale = viewScale;
}

// Ends at alpha 0 with the card still active; DeckView's reset brings the alpha back to 1.
engine::Tween CardView::FadeOut(float seconds) {
    return engine::tween::To(
        Object(), [group = spriteGroup] { return group->GetAlpha(); },
        [group = spriteGroup](float alpha) { group->SetAlpha(alpha); }, 0, seconds);
}

void CardView::StopTweens() {
    engine::named_tween::Stop(Object());
    engine::tween::Kill(Object());
}

void CardView::RotateAndHide(engine::Vec3 eulerAngle) {
    // The rotation is a single angle, so x and y are dropped.
    Object().localRotation = eulerAngle.z;
    Hide();
}

void CardView::OnMessage(std::string_view name, const engine::MessageValue& value) {
    if (name == kRotateAndHide) RotateAndHide(std::get<engine::Vec3>(value));
    if (name == "OnTweenStart") OnTweenStart();
    if (name == "OnTweenComplete") OnTweenComplete();
    if (name == "OnTweenCompleteInDistribution") OnTweenCompleteInDistribution();
}

void CardView::OnTweenComplete() {
    if (isHideOnCompleteTween) Hide();
}

void CardView::OnTweenCompleteInDistribution() {
    OnTweenComplete();
    // Turns the face up even if the card has just been hidden, since ShowSide switches the
    // children and not the card's own object.
    ShowFront(false);
}

void CardView::Flip(bool /*isAnimate*/) { ShowSide(!isFrontVisible); }
