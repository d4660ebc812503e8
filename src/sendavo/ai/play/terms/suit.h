#pragma once

#include "sendavo/ai/play/terms/choice.h"
#include "sendavo/ai/play/terms/ranks.h"
#include "sendavo/rules/abstract_game_data.h"

namespace com::ravik::cardgames::sendavo::play {

/// One suit as a seat sees it. Each of its cards is mine, gone (in a finished trick), on the
/// table, or unseen. A number that is no suit, such as the trump of a single hand, gives a suit of
/// which every card is unseen.
class Suit {
public:
    /// With a choice, the suit sees the 7th card as the choice has left it.
    Suit(const AbstractGameData& game, const Cards& hand, int id,
         const CardChoice* choice = nullptr);

    int Id() const { return id_; }
    bool operator==(const Suit& other) const { return id_ == other.id_; }
    int Raw(Rank rank) const { return RawValueOf(id_, rank); }
    /// Finished tricks that were led in this suit.
    int TimesLed() const { return timesLed_; }

    // Where its cards are. A question about several ranks asks about all of them.
    bool Holds(auto... ranks) const { return mine_.HasAll({ranks...}); }
    bool HoldsAny(auto... ranks) const { return mine_.HasAny({ranks...}); }
    bool Lacks(auto... ranks) const { return !HoldsAny(ranks...); }
    bool HoldsPair() const { return mine_.HasAll(kPair); }
    bool HoldsFaceUp(Rank rank) const { return (mine_ - FaceDown()).Has(rank); }
    bool Gone(auto... ranks) const { return gone_.HasAll({ranks...}); }
    bool OnTable(Rank rank) const { return onTable_.Has(rank); }
    /// Gone or on the table.
    bool Seen(auto... ranks) const { return (gone_ | onTable_).HasAll({ranks...}); }
    /// Neither mine nor gone; it may lie on the table.
    bool Outstanding(Rank rank) const { return Lacks(rank) && !Gone(rank); }
    /// In another hand.
    bool Unseen(Rank rank) const { return Lacks(rank) && !Seen(rank); }
    /// The bidder's 7th card, while it is mine, of this suit and not turned up.
    Ranks FaceDown() const;

    // The same, counted.
    int Mine() const { return mine_.Count(); }
    int Played() const { return gone_.Count(); }
    int CountOnTable() const { return onTable_.Count(); }
    int CountSeen() const { return Played() + CountOnTable(); }
    int Outside() const { return kRankCount - Mine() - Played(); }
    int CountUnseen() const { return Outside() - CountOnTable(); }
    int MyPoints() const { return mine_.Points(); }
    int PointsPlayed() const { return gone_.Points(); }
    int PointsOutside() const { return Except(mine_ | gone_).Points(); }

    // What wins.
    /// Every card above it is gone or mine.
    bool IsMaster(Rank rank) const { return (gone_ | mine_).HasAll(Ranks::Above(rank)); }
    /// My cards that are masters.
    Ranks Masters() const;
    /// How many cards above it are not gone, my own among them.
    int LiveCardsAbove(Rank rank) const { return (Ranks::Above(rank) - gone_).Count(); }
    bool isThisCardIsSecondLeadCard(Rank rank) const { return LiveCardsAbove(rank) == 1; }
    bool isThisCardIsThirdLeadCard(Rank rank) const { return LiveCardsAbove(rank) == 2; }
    /// I hold a master; the second best card that is not gone; the third best.
    bool hasFirstLeadOfType() const { return !Masters().IsEmpty(); }
    bool hasSecondLeadOfType() const;
    bool hasThirdLeadOfType() const;
    /// It is mine, and every card above it is gone.
    bool HoldsBoss(Rank rank) const { return Holds(rank) && LiveCardsAbove(rank) == 0; }
    /// The next card below it that is not gone is mine, and no lower than `downTo`.
    bool HoldsHeirOf(Rank rank, Rank downTo) const;
    /// My cards whose raw value is above this one.
    Ranks Beating(int rawValue) const;

    // Naming one of my cards; kNoCard when I hold no such card.
    Choice Pick(Rank rank) const { return Choice{IndexOfCard(*hand_, Raw(rank))}; }
    Choice Highest(Ranks among = Ranks::All()) const;
    Choice Lowest(Ranks among = Ranks::All()) const;

private:
    const Cards* hand_;
    const CardChoice* choice_;
    int id_;
    int timesLed_;
    Ranks mine_, gone_, onTable_;
};

}  // namespace com::ravik::cardgames::sendavo::play
