/*
 * Answers a strategy's questions about one seat by combining the game record, the player's own
 * notes and the choice being built. Questions about the other seats go through OtherSeat, which
 * picks the matching function of the record by role. The game is only read, but the choice is
 * shared and written even by const methods: proven trump voids, the showing of the trump and the
 * fact that the rules were asked. The order of such calls can therefore change later answers.
 */
#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

namespace {

using Game = AbstractGameData;

/// How the record is asked about one of the other seats.
struct Questions {
    // Pointers to members, so that one body in OtherSeat serves partner and both opponents.
    int (Game::*seat)(int) const;
    bool (Game::*mayHold)(int, int) const;
    int (Game::*timesOnLead)(int) const;
    int Player::*playedCard;
};

// The role is the index into this table, so the rows must stay in the order of the OtherSeat::Role
// values: partner, previous seat, next seat.
const Questions& About(OtherSeat::Role role) {
    static constexpr Questions kByRole[] = {
        {&Game::GetPartnerSeat, &Game::hasPartnerThisTypeCard, &Game::partnerFistTimePlayedTime,
         &Player::partnerPlayedValue},
        {&Game::GetPreviousSeat, &Game::hasOpponent1ThisTypeCard,
         &Game::opponent1FistTimePlayedTime, &Player::opponent1PlayedValue},
        {&Game::GetNextSeat, &Game::hasOpponent2ThisTypeCard, &Game::opponent2FistTimePlayedTime,
         &Player::opponent2PlayedValue},
    };
    return kByRole[static_cast<int>(role)];
}

}  // namespace

bool OtherSeat::IsBidder() const {
    return (me_.game_.*About(role_).seat)(me_.seat_) == me_.game_.biddedPlayerNo;
}

int OtherSeat::TimesOnLead() const { return (me_.game_.*About(role_).timesOnLead)(me_.seat_); }

int OtherSeat::PlayedCard() const { return me_.player_.*About(role_).playedCard; }

bool OtherSeat::PlayedMaster() const { return me_.isThisCardIsLeadCard(PlayedCard()); }

bool OtherSeat::MayHold(const Suit& suit) const {
    return (me_.game_.*About(role_).mayHold)(me_.seat_, suit.Id());
}

bool OtherSeat::MayHoldTrump() const {
    // Goes through the seat number because proven voids are kept by seat and not by role.
    return me_.MayHoldTrump((me_.game_.*About(role_).seat)(me_.seat_));
}

// Holding is asked before counting, so a void is recorded even when no trump is left outside.
bool OtherSeat::MayRuff() const { return MayHoldTrump() && me_.Trumps().Outside() > 0; }

SeatPicture::SeatPicture(const Game& game, CardChoice& choice, const Player& player, int seat,
                         engine::Random& random)
    : game_(game),
      choice_(choice),
      player_(player),
      seat_(seat),
      random_(random),
      hand_(game.GetParticipantCardsInSeat(seat)),
      suits_{Suit{game, hand_, Card::DIAMOND, &choice}, Suit{game, hand_, Card::CLUB, &choice},
             Suit{game, hand_, Card::HEART, &choice}, Suit{game, hand_, Card::SPADE, &choice}},
      noSuit_{game, hand_, Card::SUIT_NONE, &choice} {}

bool SeatPicture::AnOpponentMayHoldTrump() const {
    // The second opponent is not asked when the first may hold a trump, so its void may stay
    // unrecorded. AskWhoHoldsTrumps asks every seat.
    return Opponent1().MayHoldTrump() || Opponent2().MayHoldTrump();
}

bool SeatPicture::BothOpponentsMayHoldTrump() const {
    return Opponent1().MayHoldTrump() && Opponent2().MayHoldTrump();
}

bool SeatPicture::BothOpponentsMayRuff() const {
    return BothOpponentsMayHoldTrump() && Trumps().Outside() > 0;
}

bool SeatPicture::AnOpponentCanRuff(const Suit& suit) const {
    return Opponent1().CanRuff(suit) || Opponent2().CanRuff(suit);
}

bool SeatPicture::PartnerSignalled(const Suit& suit) const {
    return game_.hasPartnerPossibleLead(seat_, suit.Id());
}

void SeatPicture::AskWhoHoldsTrumps() const {
    // The answers are dropped on purpose: the calls are made for the voids they record in the
    // choice.
    for (const OtherSeat& other : {Partner(), Opponent1(), Opponent2()}) other.MayHoldTrump();
}

// Once the shown trump proves a seat void, it holds none for the rest of the round, even if a
// later guess takes the void back.
bool SeatPicture::MayHoldTrump(int seat) const {
    // The recorded void comes first and outweighs whatever the record says now.
    if (choice_.holdsNoTrump.test(seat)) return false;
    const Player& other = game_.PlayerAt(seat);
    if (TrumpShown() && !other.MayHold(game_.trumpType)) {
        // While the trump is hidden this branch is skipped and the player's hasTrump flag alone
        // decides.
        if (other.hasTrump) choice_.holdsNoTrump.set(seat);
        return false;
    }
    return other.hasTrump;
}

int SeatPicture::Bid() const {
    // ShowTrump marks only the choice, so the move caused by the pair has to be added to the
    // recorded bid here.
    const bool isShownNow = choice_.showsTrump && !IsSingleHand();
    return game_.bidValue + (isShownNow ? game_.PairMove() : 0);
}

bool SeatPicture::WasOutbidIn(const Suit& suit) const {
    return !IsBidder() && player_.maxPossibleBid >= 18 && player_.ownTrumpType == suit.Id();
}

int SeatPicture::TheirNeed() const {
    // The next seat is an opponent, so its gain stands for their whole side.
    return TheirTarget() - game_.getCurrentGainPoint(game_.GetNextSeat(seat_));
}

int SeatPicture::PointsInPlay() const {
    // Four suits of 7 points make 28 at the start.
    return kSuitCount * Ranks::All().Points() - game_.getNoOfPointPlayed();
}

bool SeatPicture::IsEitherTrumpGuess(const Suit& suit) const {
    return IsTrumpGuess(suit) || suit.Id() == choice_.guess.subSuit;
}

bool SeatPicture::MayBeBiddersTrump(const Suit& suit) const {
    return TrumpHidden() && IsDefender() && suit.Played() <= 1 && suit.Mine() <= 4;
}

bool SeatPicture::HidesSeventhCard() const {
    return IsBidder() && player_.is7thCardTrumpSelected && TrumpHidden();
}

// As the record's `showTrumpCard` will when the card is played.
void SeatPicture::ShowTrump() const {
    // A second call changes nothing, so a strategy may ask for the trump more than once.
    if (TrumpShown()) return;
    choice_.showsTrump = true;
    choice_.guess = {Card::SUIT_NONE, Card::SUIT_NONE};
    // IsFaceDown compares with this pointer, so the seventh card becomes an ordinary card for the
    // rest of the choice.
    if (!IsSingleHand() && game_.is7thCardTrump) choice_.turnedUp = game_.card7thTrump.get();
}

SuitOrder SeatPicture::InOrder(int first, int step) const {
    const auto suitAt = [&](int turn) {
        // The step must be odd to reach all four suits: from 2 with step 3 the order is 2, 1, 0,
        // 3, while step 2 would repeat two suits. The result refers to suits_, so it must not
        // outlive this picture.
        return std::cref(suits_[(first + turn * step) % kSuitCount]);
    };
    return {{suitAt(0), suitAt(1), suitAt(2), suitAt(3)}};
}

int SeatPicture::SideMasters() const {
    int masters = 0;
    for (const Suit& suit : suits_) masters += suit.Masters().Count();
    // The loop includes the trump suit, whose masters are taken off again here.
    return masters - MasterTrumps();
}

bool SeatPicture::hasSinglePair() const {
    // On the bidding side a bid at the minimum settles the answer, whatever the hand holds.
    if (!IsDefender() && Bid() == Game::BID_MIN) return false;
    return Suits().Any([](const Suit& suit) { return suit.Mine() == 2 && suit.HoldsPair(); });
}

const Suit& SeatPicture::findTypeOfLeadCard() const {
    const Choice master =
        FirstCard([this](Choice card) { return IsMaster(card) && !IsKnownTrump(SuitOf(card)); });
    // Without a side master the caller gets the empty noSuit_, so the reference is valid in either
    // case.
    return master ? SuitOf(master) : noSuit_;
}

bool SeatPicture::IsMaster(Choice card) const {
    // The choice must name a card, since kNoCard has index -1.
    return isThisCardIsLeadCard(hand_.at(card.index)->rawValue);
}

bool SeatPicture::IsFaceDown(Choice card) const {
    const CardPtr& held = hand_.at(card.index);
    return held->is7thCard && held.get() != choice_.turnedUp;
}

AbstractGameData::Playable SeatPicture::Playable() const {
    choice_.hasAskedTheRules = true;
    // Must be set before the call below, which receives the same choice.
    choice_.isTrumpEnable = !game_.CanFollowSuit(hand_, choice_);
    return game_.PlayableCards(hand_, choice_);
}

AbstractGameData::Playable SeatPicture::PlayableAfterAskingForTrump() const {
    choice_.hasAskedTheRules = true;
    return game_.PlayableAfterAskingForTrump(hand_);
}

Choice SeatPicture::FirstSideCard() const {
    return FirstCard([this](Choice card) { return SuitOf(card) != Trumps(); });
}

bool SeatPicture::isPartnerWillHaveLead() const {
    if (IsSingleHand()) return false;
    // Asked before the early return, so the voids are recorded even when the partner is not
    // winning.
    AskWhoHoldsTrumps();
    if (!PartnerIsWinning()) return false;
    // Without a master, the partner is sure only if the next seat can neither follow suit nor
    // ruff.
    return Partner().PlayedMaster() ||
           (KnowsTrump() && !Opponent2().MayRuff() && Opponent2().IsVoidIn(LedSuit()));
}

bool SeatPicture::PartnerTakesTheTrick() const {
    // In fourth seat nobody plays after me, so being ahead is enough.
    return isPartnerWillHaveLead() || (IsFourth() && PartnerIsWinning());
}

bool SeatPicture::isThisCardIsLeadCard(int rawValue) const {
    const int suit = CardUtil::GetCardSuit(rawValue);
    // The suit number is the index into suits_, so a value without a suit must be turned away
    // first. The constructor's order of suits has to match these numbers.
    return suit != Card::SUIT_NONE && suits_[suit].IsMaster(RankOf(rawValue));
}

bool SeatPicture::isThisCardIsLeadTrumpCard(int rawValue) const {
    return CardUtil::GetCardSuit(rawValue) == Trumps().Id() && isThisCardIsLeadCard(rawValue);
}

}  // namespace com::ravik::cardgames::sendavo::play
