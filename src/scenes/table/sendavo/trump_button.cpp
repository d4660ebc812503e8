/*
 * Builds the trump button with its caption and its peek button, and turns the card on it. The
 * animator serves as a set of flags: when one changes, `TrumpTurner` reads them all again, picks
 * the side to show and moves the card with tweens. A peek is a flag too, which a timer clears.
 */
#include "engine/tween/fluent.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/shapes.h"
#include "scenes/table/sendavo/pieces.h"

namespace scenes {
namespace {

using engine::Ease;
using engine::Vec3;
namespace tween = engine::tween;

constexpr float kCardScale = 0.66F;
constexpr float kHalfTurnSeconds = 0.14F;
constexpr float kPeekSeconds = 1.4F;

/// Turns the trump button's card over as its animator's flags ask.
class TrumpTurner : public engine::Component {
public:
    TrumpTurner(TrumpButtonView& view, GameObject& card) : view_(view), card_(card) {
        view.animator->onChanged.Add(*this, [this] { Follow(); });
    }

private:
    bool Flag(const char* key) const { return view_->animator->GetBool(key); }

    // Each change stops the running peek timer, and a peek that is still on gets a full 1.4
    // seconds again. The timer only clears the flag; the card is covered by the change that this
    // brings about.
    void Follow() {
        const bool isRevealed = Flag(TrumpButtonView::keyIsRevealed);
        const bool isPeeking = Flag(TrumpButtonView::keyIsPeeking);
        StopRoutine(peek_);
        if (isPeeking) {
            peek_ = Invoke(kPeekSeconds, [this] {
                view_->animator->SetBool(TrumpButtonView::keyIsPeeking, false);
            });
        }
        // The last round's trump is covered unseen, since the face already shows the next one.
        const bool isSeen = isRevealed ? Flag(TrumpButtonView::keyIsAnimated) : !wasRevealed_;
        // Must follow the line above, which needs the previous value. When a peek ends, both old
        // and new are false, so the card is seen to turn back.
        wasRevealed_ = isRevealed;
        Turn(isRevealed || isPeeking, isSeen);
    }

    void Turn(bool isFaceUp, bool isAnimated) {
        tween::Kill(*card_);
        // A turn that was cut short may have left the card narrow, so this way out restores its
        // full scale as well as its side.
        if (!isAnimated || isFaceUp == view_->imgFace->Object().IsActiveSelf()) {
            card_->localScale = Vec3{1};
            ShowSide(isFaceUp);
            return;
        }
        // The card narrows to nothing, changes sides while it has no width, and widens again, in
        // 0.28 seconds altogether.
        tween::Scale(*card_, {0, 1.1F, 1}, kHalfTurnSeconds)
            .SetEase(Ease::InQuad)
            .OnComplete(*this, [this, isFaceUp] {
                ShowSide(isFaceUp);
                tween::Scale(*card_, Vec3{1}, kHalfTurnSeconds);
            });
    }

    void ShowSide(bool isFaceUp) {
        view_->imgFace->Object().SetActive(isFaceUp);
        view_->imgBack->Object().SetActive(!isFaceUp);
    }

    engine::Handle<TrumpButtonView> view_;
    engine::Handle<GameObject> card_;
    engine::RoutineId peek_{};
    bool wasRevealed_ = false;
};

}  // namespace

TrumpButtonView& AddTrumpButton(GameObject& parent, Vec2 offset) {
    GameObject& object = parent.AddChild("Trump", Centered(offset, theme::kCardSize * kCardScale));
    MakeButton(object);
    auto& view = object.AddComponent<TrumpButtonView>();
    view.animator = object.AddComponent<engine::Animator>();
    view.spriteCover = art::CardBack();
    view.spriteTrumpTypes = art::TrumpFaces();

    // The pictures have an object of their own, so a turn scales them and not the button.
    GameObject& card = object.AddChild("Turning card");
    view.imgBack = AddCardPicture(card, view.spriteCover, {0, 0}, kCardScale);
    view.imgFace = AddCardPicture(card, view.spriteTrumpTypes.back(), {0, 0}, kCardScale);
    view.imgFace->Object().SetActive(false);
    // Added once the animator and both pictures are set, since its constructor subscribes to the
    // animator and its turns use the pictures.
    object.AddComponent<TrumpTurner>(view, card);

    view.txtTitle = AddLabel(parent, "Trump caption", Centered(offset + Vec2{0, -130}), "Trump",
                             {.size = 32, .color = theme::kQuiet});
    view.btnPeek =
        AddIconButton(parent, "Peek", anchor::kCenter, offset + Vec2{0, 164}, art::Icon::Eye);
    OnClick(*view.btnPeek, view, &TrumpButtonView::Peek);
    return view;
}

}  // namespace scenes
