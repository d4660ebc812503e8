#pragma once

#include "calling/ai/turn.h"

// The ways to follow a lead that both games' computer seats know.
namespace com::ravik::cardgames::calling {

/// What holding one card of the led suit advises the second and the third seat to play. Each suit
/// has honour rules of its own. None of them names a card that does not beat the top.
Choice HonourAdvice(const Turn& me, int card);

/// The first advice of the led suit's cards, from the highest down.
Choice PlayHonour(const Turn& me);

/// The lowest card of the led suit that beats the top, even when the trick has been ruffed.
Choice HeadCheaply(const Turn& me);

Choice FollowLow(const Turn& me);

/// The lowest spade above every spade in the trick.
Choice Ruff(const Turn& me);

Choice DiscardFromShortest(const Turn& me);
Choice DiscardFromLongest(const Turn& me);

}  // namespace com::ravik::cardgames::calling
