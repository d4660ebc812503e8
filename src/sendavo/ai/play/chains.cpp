/*
 * Picks the card that a computer seat would like to play by asking strategies in a fixed order,
 * which is their priority. Ask walks one table and stops at the first card that survives its
 * link's conditions. AskInTurn strings several tables together, so that the openings and endings
 * shared between places in the trick are written once. The strategies get all they work from
 * through the SeatPicture, and may show the trump through it while the chain is running.
 */
#include "sendavo/ai/play/chains.h"

#include <fmt/core.h>

#include <span>

#include "engine/base/log.h"
#include "sendavo/ai/play/strategies/boss_follows.h"
#include "sendavo/ai/play/strategies/boss_leads.h"
#include "sendavo/ai/play/strategies/cheap_trumps.h"
#include "sendavo/ai/play/strategies/feeding_by_discard.h"
#include "sendavo/ai/play/strategies/feeding_in_suit.h"
#include "sendavo/ai/play/strategies/fourth_seat.h"
#include "sendavo/ai/play/strategies/gap_cards.h"
#include "sendavo/ai/play/strategies/last_three_cards.h"
#include "sendavo/ai/play/strategies/last_two_cards.h"
#include "sendavo/ai/play/strategies/middle_seats.h"
#include "sendavo/ai/play/strategies/partner_leads.h"
#include "sendavo/ai/play/strategies/ruffs.h"
#include "sendavo/ai/play/strategies/small_cards.h"
#include "sendavo/ai/play/strategies/sure_things.h"
#include "sendavo/ai/play/strategies/trump_follows.h"
#include "sendavo/ai/play/strategies/trump_leads.h"
#include "sendavo/ai/play/terms/pickers.h"

namespace com::ravik::cardgames::sendavo::play {

namespace {

/// A strategy's place in a chain.
struct Link {
    // Used for the trace alone; it has no part in the choice.
    const char* name;
    // An empty Choice means that the strategy declines and the next link is asked.
    Choice (*strategy)(const SeatPicture& me);
    /// When given, the strategy is asked only if this holds.
    bool (*onlyIf)(const SeatPicture& me) = nullptr;
    /// When given, has the last word on the strategy's card.
    Choice (*review)(const SeatPicture& me, Choice selected) = nullptr;
};

// A link that goes by its strategy's name in the trace.
#define ASK(function) .name = #function, .strategy = function

// Positions count from 0 and are printed from 1, so the leader appears as 1.
void Trace(const SeatPicture& me, const char* name, Choice card) {
    if (!me.IsTraced()) return;
    engine::Log(fmt::format("{} >> {} >> {}", me.Position() + 1, name, card.index));
}

// An empty result means that every link was skipped, declined or was overruled, which lets
// AskInTurn go on to the next table.
Choice Ask(const SeatPicture& me, std::span<const Link> chain) {
    for (const Link& link : chain) {
        if (link.onlyIf && !link.onlyIf(me)) continue;
        Choice card = link.strategy(me);
        // The review sees only a card that was really named. It may swap it for another or return
        // none, and then the chain goes on as if the strategy had declined.
        if (card && link.review) card = link.review(me, card);
        if (!card) continue;
        Trace(me, link.name, card);
        return card;
    }
    return kNoCard;
}

bool InSingleHand(const SeatPicture& me) { return me.IsSingleHand(); }

// Together with SignalComesFirst this places playPartnerSideOffCard in the lead chain. The two
// conditions are opposites, so the strategy comes before playPartnerGuessedLeadCard when the seat
// is no defender and its partner may hold a trump, and after it otherwise.
bool RuffComesFirst(const SeatPicture& me) {
    return !me.IsDefender() && me.Partner().MayHoldTrump();
}

bool SignalComesFirst(const SeatPicture& me) { return !RuffComesFirst(me); }

// A refusal is traced here because Ask logs only links that yield a card.
bool WantsToRuff(const SeatPicture& me) {
    if (shouldTrump(me)) return true;
    Trace(me, "shouldTrump False", kNoCard);
    return false;
}

// Closes kAfterPartner without condition or review, so a card is named even when the reviews above
// have turned down both minPointCard and minOfmaxCards.
Choice FirstCardInHand(const SeatPicture& /*me*/) { return kFirstCard; }

// A single hand tries its high ranks before anything else. The same four strategies return further
// down without a condition, where other seats reach them after the trump and partner strategies.
constexpr Link kLead[] = {
    {ASK(playJack), .onlyIf = InSingleHand},
    {ASK(play9), .onlyIf = InSingleHand},
    {ASK(playA), .onlyIf = InSingleHand},
    {ASK(play10), .onlyIf = InSingleHand},
    {ASK(takeLeadWhenOpponentHaveNotTrump)},
    {ASK(playForLast2Card)},
    {ASK(playPartnerSideOffCardBeforeTrumpCard)},
    {ASK(playTrumpSuitFirst)},
    {ASK(playJack)},
    {ASK(playPartnerSideOffCard), .onlyIf = RuffComesFirst},
    {ASK(playPartnerGuessedLeadCard)},
    {ASK(playPartnerSideOffCard), .onlyIf = SignalComesFirst},
    {ASK(playSmallSuitToSkipRepeatSuit)},
    {ASK(play9)},
    {ASK(playA)},
    {ASK(play10)},
    {ASK(playPartnerSideOffCardAfterMyLeadCardPlayed)},
    {ASK(minPointCard), .review = checkMinCardValidityFirstTimePlaying},
    {ASK(minOfmaxCards)},
};

/// How every chain but the lead's begins.
constexpr Link kCountedCases[] = {
    {ASK(playSomeConstantCase)},
    {ASK(playForLast2Card)},
    {ASK(playForLast3Card)},
    {ASK(playForLast4Card)},
};

// The partner has not played yet at this place, so the chain does without kAfterPartner and brings
// its own ending, whose last link is traced under a name slightly different from its function's.
constexpr Link kSecondSeat[] = {
    {ASK(playTrumpSuit_2_3)},
    {ASK(playSuit2ndAnd3rdTime)},
    {ASK(playJackOfType)},
    {ASK(play9OfType)},
    {ASK(playAOfType)},
    {ASK(play10OfType)},
    {ASK(takeLeadBySmallSuitCard)},
    {ASK(findASmallSuit)},
    {ASK(trumpSingleTrumpCardEvenIfPartnerLead)},
    {ASK(skipTrumpPlayGapCard), .review = checkGapCardValidity},
    {ASK(findTrumpCard), .onlyIf = WantsToRuff},
    {ASK(minPointCard)},
    {.name = "minOfmaxCard", .strategy = minOfmaxCards},
};

// Not a full chain: when these decline, playThirdTime goes on to kAfterPartner.
constexpr Link kThirdSeat[] = {
    {ASK(giveLeadToPartner)},
    {ASK(playTrumpSuit_2_3)},
    {ASK(playSuit2ndAnd3rdTime)},
};

// Like the third seat's table, this relies on kAfterPartner for its ending.
constexpr Link kFourthSeat[] = {
    {ASK(playErrorBackUp)},
    {ASK(giveLeadToPartner)},
    {ASK(takeLeadByPossibleSmallTrumpSuit)},
    {ASK(takeLeadBySuit4thTime)},
};

/// How the third and the fourth seat's chains both go on.
constexpr Link kAfterPartner[] = {
    {ASK(playJackOfType)},
    {ASK(play9OfType)},
    {ASK(playAOfType)},
    {ASK(play10OfType)},
    {ASK(playTopSuitPointIfPartnerWillGainer)},
    {ASK(playSuitPointIfPartnerWillGainerByTrump)},
    {ASK(takeLeadBySmallSuitCard)},
    {ASK(findASmallSuit)},
    {ASK(checkTargetPointIfSuitNotAvailable)},
    {ASK(trumpWithLeadOrSmallTrumpCardToGetAllLead)},
    {ASK(skipTrumpPlayGapCard), .review = checkGapCardValidity},
    {ASK(playTopPointIfPartnerWillGainer)},
    {ASK(trumpSingleTrumpCardEvenIfPartnerLead)},
    {ASK(givePartnerNonSuitSmallPoint)},
    {ASK(findTrumpCard), .onlyIf = WantsToRuff},
    {ASK(minPointCard), .review = checkMinCardValidity},
    {ASK(minOfmaxCards), .review = checkMinCardValidity},
    {.name = "return", .strategy = FirstCardInHand},
};

#undef ASK

// The spans only point at the constant tables above, so joining chains copies no links.
Choice AskInTurn(const SeatPicture& me, std::initializer_list<std::span<const Link>> chains) {
    for (const std::span<const Link> chain : chains) {
        if (const Choice card = Ask(me, chain)) return card;
    }
    return kNoCard;
}

}  // namespace

Choice playFirstTime(const SeatPicture& me) { return Ask(me, kLead); }

Choice playSecondTime(const SeatPicture& me) { return AskInTurn(me, {kCountedCases, kSecondSeat}); }

// The counted cases come first, so a card from them beats even giveLeadToPartner.
Choice playThirdTime(const SeatPicture& me) {
    return AskInTurn(me, {kCountedCases, kThirdSeat, kAfterPartner});
}

Choice playForthTime(const SeatPicture& me) {
    return AskInTurn(me, {kCountedCases, kFourthSeat, kAfterPartner});
}

}  // namespace com::ravik::cardgames::sendavo::play
