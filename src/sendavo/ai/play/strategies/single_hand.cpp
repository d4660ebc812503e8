/*
 * Picks a card for a seat when there is no trump. The leader looks for a suit to cash from the
 * top, while a seat that follows plays its highest card if it can win and its lowest if it cannot.
 * A void seat has three discard rules; the first card found in their order stands, and if none
 * finds one the result is no card.
 */
#include "sendavo/ai/play/strategies/single_hand.h"

#include <algorithm>
#include <utility>

#include "sendavo/ai/play/terms/pickers.h"

namespace com::ravik::cardgames::sendavo::play {

namespace {

Choice LowestOfFirstSuit(const SeatPicture& me, auto qualifies) {
    return me.Suits().First(
        [&](const Suit& suit) { return qualifies(suit) ? getMinCardOfType(suit) : kNoCard; });
}

Choice HighestOfFirstSuit(const SeatPicture& me, auto qualifies) {
    return me.Suits().First(
        [&](const Suit& suit) { return qualifies(suit) ? getMaxCardOfType(suit) : kNoCard; });
}

// Masters decide and length only breaks ties, so one master in two cards outranks four cards
// without any.
bool IsWeaker(const Suit& one, const Suit& other) {
    return std::pair{one.Masters().Count(), one.Mine()} <
           std::pair{other.Masters().Count(), other.Mine()};
}

Choice LeadAlone(const SeatPicture& me) {
    const SuitOrder suits = me.Suits();
    const auto isSolid = [](const Suit& suit) { return suit.Masters().Count() == suit.Mine(); };
    const auto isOpened = [](const Suit& suit) { return suit.TimesLed() > 0; };
    return HighestOfFirstSuit(me, isSolid)
        .Or(HighestOfFirstSuit(me, isOpened))
        .Or(getMaxCardOfType(*std::max_element(suits.begin(), suits.end(), IsWeaker)));
}

}  // namespace

Choice playForSingleHand(const SeatPicture& me) {
    if (me.IsLeading()) return LeadAlone(me);
    if (me.CanBeatLedSuit()) return getMaxCardOfType(me.LedSuit());
    if (me.CanFollow()) return getMinCardOfType(me.LedSuit());
    return playUseLessType(me).Or(playSmallTypeKeepingLead(me)).Or(playUseLessCard(me));
}

Choice playUseLessType(const SeatPicture& me) {
    return LowestOfFirstSuit(me, [](const Suit& suit) { return suit.CountUnseen() == 0; });
}

Choice playSmallTypeKeepingLead(const SeatPicture& me) {
    // The lowest card goes, so the stopper needs company: one more card for a first stopper, two
    // for a second, three for a third.
    const auto sparesMaster = [](const Suit& suit) {
        return suit.Mine() >= 2 && suit.hasFirstLeadOfType();
    };
    const auto sparesSecond = [](const Suit& suit) {
        return suit.Mine() >= 3 && suit.hasSecondLeadOfType();
    };
    const auto sparesThird = [](const Suit& suit) {
        return suit.Mine() == 4 && suit.hasThirdLeadOfType();
    };
    return LowestOfFirstSuit(me, sparesMaster)
        .Or(LowestOfFirstSuit(me, sparesSecond))
        .Or(LowestOfFirstSuit(me, sparesThird));
}

Choice playUseLessCard(const SeatPicture& me) {
    return LowestOfFirstSuit(me, [](const Suit& suit) {
        if (suit.hasFirstLeadOfType() || suit.hasSecondLeadOfType()) return false;
        // Three cards that stop nothing do not qualify, so even this last rule can come back
        // empty.
        return suit.Mine() <= 2 || (suit.Mine() == 3 && suit.hasThirdLeadOfType());
    });
}

}  // namespace com::ravik::cardgames::sendavo::play
