#pragma once

#include <string>
#include <vector>

#include "views/card_view.h"

/// The cards that one seat has put into the current trick, in a short centred row.
class PlayedSetView : public engine::Component {
public:
    void AddCard(const engine::Handle<CardView>& card);
    /// Forgets the cards, and leaves them where they lie.
    void Clear() { cards.clear(); }
    int CardCount() const { return static_cast<int>(cards.size()); }
    CardView& GetCardAt(int index) const { return *cards.at(index); }
    /// Not animated, the cards lie straight in the set. Animated, an empty set never completes.
    void UpdateUI(const engine::Action& onComplete, bool isAnimate);
    void ShowFaces(bool isAnimate);
    /// Triggers "win" on the `Animator` of its object.
    void Highlight();

    void UpdateUI(const engine::Handle<engine::GameObject>& /*onCompleteTarget*/,
                  const std::string& /*onComplete*/, bool /*isAnimate*/) {}

    float gapBetweenCards = 0;
    float timeCardPlay = 0.07F;
    float moveTimeFactor = 1;
    float scaleTimeFactor = 1;
    float rotateTimeFacetor = 0.7F;
    /// Its z is the angle that a played card turns to.
    engine::Vec3 cardLocalEularAngle{0};
    engine::Ease easeMove = engine::kDefaultEase;
    engine::Ease easeRotate = engine::kDefaultEase;
    engine::Ease easeScale = engine::kDefaultEase;
    /// How many cards the trick held before this set's; later cards are drawn on top.
    int playingOrder = 0;

    // Settings that the layout does not read.
    int sortingOrder = 0;
    float fadeTimeFactor = 0.25F;

private:
    engine::Tween FlyIn(CardView& card, engine::Vec3 place) const;

    std::vector<engine::Handle<CardView>> cards;
};
