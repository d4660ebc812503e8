/*
 * Shows or hides a trump by setting animator flags and the face sprite. Both ways of showing it go
 * through Reveal, which also ends peeking.
 */
#include "views/trump_button_view.h"

#include <utility>

void TrumpButtonView::Awake() {
    btnTrump = Object().GetComponent<engine::Button>();
    animator->SetBool(keyIsTrumpCover, true);
    imgBack->sprite = spriteCover;
}

void TrumpButtonView::SetType(int type) {
    // A negative type picks the last sprite: with five sprites, -1 gives index 4. A type past the
    // end throws.
    imgFace->sprite = spriteTrumpTypes.at(type < 0 ? spriteTrumpTypes.size() - 1 : type);
}

void TrumpButtonView::ShowCover() {
    animator->SetBool(keyIsRevealed, false);
    animator->SetBool(keyIsPeeking, false);
}

void TrumpButtonView::ShowTrump(int type) {
    animator->SetBool(keyIsTrumpCover, true);
    Reveal(type, true);
}

void TrumpButtonView::ShowTrumpImmediate(int type) { Reveal(type, false); }

void TrumpButtonView::Reveal(int type, bool isAnimated) {
    SetType(type);
    animator->SetBool(keyIsAnimated, isAnimated);
    animator->SetBool(keyIsRevealed, true);
    DisablePeeking();
}

void TrumpButtonView::DisablePeeking() {
    // Cleared so that a later SetVisible(true) does not bring the peek button back.
    isPeekable = false;
    animator->SetBool(keyIsPeeking, false);
    ShowPeekButton(false);
}

void TrumpButtonView::AddOnclickListener(engine::Owner owner, engine::Action action) {
    btnTrump->onClick.Add(std::move(owner), std::move(action));
}

void TrumpButtonView::SetVisible(bool flag) {
    txtTitle->Object().SetActive(flag);
    Object().SetActive(flag);
    ShowPeekButton(flag && isPeekable);
}
