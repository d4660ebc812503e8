#include "sendavo/ai/opening_hand.h"
#include "sendavo/rules/call_bidder.h"

namespace com::ravik::cardgames::sendavo {
namespace {

/// Whether a hand doubles a contract. A long suit is poor in defence, since it will be ruffed.
class Defender : private OpeningHand {
public:
    Defender(const AbstractGameData& game, const Cards& held, int seat)
        : OpeningHand(game, held, seat), bid_(game.bidValue) {}

    /// A doubled contract would let the bidders finish the game sooner.
    bool FearsHigherStakes() const { return bid_ <= 21 && (TheyNearWinning() || theirScore == -5); }

    // Left or Right, against the contract of the user's partner at the top.

    bool DoublesTopsSuit() const {
        switch (bid_) {
            case 16:
            case 17: return false;
            case 18:
                if (HasLongSuit()) return IsLoaded(2);
                return (jacks >= 2 && Reaches(7, 6)) || IsBackedJackWith(5);
            case 19: return IsLoaded(3) || IsSpreadJackWith(6, 5);
            case 20: return IsLoaded(3) || DoublesTwenty(7, 6);
            case 21: return DoublesTwentyOne(6);
            default: return DoublesHighBid(6);
        }
    }

    bool DoublesTopsSeventhCard() const {
        if (bid_ == 17) {
            if (HasLongSuit()) return jacks >= 2 || (!IsOneSuited() && Reaches(7, 6));
            return Reaches(7, 5) || (points == 6 && suitsHeld == 3);
        }
        if (bid_ != 18 || IsOneSuited() || points < 3) return false;
        return WeNearWinning() || (points > 3 && (HasJack() || suitsHeld == 3));
    }

    // Left or Right, against the user's own. Below the hard level they double it recklessly.

    bool DoublesUsersSuit() const {
        if (!isHard && (jacks >= 2 || (points >= 6 && !IsOneSuited()))) return true;
        switch (bid_) {
            case 16:
            case 17: return false;
            case 18:
                if (HasLongSuit()) return IsLoaded(2);
                return IsSpreadJackWith(7, 6) || IsBackedJackWith(5);
            case 19: return IsLoaded(2) || IsSpreadJackWith(6, 5) || IsBackedJackWith(5);
            case 20: return IsLoaded(3) || DoublesTwenty(6, 5);
            case 21: return DoublesTwentyOne(5);
            default: return DoublesHighBid(4);
        }
    }

    bool DoublesUsersSeventhCard() const {
        if (bid_ >= 19) return isDefensive;
        if (bid_ == 18) {
            return !isHard ||
                   (!IsOneSuited() && (Reaches(4, 3) || (points == 3 && suitsHeld == 3)));
        }
        if (bid_ != 17) return false;
        if (jacks >= 2 && (!isHard || HasLongSuit())) return true;
        if (HasLongSuit()) return !IsOneSuited() && points >= 6;
        return Reaches(6, 4) || (points == 5 && suitsHeld == 3);
    }

    // The user's side, against the contract of Left or Right.

    bool DoublesLeftOrRightsSuit() const {
        const bool isSure =
            IsSpreadJackWhenAhead(6) || (!HasLongSuit() && jacks >= 2 && points >= 7);
        switch (bid_) {
            case 16: return false;
            case 17: return IsLoaded(3);
            case 18: return isSure;
            case 19: return IsLoaded(2) || IsSpreadJackWith(7, 6);
            case 20: return IsLoaded(3) || isSure;
            case 21: return DoublesTwentyOne(6);
            default: return DoublesHighBid(6);
        }
    }

    bool DoublesLeftOrRightsSeventhCard() const {
        if (bid_ == 17) {
            return IsSpreadJack() && points >= 6 && (WeNearWinning() || !TheyNearWinning());
        }
        return bid_ == 18 && !IsOneSuited() && HasJack() && Reaches(6, 5);
    }

private:
    /// The hand has the usual number of points, or the smaller one that will do near a win.
    bool Reaches(int usual, int nearWinning) const {
        return points >= (WeNearWinning() ? nearWinning : usual);
    }
    /// Eight points or more, over at least that many suits.
    bool IsLoaded(int suits) const { return points > 7 && suitsHeld >= suits; }
    /// A jack, and no long suit. Its fellows below also ask for a number of points.
    bool IsSpreadJack() const { return HasJack() && !HasLongSuit(); }
    bool IsSpreadJackWith(int usual, int nearWinning) const {
        return IsSpreadJack() && Reaches(usual, nearWinning);
    }
    bool IsSpreadJackWhenAhead(int least) const {
        return IsSpreadJack() && WeNearWinning() && points >= least;
    }
    /// The bidders are far from winning, so that little is at risk.
    bool IsSpreadJackWhenSafe(int least) const {
        return IsSpreadJack() && theirScore <= 1 && points >= least;
    }
    bool IsBackedJackWith(int least) const {
        return IsSpreadJack() && isBackedByPartner && points >= least;
    }

    bool DoublesTwenty(int whenSafe, int whenAhead) const {
        return IsSpreadJackWhenAhead(whenAhead) || IsSpreadJackWhenSafe(whenSafe) ||
               IsBackedJackWith(6);
    }
    bool DoublesTwentyOne(int whenAhead) const {
        return IsLoaded(2) || IsSpreadJackWhenAhead(whenAhead) || IsSpreadJackWhenSafe(6) ||
               (partnersBid == 18 && IsBackedJackWith(whenAhead - 1));
    }
    bool DoublesHighBid(int whenAhead) const {
        return (points >= 7 && !IsOneSuited()) || IsSpreadJackWhenAhead(whenAhead) ||
               IsSpreadJackWhenSafe(5) || IsBackedJackWith(0);
    }

    int bid_;
};

// The user's side is the more careful one with redoubles.

bool BiddersPartnerRedoubles(const OpeningHand& me, int bid, bool isCareful) {
    if (bid != 20) return false;
    if (me.jacks >= 2) return !isCareful || me.points >= 7;
    return me.HasJack() && !me.IsOneSuited() && me.points >= (isCareful ? 7 : 6);
}

bool BidderRedoubles(const OpeningHand& me, int bid, int trump, bool isCareful) {
    const bool hasAceAndTen = me.Holds(trump, RA) && me.Holds(trump, R10);
    if (hasAceAndTen && me.jacks == 2) return true;
    if (!me.IsOneSuited()) return false;
    if (hasAceAndTen && me.points >= (me.isBackedByPartner && !isCareful ? 4 : 5)) return true;

    const bool isBackedJack = me.HasJack() && me.isBackedByPartner;
    switch (bid) {
        case 17: return me.HasJack() && me.points >= 4;
        case 18: return me.points >= (isBackedJack ? 3 : 5);
        case 19: return me.points + (isBackedJack ? 1 : 0) > (isCareful ? 5 : 4);
        case 20: return hasAceAndTen && me.isBackedByPartner && me.points >= (isCareful ? 4 : 3);
        default: return false;
    }
}

}  // namespace

bool CallBidder::giveDouble(const AbstractGameData& gameValue, const Cards& playerCards,
                            int playerNo) const {
    const Defender me{gameValue, playerCards, playerNo};
    if (me.FearsHigherStakes()) return false;
    const bool isSeventhCard = gameValue.is7thCardTrump;
    if (!AbstractGameData::IsLeftRight(playerNo)) {
        return isSeventhCard ? me.DoublesLeftOrRightsSeventhCard() : me.DoublesLeftOrRightsSuit();
    }
    if (gameValue.biddedPlayerNo == gameValue.userSeatNo) {
        return isSeventhCard ? me.DoublesUsersSeventhCard() : me.DoublesUsersSuit();
    }
    return isSeventhCard ? me.DoublesTopsSeventhCard() : me.DoublesTopsSuit();
}

bool CallBidder::giveRedouble(const AbstractGameData& gameValue, const Cards& playerCards,
                              int playerNo, int /*maxPossibleBid*/, int /*bid*/) const {
    const int contract = gameValue.bidValue;
    if (contract > 21 || gameValue.is7thCardTrump) return false;
    const OpeningHand me{gameValue, playerCards, playerNo};
    const bool isCareful = !AbstractGameData::IsLeftRight(playerNo);
    return playerNo == gameValue.biddedPlayerNo
               ? BidderRedoubles(me, contract, gameValue.trumpType, isCareful)
               : BiddersPartnerRedoubles(me, contract, isCareful);
}

}  // namespace com::ravik::cardgames::sendavo
