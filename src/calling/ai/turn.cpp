/*
 * Gives a computer seat its view of a trick, runs its rules in order and notes the card chosen. A
 * Turn refers to the game without owning it, so the game must outlive it.
 */
#include "calling/ai/turn.h"

#include <stdexcept>
#include <utility>

namespace com::ravik::cardgames::calling {

Turn::Turn(const GameData& game, int position, std::vector<int> hand)
    : Holding(std::move(hand)), game_(game), position_(position) {
    // Testing the two ends covers the whole hand only while the cards are in order.
    if (Cards().empty() || !IsInPack(Cards().front()) || !IsInPack(Cards().back())) {
        throw std::invalid_argument("a seat needs cards of the pack to play");
    }
}

bool Turn::IsMaster(int card) const {
    // A higher card in the same hand counts too: with the ace held, the king is no master.
    for (int higher = card + 1; SuitOf(higher) == SuitOf(card); ++higher) {
        if (!IsGone(higher)) return false;
    }
    return true;
}

Choice Turn::HighestWinnerBetween(Rank low, Rank high) const {
    for (int rank = high; rank >= low; --rank) {
        const int card = CardOf(LedSuit(), rank);
        if (Holds(card) && card > Top()) return card;
    }
    return {};
}

Choice FirstOf(const Turn& me, std::initializer_list<Rule> rules) {
    for (const Rule rule : rules) {
        if (const Choice card = rule(me)) return card;
    }
    return {};
}

int Commit(GameData& game, int position, int card) {
    // Unlike the user's, a computer seat's spade that cannot overruff counts as a discard.
    const bool underruffs = position != Leader && SuitOf(card) == Spades && card < game.trump;
    // Once the 9 of spades has ruffed, a 5 is noted like any other card but gives 0.
    const int value = game.NoteCard(card, position == Leader);
    return underruffs ? 0 : value;
}

}  // namespace com::ravik::cardgames::calling
