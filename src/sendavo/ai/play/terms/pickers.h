#pragma once

#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

// The ways of naming one of my cards. Each gives kNoCard when I hold no such card. Only those that
// say so pass over the bidder's face-down 7th card.

/// My highest card of the suit that is worth `points`; never the face-down card.
Choice getCardIndexOfTypeAndValue(const Suit& suit, int points);

inline Choice TheJack(const Suit& suit) { return getCardIndexOfTypeAndValue(suit, 3); }
inline Choice TheNine(const Suit& suit) { return getCardIndexOfTypeAndValue(suit, 2); }
inline Choice AceOrTen(const Suit& suit) { return getCardIndexOfTypeAndValue(suit, 1); }

inline Choice getMinCardOfType(const Suit& suit) { return suit.Lowest(); }
inline Choice playSmallCard(const Suit& suit) { return suit.Lowest(); }
inline Choice getMaxCardOfType(const Suit& suit) { return suit.Highest(); }
inline Choice findMaxCardIndexOfType(const Suit& suit) { return suit.Highest(); }

/// My lowest card of the suit outside a king-queen pair, unless it is too good to lead: a nine,
/// or an ace or ten from three cards.
Choice playSmallCardKeepingPair(const Suit& suit);

/// My lowest card of the led suit; never the face-down card.
Choice findASmallSuit(const SeatPicture& me);
/// The same, sparing the king and queen while they may yet turn out to be the trump pair.
Choice playSmallSuitSuitKeepingPair(const SeatPicture& me);
/// My best card of the led suit apart from `kept`, if it beats those on the table.
Choice ClimbPast(const SeatPicture& me, Rank kept);

/// My highest trump; never the face-down card.
Choice playLeadTrumpCard(const SeatPicture& me);
/// My lowest trump; never the face-down card.
Choice playSmallTrumpCard(const SeatPicture& me);
/// The same, sparing the king and queen until the trump is shown and they have counted.
Choice playSmallTrumpCardKeepingPair(const SeatPicture& me);
/// My lowest trump that beats every ruff on the table.
Choice TrumpWithSmallCard(const SeatPicture& me);

/// The cards of the suit that I would rather not part with: the face-down card, and the king and
/// queen together while the trump is hidden.
Ranks Spared(const SeatPicture& me, const Suit& suit);

}  // namespace com::ravik::cardgames::sendavo::play
