/*
 * Shows a trick from the user's turn to the moment its cards go to the winner. A played card
 * leaves its hand view and goes through PutOnTable into the played set of its slot;
 * MoveCardToGainer later empties those sets into the winner's hand view. Listeners hear of the end
 * either at once or from the callback of the animation.
 */
#include "screens/table_screen.h"

namespace com::ravik::cardgames::screens {

void TableScreen::OnUserTurn(const IGameData& game) {
    MarkPlayableCards(game, game.GetUserSeat());
    // The notice is set to 0 before it is switched on, so that it does not flash up before the
    // fade begins.
    userTurnNotifier->SetValueTo(0);
    userTurnNotifier->Object().SetActive(true);
    userTurnNotifier->FadeIn();
}

void TableScreen::HideUserTurnNotifier() {
    userTurnNotifier->Stop();
    userTurnNotifier->Object().SetActive(false);
}

void TableScreen::MarkPlayableCards(const IGameData& game, int seat) {
    const HandView& hand = HandViewOf(game, seat);
    for (const core::HandCard& card : game.ReadHand(seat)) {
        // A card in the record without an active view in the hand is skipped.
        if (CardView* view = hand.GetActiveCardViewWithImageValue(card.rawValue)) {
            view->SetPlayable(card.isPlayable);
        }
    }
}

void TableScreen::OnParticipantTookTurn(const IGameData& game, int seat, const ICard& card,
                                        bool isAnimate) {
    if (isAnimate) PlaySound(SoundController::NAME_PLAY_CARD);
    HandView& hand = HandViewOf(game, seat);
    if (CardView* view = hand.PlayCard(card)) {
        PutOnTable(*view, SlotOf(game, seat), game.GetTrickCompleteCount(), isAnimate);
    } else {
        OnPlayedCardMissing();
    }
    hand.UpdateActiveCards(true);

    // OnUserTurn marks only the user's cards, so only that hand needs its remaining cards made
    // playable again.
    if (seat != game.GetUserSeat()) return;
    for (int i = 0; i < hand.ActiveCardsCount(); ++i) hand.GetActiveCardViewAt(i).SetPlayable(true);
    HideUserTurnNotifier();
}

void TableScreen::MoveCardFromHandToBoard(const IGameData& game, int seat, const ICard& card,
                                          bool isAnimate) {
    HandView& hand = HandViewOf(game, seat);
    CardView& view = CardViewOf(card.GetRawValue());
    if (hand.GetActiveCardViewWithImageValue(card.GetRawValue())) {
        hand.PlayCard(card);
    } else {
        // The card is not among the hand's active ones, so its view is first placed at the hand
        // and sets out from there.
        view.Object().SetWorldPosition(hand.Object().WorldPosition());
        view.Object().SetWorldRotation(hand.Object().WorldRotation());
    }
    // The record has already counted the whole trick, so it cannot tell which card lay on which.
    PutOnTable(view, SlotOf(game, seat), CardsOnTable(), isAnimate);
}

void TableScreen::PutOnTable(CardView& card, int slot, int playingOrder, bool isAnimate) {
    PlayedSetView& set = *playedSetViews.at(slot);
    set.playingOrder = playingOrder;
    set.AddCard(card);
    set.UpdateUI(nullptr, isAnimate);
    set.ShowFaces(isAnimate);
}

// For a resumed trick this gives the playing order. Each card is counted before it is added, so
// three cards put back in turn get 0, 1 and 2.
int TableScreen::CardsOnTable() const {
    int count = 0;
    for (const auto& set : playedSetViews) count += set->CardCount();
    return count;
}

void TableScreen::MoveCardToGainer(const IGameData& game, bool isAnimate) {
    HandView& winner = HandViewOf(game, game.GetLastTrickWinner());
    // Counted before Collect empties the sets. At 0 no animation follows that could report the
    // end, so it is reported below.
    playedSetViewCount = isAnimate ? CardsOnTable() : 0;
    for (const auto& set : playedSetViews) Collect(*set, winner, isAnimate);
    if (playedSetViewCount == 0) FireGainerTookCardAnimationComplete();
}

void TableScreen::Collect(PlayedSetView& set, HandView& winner, bool isAnimate) {
    // Read before Clear, because the winner's hand needs the number afterwards.
    const int count = set.CardCount();
    if (count == 0) return;
    for (int i = 0; i < count; ++i) winner.AddWonCardToHand(set.GetCardAt(i));
    set.Clear();
    if (isAnimate) {
        winner.UpdateWonUIAnimated(
            count, std::bind_front(&TableScreen::OnCardsMovedToTrickWinnerHand, this));
    } else {
        winner.UpdateWonCards(count, false);
    }
}

void TableScreen::OnCardsMovedToTrickWinnerHand(CardView& card, bool isFireEvent) {
    card.Hide();
    if (isFireEvent) FireGainerTookCardAnimationComplete();
}

void TableScreen::HighlightWinnerSet(const IGameData& game) {
    playedSetViews.at(SlotOf(game, game.GetLastTrickWinner()))->Highlight();
}

}  // namespace com::ravik::cardgames::screens
