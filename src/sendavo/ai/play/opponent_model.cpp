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

void Player::UpdatePlayData(AbstractGameData& gameValue, const Card& card, int seat) {
    UpdatePlayData(gameValue, card.rawValue, seat);
}

void Player::UpdatePlayData(AbstractGameData& gameValue, int rawValue, int seat) {
    const bool isLeading = gameValue.leadPlayedValue <= 0;
    if (!isLeading) {
        LearnFromFollowing(gameValue, rawValue,
                           gameValue.trumpWasShowed != gameValue.isTrumpShowed);
    }
    if (seat != gameValue.biddedPlayerNo) return;
    // Unlike a computer seat's, the user's leads are counted only when the user is the bidder.
    if (isLeading) ++firstTimePlayedTime;
    GuessTrumpFromBiddersCard(gameValue, rawValue, isLeading);
}

void Player::LearnFromFollowing(const AbstractGameData& game, int rawValue, bool hasAskedForTrump) {
    const int suit = CardUtil::GetCardSuit(rawValue);
    if (hasAskedForTrump && suit != game.trumpType) hasTrump = false;
    if (suit == game.playType) return;
    SetSideOff(game.playType);
    if (game.isTrumpShowed && game.playType == game.trumpType) hasTrump = false;
    if (IsTopOfItsSuit(game, rawValue)) Signal(suit);
}

// A bidder tends to open with its jack of trumps, or with a small trump to force the jack out.
void Player::GuessTrumpFromBiddersCard(AbstractGameData& game, int rawValue, bool isLeading) {
    const int suit = CardUtil::GetCardSuit(rawValue);
    const Rank rank = RankOf(rawValue);
    if (!isLeading || playedFirstTimeBefore) {
        if (rank == Jack) game.possibleSubTrumpType = suit;
        return;
    }
    if (rank == Jack || (PointsOfRank(rank) == 0 && !IsJackGone(game, suit))) {
        game.possibleTrumpType = suit;
    }
    playedFirstTimeBefore = true;
}

// Nobody gives a nine to an opponent's jack, or plays it just before that jack, with another card
// of the suit in hand. Any later card of the suit takes the guess back.
void Player::UpdateAfterPlayingCard(AbstractGameData& gameValue, const Card& card, int seat) {
    const Rank rank = RankOf(card.rawValue);
    if (rank != Nine) ResetSideOff(card.type);
    if (gameValue.trumpValue > 0 || card.type != gameValue.playType) return;

    if (rank == Nine &&
        (WasPlayedBefore(gameValue, Jack, 1) || WasPlayedBefore(gameValue, Jack, 3))) {
        SetSideOff(card.type);
    }
    if (rank == Jack && gameValue.trickCompleteCount == 3 && WasPlayedBefore(gameValue, Nine, 1)) {
        SetSideOffToPlayer(gameValue, card.type, gameValue.GetPreviousSeat(seat));
    }
}

void Player::SetSideOffToPlayer(const AbstractGameData& gameValue, int suit, int playerIndex) {
    gameValue.PlayerAt(playerIndex).SetSideOff(suit);
}

}  // namespace com::ravik::cardgames::sendavo
