#pragma once

#include "sendavo/rules/abstract_game_data.h"

namespace com::ravik::cardgames::sendavo {

/// A seat's first four cards and the state of the game, in the terms of the bidding rules.
struct OpeningHand {
    OpeningHand(const AbstractGameData& game, const Cards& held, int seat);

    bool Holds(int suit, Rank rank) const {
        return IndexOfCard(cards, RawValueOf(suit, rank)) >= 0;
    }
    bool HasJack() const { return jacks > 0; }
    bool HasLongSuit() const { return longestSuit >= 3; }
    bool IsOneSuited() const { return suitsHeld == 1; }

    // A game ends when either side's score reaches 6 or -6.
    bool WeNearWinning() const { return ourScore >= 4; }
    bool WeNearLosing() const { return ourScore <= -4; }
    bool TheyNearWinning() const { return theirScore >= 4; }
    bool TheyNearLosing() const { return theirScore <= -4; }
    bool TheirNextRoundMayDecide() const { return theirScore == 5 || theirScore == -5; }
    /// The user's partner never gambles, and nor does the defensive seat on the hard level.
    bool MayGamble() const { return !isUsersPartner && !(isHard && isDefensive); }

    const Cards& cards;
    int points;
    int jacks;
    int suitsHeld = 0;
    int longestSuit = 0;
    int ourScore;
    int theirScore;
    /// The partner has bid 18 or more, which promises a real suit.
    bool isBackedByPartner;
    int partnersBid;
    bool isUsersPartner;
    bool isDefensive;
    bool isHard;
};

/// What an opening hand holds in one candidate for the trump suit.
struct TrumpCandidate {
    TrumpCandidate(const OpeningHand& hand, int suit);

    /// The king and queen, which lower the bid by 4 once the trump is shown.
    bool HasPair() const { return king && queen; }
    bool HasHalfPair() const { return king != queen; }

    int length;
    int points;
    int outsidePoints;
    bool jack, nine, ace, ten, king, queen;
};

}  // namespace com::ravik::cardgames::sendavo
