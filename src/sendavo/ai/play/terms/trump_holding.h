#pragma once

#include "sendavo/ai/play/terms/pickers.h"
#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

// How a player sizes up its trumps, whether it is to lead one or to follow with one.

inline Ruling TopTrumpIf(const SeatPicture& me, bool condition) {
    return condition ? OrGiveUp(playLeadTrumpCard(me)) : kGoOn;
}

/// The nine and one other trump.
inline bool HoldsNineDoubleton(const SeatPicture& me) {
    return me.Trumps().Mine() == 2 && me.Trumps().Holds(Nine);
}

/// The king and queen of trumps, which count only if they are together when the trump is shown.
inline bool HidesTrumpPair(const SeatPicture& me) {
    return me.TrumpHidden() && me.Trumps().HoldsPair();
}

/// The jack is my only trump with points, and the nine is still there to be caught.
inline bool JackWaitsForTheNine(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    return trumps.MyPoints() == 3 && trumps.Holds(Jack) && !trumps.Gone(Nine);
}

/// My one master trump is the face-down 7th card, which I may not play yet.
inline bool OnlyMasterIsFaceDown(const SeatPicture& me) {
    return me.MasterTrumps() == 1 && me.HidesSeventhCard() &&
           me.Trumps().Masters() == me.Trumps().FaceDown();
}

inline bool CanPlayMasterTrump(const SeatPicture& me) {
    return me.MasterTrumps() >= 1 && !OnlyMasterIsFaceDown(me);
}

/// My masters can draw every trump, and nothing else in my hand loses a trick.
inline Ruling CashOut(const SeatPicture& me) {
    const bool trumpsToDraw = me.IsBidder() ? me.AnOpponentMayRuff() : me.AnOpponentMayHoldTrump();
    return TopTrumpIf(me, trumpsToDraw && me.MasterTrumps() >= me.Trumps().Outside() &&
                              CanPlayMasterTrump(me) && me.HoldsOnlyTrumpsAndMasters());
}

/// All my trumps are masters, and there are just as many outside.
inline bool MastersMatchOutsideTrumps(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    return trumps.Mine() == trumps.Outside() && trumps.Mine() == me.MasterTrumps();
}

/// At most one loser among my side cards; a lone side card must be a master.
inline bool SideCardsAreSolid(const SeatPicture& me) {
    return me.SideMasters() >= (me.SideCards() == 1 ? 1 : me.SideCards() - 1);
}

/// I can draw the last trump, keep one of my own, and have side masters to follow.
inline bool CanDrawTheLastTrump(const SeatPicture& me) {
    return me.Trumps().Mine() >= 2 && me.Trumps().Outside() == 1 &&
           (me.SideMasters() >= 2 || me.SideMasters() >= me.SideCards() - 1);
}

/// Drawing trumps costs the partner no ruff, and sets up my side cards.
inline bool DrawingTrumpsPays(const SeatPicture& me) {
    return !me.Partner().MayRuff() && me.Trumps().Outside() >= 1 && CanPlayMasterTrump(me) &&
           SideCardsAreSolid(me);
}

/// Whether a seat with a master trump should play it, as far as the trumps outside go.
inline bool MasterTrumpIsWorthPlaying(const SeatPicture& me) {
    return DrawingTrumpsPays(me) ||
           (me.MasterTrumps() == 1 && CanPlayMasterTrump(me) && CanDrawTheLastTrump(me));
}

/// Four trumps are gone, I hold two with a master, and the last two may fall together.
inline bool LastTwoTrumpsMayFall(const SeatPicture& me) {
    return me.Trumps().Played() == 4 && me.Trumps().Mine() == 2 && CanPlayMasterTrump(me);
}

/// The opponents' trumps are all in one hand, and the partner has none.
inline bool FacesOneTrumpHolder(const SeatPicture& me) {
    return !me.BothOpponentsMayHoldTrump() && !me.Partner().MayHoldTrump();
}

/// Against one trump holder: my masters pull its trumps one for one.
inline bool CanStripTheTrumpHolder(const SeatPicture& me) {
    return me.MasterTrumps() >= 1 && MastersMatchOutsideTrumps(me) &&
           (me.Trumps().Mine() >= 2 || SideCardsAreSolid(me));
}

/// Against one trump holder: I have a master and the length to outlast it.
inline bool CanOutlastTheTrumpHolder(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    return me.MasterTrumps() >= 1 && trumps.Mine() >= 2 && trumps.Mine() >= trumps.Outside();
}

}  // namespace com::ravik::cardgames::sendavo::play
