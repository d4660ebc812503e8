/*
 * Carries out a computer seat's turn, from reading the table to the index of the card played. Play
 * first refreshes the seat's own counts, then lets a single-hand strategy or the chain for its
 * place in the trick name a card, and checks that card against the rules unless it leads. The game
 * itself is passed as const: what the turn brings about is written to the CardChoice that is
 * returned and to the Player's own fields, which later turns read again.
 */
#include <algorithm>

#include "sendavo/ai/play/chains.h"
#include "sendavo/ai/play/strategies/single_hand.h"
#include "sendavo/ai/play/strategies/small_cards.h"
#include "sendavo/rules/field_row.h"
#include "sendavo/rules/player.h"

namespace com::ravik::cardgames::sendavo {

namespace {

using play::Choice;
using play::SeatPicture;

// The suit number picks the member, so the order must follow the suit constants here and in the
// row below; a swap would file one suit's count under another.
constexpr FieldRow<Player, int> kPlayedBySuit{{&Player::playedDiamondNo, &Player::playedClubNo,
                                               &Player::playedHeartNo, &Player::playedSpadeNo}};
constexpr FieldRow<Player, int> kHeldBySuit{
    {&Player::diamondInHand, &Player::clubInHand, &Player::heartInHand, &Player::spadeInHand}};

Choice AskTheChain(const SeatPicture& me) {
    switch (me.Position()) {
        case 0: return playFirstTime(me);
        case 1: return playSecondTime(me);
        case 2: return playThirdTime(me);
        case 3: return playForthTime(me);
        default: return play::kFirstCard;
    }
}

/// The wanted card if the rules allow it, or else the first that they do.
Choice AllowedOrFirst(const SeatPicture& me, bool hasAskedForTrump, Choice wanted) {
    // A leader has no suit to follow, so its card passes unchecked.
    if (me.IsLeading()) return wanted;
    // The legal cards are looked up separately for a seat that asked for the trump during this
    // very turn.
    const AbstractGameData::Playable playable =
        hasAskedForTrump ? me.PlayableAfterAskingForTrump() : me.Playable();
    if (playable.test(wanted.index)) return wanted;
    const Choice first =
        me.FirstCard([&playable](Choice card) { return playable.test(card.index); });
    // If no card passes the test the wanted one stands, so the caller still gets a usable index.
    return first ? first : wanted;
}

// The face-down card is played only for want of another, and is turned up first.
Choice InPlaceOfTheFaceDownCard(const SeatPicture& me) {
    // With one card left there is nothing to put in its place. Otherwise the pick may be the
    // face-down card again, and so the next line checks once more.
    const Choice card = me.HandSize() == 1 ? play::kFirstCard : minOfmaxCards(me);
    if (me.IsFaceDown(card)) me.ShowTrump();
    return card;
}

}  // namespace

CardChoice Player::Play(const AbstractGameData& gameValue, int seat, engine::Random& random) {
    CardChoice choice{gameValue};
    const Cards& hand = gameValue.GetParticipantCardsInSeat(seat);
    if (hand.empty()) return choice;
    // Has to run before any strategy, since the SeatPicture is built over this Player and its
    // freshly counted fields.
    getAllData(gameValue, seat, hand);
    const SeatPicture me{gameValue, choice, *this, seat, random};
    if (me.IsSingleHand()) {
        // A card found here skips the legality check and the learning below; if none is found, the
        // ordinary chain takes over.
        if (const Choice card = playForSingleHand(me)) {
            choice.cardIndex = card.index;
            return choice;
        }
    }

    // Read before the chain runs, because a strategy may show the trump. Comparing before and
    // after tells a trump asked for in this turn from one that was already open.
    const bool wasHidden = me.TrumpHidden();
    const Choice wanted = AskTheChain(me);
    const bool hasAskedForTrump = wasHidden && me.TrumpShown();
    const Choice card = AllowedOrFirst(me, hasAskedForTrump, wanted);

    // Must be set before updateTrumpValue, which reads this field to recognise a ruff.
    playedCardValue = hand[card.index]->rawValue;
    if (me.IsLeading()) {
        choice.playType = hand[card.index]->type;
        ++firstTimePlayedTime;
    } else {
        updateTrumpValue(gameValue, choice);
        LearnFromFollowing(gameValue, playedCardValue, me.TrumpShown(), hasAskedForTrump);
    }
    if (me.IsBidder()) {
        GuessTrumpFromBiddersCard(gameValue, choice.guess, playedCardValue, me.IsLeading());
    }

    const bool isFaceDown = me.HidesSeventhCard() && me.IsFaceDown(card);
    choice.cardIndex = (isFaceDown ? InPlaceOfTheFaceDownCard(me) : card).index;
    return choice;
}

void Player::getAllData(const AbstractGameData& gameValue, int seat, const Cards& cards) {
    for (int suit = DIAMOND; suit <= SPADE; ++suit) {
        kPlayedBySuit.Set(*this, suit, gameValue.getNoOfPlayedCardOfType(suit));
        kHeldBySuit.Set(*this, suit, CountOfSuit(cards, suit));
    }
    // Clearing comes first so that cards played since the last turn do not linger as held.
    cardsInHand.fill(0);
    for (const CardPtr& card : cards) cardsInHand.at(card->rawValue) = 1;

    noOfPointOnboard = gameValue.getNoOfPointOnBoard();
    isPartnerBiddedTrump = gameValue.biddedPlayerNo == gameValue.GetPartnerSeat(seat);
    if (gameValue.trickCompleteCount < gameValue.seatCount) ReadTheTrick(gameValue, seat);

    targetPoint = gameValue.getTargetPoint(seat);
    currentGain = gameValue.getCurrentGainPoint(seat);
    // Held at zero once the target is passed: a target of 16 with 19 gained gives 0, not -3.
    pointNeededToWin = std::max(targetPoint - currentGain, 0);
    fixedTrumpPointInHand = leadTrumpPointInHand(gameValue, seat);
}

// The number of cards on the table tells who has played, since turns go round in order. With two
// down, the previous seat and the partner have played, and the next seat has not.
void Player::ReadTheTrick(const AbstractGameData& game, int seat) {
    const int partner = game.GetPartnerSeat(seat);
    isOpponent1Played = game.trickCompleteCount >= 1;
    isPartnerPlayed = game.trickCompleteCount >= 2;
    isOpponent2Played = game.trickCompleteCount >= 3;
    isPartnerPlayedLeadCard = isPartnerPlayed && game.getCurrentLeaderPlayer() == partner;

    // -1 stands for a seat yet to play, so GetPlayedRawValue is asked only about seats with a card
    // in this trick.
    const auto cardOf = [&](int other, bool hasPlayed) {
        return hasPlayed ? game.GetPlayedRawValue(other) : -1;
    };
    opponent1PlayedValue = cardOf(game.GetPreviousSeat(seat), isOpponent1Played);
    partnerPlayedValue = cardOf(partner, isPartnerPlayed);
    opponent2PlayedValue = cardOf(game.GetNextSeat(seat), isOpponent2Played);
}

// Gives 0 while the trump is hidden, even to the bidder.
int Player::leadTrumpPointInHand(const AbstractGameData& gameValue, int seat) {
    if (!gameValue.isTrumpShowed) return 0;
    const play::Suit trumps{gameValue, gameValue.GetParticipantCardsInSeat(seat),
                            gameValue.trumpType};
    return trumps.Masters().Points();
}

void Player::updateTrumpValue(const AbstractGameData& gameValue, CardChoice& choice) const {
    // The game is const here, so a trump shown during this turn is known from the choice alone.
    const bool isShown = gameValue.isTrumpShowed || choice.showsTrump;
    const bool isRuff = isShown && choice.playType != gameValue.trumpType &&
                        CardUtil::GetCardSuit(playedCardValue) == gameValue.trumpType;
    // Taking the maximum keeps a lower ruff from replacing a higher one already recorded.
    if (isRuff) choice.trumpValue = std::max(choice.trumpValue, playedCardValue);
}

}  // namespace com::ravik::cardgames::sendavo
