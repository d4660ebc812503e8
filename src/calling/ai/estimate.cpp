/*
 * Judges a hand by its honours and suit lengths alone, giving counts that a call can be built
 * from.
 */
#include "calling/ai/estimate.h"

namespace com::ravik::cardgames::calling {

bool HasSingletonKing(const Holding& hand, Suit suit) {
    return hand.Holds(suit, King) && hand.Length(suit) == 1;
}

bool HasUnguardedTrumpQueen(const Holding& hand) {
    return hand.Holds(Spades, Queen) && hand.Length(Spades) < 3;
}

int HonourTricks(const Holding& hand) {
    int tricks = hand.CountOfRank(Ace);
    for (const Suit suit : kSuits) {
        // A lone king adds nothing, while a king with one small card adds a trick.
        if (hand.Holds(suit, King) && !HasSingletonKing(hand, suit)) ++tricks;
    }
    if (hand.Holds(Spades, Queen) && !HasUnguardedTrumpQueen(hand)) ++tricks;
    return tricks;
}

int RuffedHonours(const Holding& hand) {
    // With three spades a side suit of five is too long; with four it takes six.
    const int tooLong = hand.Length(Spades) < 4 ? 5 : 6;
    int ruffed = 0;
    for (const Suit suit : kSideSuits) {
        if (hand.HoldsAceAndKing(suit) && hand.Length(suit) >= tooLong) ++ruffed;
    }
    return ruffed;
}

}  // namespace com::ravik::cardgames::calling
