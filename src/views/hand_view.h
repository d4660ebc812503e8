#pragma once

#include <functional>
#include <vector>

#include "core/game_data.h"
#include "views/card_view.h"
#include "views/hand_view_decorator.h"

namespace com::ravik::cardgames::views {

class TableView;

/// The cards of one seat: those in hand, and those that it has won. A public hand is a face-up row;
/// the cards of a private one fly to the seat and disappear. The cards are borrowed from the deck.
class HandView : public engine::Component, public core::IHandView {
public:
    using Cards = std::vector<engine::Handle<CardView>>;
    /// `isLast` is true for the card that lies last in the won pile when it arrives.
    using WonCardArrived = std::function<void(CardView& card, bool isLast)>;

    void SetSeatNumber(int seat) { seatNumber = seat; }
    int GetSeatNumber() const override { return seatNumber; }

    // The cards.

    int ActiveCardsCount() const { return static_cast<int>(activeCardViews.size()); }
    void AddActiveCardToHand(CardView& card);
    void AddWonCardToHand(CardView& card);
    void RemoveActiveCardFromHand(const engine::Handle<CardView>& card);
    /// Takes the card's view out of the hand; null if it is not there.
    CardView* PlayCard(const ICard& c);
    /// Null if the hand does not hold that raw value.
    CardView* GetActiveCardViewWithImageValue(int raw) const;
    engine::GameObject* GetActiveCardObjectWithImageValue(int raw) const;
    CardView& GetActiveCardViewAt(int i) const { return *activeCardViews.at(i); }
    /// Forgets the cards in hand and the won ones, and leaves them where they lie.
    void Clear();

    void ShowAllActiveCardsFace(bool isAnimate);
    void ShowAllActiveCardsBack(bool isAnimate);
    /// From `start` up to but not including `end`, as far as the hand goes.
    void ShowActiveCardsFace(int start, int end, bool isAnimate);
    void ShowActiveCardsBack(int start, int end, bool isAnimate);

    // Laying them out.

    void UpdateDistributedCards(bool isAnimate);
    /// Deals set 1 or 2. Only an animated public hand runs the completion.
    void UpdateDistributedCards(int set, bool isAnimate, const engine::Action& onComplete);
    void SpreadDistributedCards(bool isAnimate);
    void UpdateActiveCards(bool isAnimate);
    /// Brings the hand into the order of `cards`.
    void SortView(const std::vector<core::HandCard>& cards);
    /// Flies the newest cards of the won pile to it.
    void UpdateWonUIAnimated(int newCardCount, const WonCardArrived& onComplete);
    void UpdateWonCards(int newCardCount, bool isAnimate);

    void ClearActiveCards() { activeCardViews.clear(); }
    engine::GameObject& GetActiveCardObjectAt(int i) const {
        return GetActiveCardViewAt(i).Object();
    }
    const Cards& GetAllWonCards() const { return wonCards; }
    engine::Vec3 GetWonCardPosition() const { return wonCardsPosition; }
    void SetActiveCardsVisible(bool isVisible);
    void ReadyToDropCardView() {}
    void CacenlCardViewDrop() {}
    void ReturnCanceledDropCard() {}

    int seatNumber = 0;
    bool isPublic = false;
    /// Optional.
    engine::Handle<AbstractHandViewDecorator> decorator;
    /// That of the first card.
    int sortingOrder = 0;
    float gapBetweenPublicCard = 1;
    /// Where dealt cards land.
    engine::Vec3 activeCardPosition{0};
    engine::Vec3 wonCardsPosition{0};
    float timeCardReachHand = 1;
    float timeCardFadeOut = 0.1F;
    float delayCardFadeOut = 0.5F;
    float timeSpreadCards = 0.2F;
    float timeSortCards = 0.5F;
    float timeWonTrickReachHand = 0.2F;
    /// The share of their flight over which won cards fade.
    float vanishFactor = 0;

    // Settings that no layout reads.
    engine::Handle<TableView> tableView;
    int maxCardInHand = 0;
    float gapBetweenSetCard = 0;
    float gapBetweenSet = 0;
    bool isGrouped = false;

private:
    void OnValidate() override;

    std::vector<engine::Vec3> RowPlaces(float firstZ) const;
    void DealRow();
    void DealRow(const engine::Action& onComplete);
    void PlaceDealtCards();
    void DealStack();
    void DealStack(int set);
    void SpreadRow();
    void UpdatePublicActiveCards(bool isAnimate);
    void HideStack();
    /// Gives them their sorting orders too.
    Cards NewestWonCards(int count);
    engine::Tween FlyToWonPile(CardView& card) const;

    Cards activeCardViews;
    Cards wonCards;
};

}  // namespace com::ravik::cardgames::views
