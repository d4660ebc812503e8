// What the whole table learns from each card. It is kept in the record of the seat that it is
// about.

#include "sendavo/ai/play/terms/ranks.h"
#include "sendavo/rules/abstract_game_data.h"
#include "sendavo/rules/player.h"

namespace com::ravik::cardgames::sendavo {

namespace {

using play::Jack;
using play::Nine;
using play::RankOf;

bool IsJackGone(const AbstractGameData& game, int suit) {
    return game.playedCard[RawValueOf(suit, Jack)] != 0;
}

bool IsTopOfItsSuit(const AbstractGameData& game, int rawValue) {
    const int suit = CardUtil::GetCardSuit(rawValue);
    const bool isJackSeen = IsJackGone(game, suit) || game.cardOnBoard(RawValueOf(suit, Jack));
    return RankOf(rawValue) == Jack || (RankOf(rawValue) == Nine && isJackSeen);
}

/// The seat that plays `seatsBack` turns before the one on turn has played this card of the led
/// suit.
bool WasPlayedBefore(const AbstractGameData& game, Rank rank, int seatsBack) {
    const int place = IndexOfCard(game.middleCards, RawValueOf(game.playType, rank));
    return place >= 0 && place == game.trickCompleteCount - seatsBack;
}

}  // namespace

TrumpGuess Player::UpdatePlayData(const AbstractGameData& gameValue, const Card& card, int seat) {
    return UpdatePlayData(gameValue, card.rawValue, seat);
}

TrumpGuess Player::UpdatePlayData(const AbstractGameData& gameValue, int rawValue, int seat) {
    TrumpGuess guess{gameValue.possibleTrumpType, gameValue.possibleSubTrumpType};
    const bool isLeading = gameValue.leadPlayedValue <= 0;
    if (!isLeading) {
        LearnFromFollowing(gameValue, rawValue, gameValue.isTrumpShowed,
                           gameValue.trumpWasShowed != gameValue.isTrumpShowed);
    }
    if (seat != gameValue.biddedPlayerNo) return guess;
    // Unlike a computer seat's, the user's leads are counted only when the user is the bidder.
    if (isLeading) ++firstTimePlayedTime;
    GuessTrumpFromBiddersCard(gameValue, guess, rawValue, isLeading);
    return guess;
}

void Player::LearnFromFollowing(const AbstractGameData& game, int rawValue, bool isTrumpShown,
                                bool hasAskedForTrump) {
    const int suit = CardUtil::GetCardSuit(rawValue);
    if (hasAskedForTrump && suit != game.trumpType) hasTrump = false;
    if (suit == game.playType) return;
    SetSideOff(game.playType);
    if (isTrumpShown && game.playType == game.trumpType) hasTrump = false;
    if (IsTopOfItsSuit(game, rawValue)) Signal(suit);
}

// A bidder tends to open with its jack of trumps, or with a small trump to force the jack out.
void Player::GuessTrumpFromBiddersCard(const AbstractGameData& game, TrumpGuess& guess,
                                       int rawValue, bool isLeading) {
    const int suit = CardUtil::GetCardSuit(rawValue);
    const Rank rank = RankOf(rawValue);
    if (!isLeading || playedFirstTimeBefore) {
        if (rank == Jack) guess.subSuit = suit;
        return;
    }
    if (rank == Jack || (PointsOfRank(rank) == 0 && !IsJackGone(game, suit))) guess.suit = suit;
    playedFirstTimeBefore = true;
}

// Nobody gives a nine to an opponent's jack, or plays it just before that jack, with another card
// of the suit in hand. Any later card of the suit takes the guess back.
int Player::UpdateAfterPlayingCard(const AbstractGameData& gameValue, const Card& card, int seat) {
    const Rank rank = RankOf(card.rawValue);
    if (rank != Nine) ResetSideOff(card.type);
    if (gameValue.trumpValue > 0 || card.type != gameValue.playType) return kNoSeat;

    if (rank == Nine &&
        (WasPlayedBefore(gameValue, Jack, 1) || WasPlayedBefore(gameValue, Jack, 3))) {
        SetSideOff(card.type);
    }
    const bool provesSeatBeforeVoid =
        rank == Jack && gameValue.trickCompleteCount == 3 && WasPlayedBefore(gameValue, Nine, 1);
    return provesSeatBeforeVoid ? gameValue.GetPreviousSeat(seat) : kNoSeat;
}

}  // namespace com::ravik::cardgames::sendavo
