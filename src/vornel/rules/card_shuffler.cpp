/*
 * Mixes and cuts a card list in place with the given random source. The packeted shuffle takes
 * four cards out of each quarter, mixes what is left, and puts the taken cards back on the end,
 * where dealing begins.
 */
#include "vornel/rules/card_shuffler.h"

#include <algorithm>
#include <stdexcept>

#include "calling/rules/dealing.h"

namespace com::ravik::cardgames::vornel::utils {
namespace {

using calling::CardList;
using calling::kSuitLength;

constexpr int kPackets = 4;
constexpr int kEarliestCut = 15;
constexpr int kCutPlaces = 10;

int SizeOf(const CardList& cards) { return static_cast<int>(cards.size()); }

}  // namespace

void CardShuffler::ShuffleCardsPacketed(CardList& cards) const {
    CardList setAside;
    for (int quarter = 0; quarter < std::ssize(calling::kSuits); ++quarter) {
        // Each earlier quarter is four cards shorter by now, so with 13 cards to a suit the second
        // starts at 9.
        const int offset = quarter * (kSuitLength - kPackets);
        for (int packet = 0; packet < kPackets; ++packet) {
            const int index = offset + random_.Range(0, kSuitLength - packet);
            setAside.push_back(cards.at(index));
            cards.erase(cards.begin() + index);
        }
        // Cards are dealt from the end, and the first packet is for the first seat served.
        std::reverse(setAside.end() - kPackets, setAside.end());
    }

    // The remainder is 0 to 3, so there are 2 to 5 passes.
    const int passes = random_.Range(0, 100'000) % 4 + 2;
    for (int pass = 0; pass < passes; ++pass) MoveEveryCardAndCut(cards);
    // Added after the mixing, or the passes would scatter the packets.
    cards.insert(cards.end(), setAside.begin(), setAside.end());
}

void CardShuffler::MoveEveryCardAndCut(CardList& cards) const {
    for (int c = SizeOf(cards) - 1; c >= 1; --c) SwapCards(cards, c, random_.Range(0, c));
    // A 52-card pack has 36 left here once 16 are set aside, so a cut from 15 within ten places
    // stays inside.
    Cut(cards, kEarliestCut + random_.Range(0, kCutPlaces));
}

void CardShuffler::ShuffleCardsFY(CardList& allcards, int count) const {
    calling::ShuffleByDrawing(allcards, count, random_);
}

void CardShuffler::Cut(CardList& cards) const { Cut(cards, random_.Range(1, SizeOf(cards) - 1)); }

void CardShuffler::Cut(CardList& cards, int index) {
    if (index < 0 || index > SizeOf(cards)) throw std::out_of_range("a cut outside the cards");
    std::rotate(cards.begin(), cards.begin() + index, cards.end());
}

void CardShuffler::SwapCards(CardList& cards, int i, int j) { cards.at(i).swap(cards.at(j)); }

}  // namespace com::ravik::cardgames::vornel::utils
