#pragma once

#include <algorithm>
#include <array>
#include <functional>

#include "engine/ports/random.h"
#include "sendavo/ai/play/terms/choice.h"
#include "sendavo/ai/play/terms/suit.h"
#include "sendavo/rules/abstract_game_data.h"
#include "sendavo/rules/player.h"

namespace com::ravik::cardgames::sendavo::play {

/// The four suits, in the order in which a strategy tries them.
struct SuitOrder {
    auto begin() const { return suits.begin(); }
    auto end() const { return suits.end(); }
    bool Any(auto test) const { return std::any_of(begin(), end(), test); }
    int Count(auto test) const { return static_cast<int>(std::count_if(begin(), end(), test)); }
    /// The first card that `pick` names, suit by suit.
    Choice First(auto pick) const {
        for (const Suit& suit : suits) {
            if (const Choice card = pick(suit)) return card;
        }
        return kNoCard;
    }

    std::array<std::reference_wrapper<const Suit>, kSuitCount> suits;
};

/// What I know of my partner or of an opponent.
class OtherSeat {
public:
    enum class Role { Partner, Opponent1, Opponent2 };

    OtherSeat(const SeatPicture& me, Role role) : me_(me), role_(role) {}

    bool IsBidder() const;
    /// The tricks that it has led this round.
    int TimesOnLead() const;
    /// The raw value of its card in this trick; below 1 when it has played none.
    int PlayedCard() const;
    bool PlayedMaster() const;

    bool MayHold(const Suit& suit) const;
    bool IsVoidIn(const Suit& suit) const { return !MayHold(suit); }
    bool MayHoldTrump() const;
    /// It may hold a trump, and some trump is neither mine nor gone.
    bool MayRuff() const;
    bool CanRuff(const Suit& suit) const { return MayHoldTrump() && IsVoidIn(suit); }
    bool CanOnlyDiscardOn(const Suit& suit) const { return !MayHoldTrump() && IsVoidIn(suit); }

private:
    const SeatPicture& me_;
    Role role_;
};

/// One decision, in the terms of the seat that makes it: the vocabulary of every strategy. It
/// rests on the fields that `Player::getAllData` has just filled, and reads the table through the
/// choice, which keeps what the decision has revealed so far.
class SeatPicture {
public:
    SeatPicture(const AbstractGameData& game, CardChoice& choice, const Player& player, int seat,
                engine::Random& random);
    SeatPicture(const SeatPicture&) = delete;
    SeatPicture& operator=(const SeatPicture&) = delete;

    // Who I am.
    int Seat() const { return seat_; }
    bool IsStrong() const { return player_.PLAYER_TYPE == Player::STRONG_PLAYER; }
    bool IsUsersPartner() const { return seat_ == game_.GetPartnerSeat(game_.userSeatNo); }
    bool IsBidder() const { return seat_ == game_.biddedPlayerNo; }
    bool IsDefender() const { return !game_.IsOnBiddingSide(seat_); }
    bool IsSingleHand() const { return game_.isSingleHandPlaying; }
    bool IsTraced() const { return player_.isPrintReturnFunc; }

    // The others. Opponent 1 plays just before me, opponent 2 just after.
    OtherSeat Partner() const { return {*this, OtherSeat::Role::Partner}; }
    OtherSeat Opponent1() const { return {*this, OtherSeat::Role::Opponent1}; }
    OtherSeat Opponent2() const { return {*this, OtherSeat::Role::Opponent2}; }
    bool AnOpponentMayHoldTrump() const;
    bool BothOpponentsMayHoldTrump() const;
    bool AnOpponentMayRuff() const { return AnOpponentMayHoldTrump() && Trumps().Outside() > 0; }
    bool BothOpponentsMayRuff() const;
    bool AnOpponentCanRuff(const Suit& suit) const;
    /// The partner has discarded the top card of the suit, to say that it holds the next.
    bool PartnerSignalled(const Suit& suit) const;
    /// Asking who may hold a trump makes a void in the shown trump suit final.
    void AskWhoHoldsTrumps() const;
    /// The seat may hold a trump, as far as the table knows.
    bool MayHoldTrump(int seat) const;

    // The contract.
    /// Showing the trump moves it by the pair.
    int Bid() const;
    int PartnersTopBid() const { return game_.getPartnerMaxBiddedValue(seat_); }
    /// I would have bid 18 or more on this suit, and another seat got the contract.
    bool WasOutbidIn(const Suit& suit) const;
    /// The points that my side lacks.
    int Need() const { return player_.pointNeededToWin; }
    /// What would still be lacking after this trick and my master trumps.
    int Shortfall() const { return Need() - player_.fixedTrumpPointInHand - TablePoints(); }
    int TheirTarget() const { return game_.getTargetPoint(game_.GetNextSeat(seat_), Bid()); }
    int TheirNeed() const;
    /// What the other side would still lack after taking this trick.
    int TheirShortfall() const { return TheirNeed() - TablePoints(); }
    /// The points in all hands and on the table.
    int PointsInPlay() const;

    // The trump. Its cards are counted even by a seat from which it is hidden.
    const Suit& Trumps() const { return SuitWithId(game_.trumpType); }
    bool TrumpShown() const { return game_.isTrumpShowed || choice_.showsTrump; }
    bool TrumpHidden() const { return !TrumpShown(); }
    bool KnowsTrump() const { return TrumpShown() || IsBidder(); }
    bool IsKnownTrump(const Suit& suit) const { return KnowsTrump() && suit == Trumps(); }
    /// The suit in which the bidder first led, if that lead gave its trump away.
    bool IsTrumpGuess(const Suit& suit) const { return suit.Id() == choice_.guess.suit; }
    bool IsEitherTrumpGuess(const Suit& suit) const;
    /// For a defender: so few of the suit have turned up that it could be the hidden trump.
    bool MayBeBiddersTrump(const Suit& suit) const;
    /// I am the bidder, and my trump is the 7th card, still face down.
    bool HidesSeventhCard() const;
    bool HidesSeventhCardOfLedSuit() const { return HidesSeventhCard() && TrumpLed(); }
    /// Has the trump shown, unless it is already.
    void ShowTrump() const;

    // The suits.
    SuitOrder Suits() const { return InOrder(0, 1); }
    /// The order of the hand.
    SuitOrder SuitsFromSpades() const { return InOrder(Card::SPADE, -1); }
    /// These two make a draw.
    SuitOrder SuitsFromEitherEnd() const { return Draw(2) == 1 ? SuitsFromSpades() : Suits(); }
    SuitOrder SuitsFromAnywhere() const { return InOrder(Draw(kSuitCount), 1); }

    // My hand. Side cards are those outside the trump suit.
    int HandSize() const { return static_cast<int>(hand_.size()); }
    int SideCards() const { return HandSize() - Trumps().Mine(); }
    int MasterTrumps() const { return Trumps().Masters().Count(); }
    int SideMasters() const;
    int HandPoints() const { return sendavo::PointsOf(hand_); }
    bool HoldsOnlyTrumpsAndMasters() const { return SideMasters() == SideCards(); }
    /// Some suit is just the king and queen, and the pair could still move the bid our way.
    bool hasSinglePair() const;
    /// The suit of my first master that is not a trump known to me; no suit when there is none.
    const Suit& findTypeOfLeadCard() const;

    // Single cards of my hand.
    int PointsOf(Choice card) const { return hand_.at(card.index)->pointValue; }
    const Suit& SuitOf(Choice card) const { return SuitWithId(hand_.at(card.index)->type); }
    bool IsMaster(Choice card) const;
    bool IsFaceDown(Choice card) const;
    bool MayPlay(Choice card) const { return Playable()[card.index]; }
    int CountPlayable() const { return static_cast<int>(Playable().count()); }
    /// Asks the rules, which leaves every card of the hand playable once the card is played.
    AbstractGameData::Playable Playable() const;
    AbstractGameData::Playable PlayableAfterAskingForTrump() const;
    /// The first card in the order of the hand that passes the test.
    Choice FirstCard(auto test) const {
        for (int index = 0; index < HandSize(); ++index) {
            if (test(Choice{index})) return Choice{index};
        }
        return kNoCard;
    }
    Choice FirstSideCard() const;

    // The trick.
    /// The cards played before mine.
    int Position() const { return game_.trickCompleteCount; }
    bool IsLeading() const { return Position() == 0; }
    bool IsSecond() const { return Position() == 1; }
    bool IsThird() const { return Position() == 2; }
    bool IsFourth() const { return Position() == 3; }
    const Suit& LedSuit() const { return SuitWithId(choice_.playType); }
    bool TrumpLed() const { return LedSuit() == Trumps(); }
    bool CanFollow() const { return LedSuit().Mine() > 0; }
    int TablePoints() const { return player_.noOfPointOnboard; }
    /// The raw value of the highest card of the led suit on the table.
    int TopOfLedSuit() const { return game_.leadPlayedValue; }
    bool CanBeatLedSuit() const { return !LedSuit().Beating(TopOfLedSuit()).IsEmpty(); }
    bool hasLeadSuit() const { return LedSuit().hasFirstLeadOfType(); }
    /// A shown trump has been played on another suit.
    bool IsRuffed() const { return TopRuff() > 0; }
    int TopRuff() const { return choice_.trumpValue; }
    // These two also count a trump that was discarded while it was hidden.
    int RuffsOnTable() const { return game_.getNoOfPlayerTrumped(); }
    int TopTrumpOnTable() const { return game_.getCurrentLeadTrump(); }

    // Who takes it.
    bool PartnerIsWinning() const { return player_.isPartnerPlayedLeadCard; }
    bool PartnerHasTopRuff() const { return IsRuffed() && Partner().PlayedCard() == TopRuff(); }
    /// The partner is winning, with a master or before an opponent who can only discard.
    bool isPartnerWillHaveLead() const;
    bool PartnerTakesTheTrick() const;

    /// Every card above this raw value in its suit is gone or mine. False for what is no card.
    bool isThisCardIsLeadCard(int rawValue) const;
    bool isThisCardIsLeadTrumpCard(int rawValue) const;

    /// A number from 0 up to but not including `outcomes`.
    int Draw(int outcomes) const { return random_.Range(0, outcomes); }

private:
    friend class OtherSeat;

    const Suit& SuitWithId(int id) const {
        return id >= 0 && id < kSuitCount ? suits_[id] : noSuit_;
    }
    SuitOrder InOrder(int first, int step) const;

    const AbstractGameData& game_;
    CardChoice& choice_;
    const Player& player_;
    int seat_;
    engine::Random& random_;
    const Cards& hand_;
    std::array<Suit, kSuitCount> suits_;
    Suit noSuit_;
};

}  // namespace com::ravik::cardgames::sendavo::play
