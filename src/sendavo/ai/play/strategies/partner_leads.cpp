/*
 * Looks for a lead that the partner can ruff, or one into a suit where it has signalled. The three
 * ruff leads share one walk over my suits, which passes over the known trump and any suit the
 * partner may still hold, and they differ in their entry conditions and in the SuitLead rule they
 * hand to it. The first suit whose rule names a card decides, so the order of the suits matters.
 * kNoCard means that no suit passed.
 */
#include "sendavo/ai/play/strategies/partner_leads.h"

#include "sendavo/ai/play/terms/pickers.h"

namespace com::ravik::cardgames::sendavo::play {

namespace {

using SuitLead = Choice (*)(const SeatPicture& me, const Suit& suit);

Choice LeadIntoPartnersVoid(const SeatPicture& me, SuitLead leadFrom) {
    for (const Suit& suit : me.Suits()) {
        if (me.IsKnownTrump(suit) || suit.Mine() == 0 || me.Partner().MayHold(suit)) continue;
        if (const Choice card = leadFrom(me, suit)) return card;
    }
    return kNoCard;
}

bool StrongPlayerSeesNoRuffLeft(const SeatPicture& me) {
    return me.IsStrong() && me.Trumps().Outside() == 0;
}

// Both opponents must follow, and a high card of theirs will fall to the partner's ruff.
bool RuffWouldCatchHighCards(const SeatPicture& me, const Suit& suit) {
    return me.Partner().MayHoldTrump() && me.Opponent1().MayHold(suit) &&
           me.Opponent2().MayHold(suit) && suit.Lacks(Jack, Nine) &&
           !(suit.Gone(Nine) && !suit.Gone(Jack));
}

Choice SmallCardForARuff(const SeatPicture& me, const Suit& suit) {
    return me.TrumpShown() ? playSmallCard(suit) : playSmallCardKeepingPair(suit);
}

Choice PointOrSmallCard(const Suit& suit) {
    return suit.HoldsAny(Ace, Ten) ? AceOrTen(suit) : playSmallCard(suit);
}

// Two side masters already make the hand rich, and ruffs are what could rob them. The ruff for the
// partner waits only before the first round of trumps, with three side cards or more, and while
// the opponents need more than 3 points.
bool ShouldDrawTrumpsFirst(const SeatPicture& me) {
    const bool richInMasters =
        me.SideMasters() > 1 || me.SideMasters() + me.MasterTrumps() >= me.HandSize() - 1;
    return me.Trumps().TimesLed() == 0 && me.SideCards() > 2 && richInMasters && me.TheirNeed() > 3;
}

Choice RuffLeadBeforeTrumps(const SeatPicture& me, const Suit& suit) {
    // The boss nine asks for three cards outside here, two in RuffLead and one in LateRuffLead.
    // The more cards are out, the likelier it is that the opponents must follow.
    if (suit.TimesLed() == 1 && suit.Outside() >= 3 && suit.HoldsBoss(Nine)) return TheNine(suit);
    return RuffWouldCatchHighCards(me, suit) ? PointOrSmallCard(suit) : kNoCard;
}

Choice RuffLead(const SeatPicture& me, const Suit& suit) {
    // While the trump is unknown, a suit that may turn out to be it is not led for a ruff.
    if (!me.KnowsTrump() && me.IsEitherTrumpGuess(suit)) return kNoCard;
    if (suit.TimesLed() != 1) return kNoCard;
    if (suit.Outside() >= 2 && suit.HoldsBoss(Nine)) return TheNine(suit);
    if (!RuffWouldCatchHighCards(me, suit)) return kNoCard;
    return suit.HoldsAny(Ace, Ten) ? AceOrTen(suit) : SmallCardForARuff(me, suit);
}

Choice LateRuffLead(const SeatPicture& me, const Suit& suit) {
    if (me.IsEitherTrumpGuess(suit) || !me.Partner().MayHoldTrump()) return kNoCard;
    if (suit.Outside() >= 1 && me.Opponent1().MayHold(suit) && suit.HoldsBoss(Nine)) {
        return TheNine(suit);
    }
    // A suit led twice needs two cards outside: with two it passes, with one it doesn't. After a
    // single round this count is not asked for.
    const bool enoughAreOut = suit.TimesLed() == 1 || suit.Outside() >= 2;
    if (!enoughAreOut || !RuffWouldCatchHighCards(me, suit)) return kNoCard;
    if (suit.HoldsAny(Ace, Ten)) return AceOrTen(suit);
    return suit.PointsPlayed() <= 6 ? SmallCardForARuff(me, suit) : kNoCard;
}

}  // namespace

Choice playPartnerSideOffCardBeforeTrumpCard(const SeatPicture& me) {
    if (!me.IsBidder() || me.HoldsOnlyTrumpsAndMasters()) return kNoCard;
    if (ShouldDrawTrumpsFirst(me) || StrongPlayerSeesNoRuffLeft(me)) return kNoCard;
    return LeadIntoPartnersVoid(me, RuffLeadBeforeTrumps);
}

Choice playPartnerSideOffCard(const SeatPicture& me) {
    // KnowsTrump comes first, so the count of trumps outside is asked for only when the trump is
    // known.
    if (me.KnowsTrump() && StrongPlayerSeesNoRuffLeft(me)) return kNoCard;
    return LeadIntoPartnersVoid(me, RuffLead);
}

Choice playPartnerSideOffCardAfterMyLeadCardPlayed(const SeatPicture& me) {
    return LeadIntoPartnersVoid(me, LateRuffLead);
}

Choice playPartnerGuessedLeadCard(const SeatPicture& me) {
    for (const Suit& suit : me.Suits()) {
        if (me.IsKnownTrump(suit) || suit.Mine() == 0) continue;
        if (me.PartnerSignalled(suit) && suit.TimesLed() == 0) return PointOrSmallCard(suit);
    }
    return kNoCard;
}

}  // namespace com::ravik::cardgames::sendavo::play
