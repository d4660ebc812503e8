/*
 * Rearranges the pack by moving blocks to its end and cutting it, then judges the hands that the
 * deal would give. ShuffleCardsArray counts the deal, picks one of three shuffles by chance and
 * re-cuts until checkShuffleValidity agrees, shuffling again when the cuts run out. The count has
 * to rise first, because BoundFor reads it to choose between early and late bounds. Every move is
 * a rotation within the list, so no card is lost or doubled.
 */
#include "sendavo/rules/card_shuffler.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace com::ravik::cardgames::sendavo::utils {
namespace {

/// Re-cuts only rotate the deck, and some orders have no acceptable cut at all.
constexpr int kMostRecuts = 64;
constexpr int kPercentOneSidedJacksAccepted = 40;
constexpr int kJacks = 4;

/// The bound of a draw, which changes once the table has seen enough deals.
struct Bound {
    int early;
    int late;
    int firstLateDeal;
};
using BoundByLevel = std::array<Bound, 3>;

constexpr BoundByLevel kPasses1 = {{{5, 4, 8}, {5, 4, 11}, {6, 5, 11}}};
constexpr BoundByLevel kCut1 = {{{15, 13, 7}, {15, 13, 7}, {15, 13, 7}}};
constexpr BoundByLevel kPasses2 = {{{4, 3, 7}, {5, 4, 8}, {5, 4, 11}}};
constexpr BoundByLevel kCut2 = {{{14, 10, 5}, {14, 10, 6}, {14, 10, 7}}};
constexpr BoundByLevel kCut3 = {{{12, 17, 5}, {12, 17, 6}, {12, 17, 7}}};

// Levels other than 0 and 1 share the third entry, so no level reads past the table. For kPasses1
// at level 0, deal 7 still gives 5 and deal 8 gives 4.
int BoundFor(const BoundByLevel& bounds, int level, int deal) {
    const Bound& bound = bounds[level == 0 || level == 1 ? level : 2];
    return deal < bound.firstLateDeal ? bound.early : bound.late;
}

/// Carries the cards from `first` to `last`, both included, to the end.
void MoveBlock(Cards& cards, int first, int last) {
    // The cards behind the block close up to `first`, and both parts keep their inner order:
    // moving places 1 to 2 of A B C D E gives A D E B C. `last` must be a place in the list.
    std::rotate(cards.begin() + first, cards.begin() + last + 1, cards.end());
}

void MoveHead(Cards& cards, int count) { MoveBlock(cards, 0, count - 1); }

/// Cuts so that the last `count` cards come first.
void CutLast(Cards& cards, int count) { MoveHead(cards, kPackSize - count); }

/// False for an empty list, which is left alone.
bool IsWholePack(const Cards& cards) {
    if (!cards.empty() && cards.size() != kPackSize) {
        throw std::invalid_argument("only a whole pack can be shuffled");
    }
    return !cards.empty();
}

/// The hand that the deal will give the seat that is `turn` places after the first player.
Cards HandToCome(const Cards& cards, int turn) {
    Cards hand;
    // Must mirror the real deal, or the check judges hands that nobody gets. With 32 cards in sets
    // of 4, turn 1 receives places 24 to 27 and then 8 to 11.
    for (const int setEnd : {kPackSize, kPackSize / 2}) {
        const auto end = cards.begin() + (setEnd - turn * kCardsPerSet);
        hand.insert(hand.end(), end - kCardsPerSet, end);
    }
    return hand;
}

}  // namespace

void CardShuffler::ShuffleCardsArray(const AbstractGameData& gameValue, Cards& allCards) {
    ++roundNumber;
    // An empty list has to leave here: checkShuffleValidity answers false for it, so the loop
    // below would never end.
    if (!IsWholePack(allCards)) return;
    do {
        ShuffleByChance(allCards, gameValue.gameLevel);
    } while (!RecutUntilAcceptable(allCards));
}

void CardShuffler::ShuffleByChance(Cards& cards, int level) {
    const int choice = Draw(300);
    if (choice >= 200) {
        Shuffle3(cards, level);
    } else if (choice >= 100) {
        Shuffle2(cards, level);
    } else {
        Shuffle1(cards, level);
    }
}

void CardShuffler::Shuffle1(Cards& cards, int level) {
    // A draw of 0 is raised to 1, so the pack gets at least one pass before the cut.
    for (int passes = std::max(Draw(BoundFor(kPasses1, level, roundNumber)), 1); passes > 0;
         --passes) {
        const bool isBlockMove = ChoosesBlockMove();
        const int depth = Draw(15);
        if (isBlockMove) {
            // The cap keeps the block inside the pack. Depth 14 and a second draw of 11 would end
            // at 31, so places 17 to 25 move instead.
            MoveBlock(cards, depth + 3, std::min(depth + Draw(12) + 6, 25));
        } else {
            MoveHead(cards, depth + 4);
        }
    }
    CutLast(cards, Draw(BoundFor(kCut1, level, roundNumber)) + 7);
}

void CardShuffler::Shuffle2(Cards& cards, int level) {
    for (int passes = std::max(Draw(BoundFor(kPasses2, level, roundNumber)), 1); passes > 0;
         --passes) {
        const bool isBlockMove = ChoosesBlockMove();
        const int depth = Draw(10);
        if (isBlockMove) {
            MoveBlock(cards, depth + 5, std::min(depth + Draw(10) + 10, 23));
        } else {
            MoveHead(cards, depth + 6);
        }
    }
    CutLast(cards, Draw(BoundFor(kCut2, level, roundNumber)) + 9);
}

void CardShuffler::Shuffle3(Cards& cards, int level) {
    // The number of passes is fixed here; level and deal bear only on the closing cut.
    for (int passes = 2; passes > 0; --passes) {
        if (ChoosesBlockMove()) {
            const int depth = Draw(8);
            MoveBlock(cards, depth + 3, std::min(depth + Draw(10) + 8, 23));
        } else {
            MoveHead(cards, Draw(16) + 7);
        }
    }
    CutLast(cards, Draw(BoundFor(kCut3, level, roundNumber)) + 6);
}

bool CardShuffler::ChoosesBlockMove() { return Draw(std::numeric_limits<int>::max()) % 3 != 0; }

bool CardShuffler::RecutUntilAcceptable(Cards& cards) {
    // The order is judged before the cuts are counted, so the one left by the last permitted cut
    // still gets its chance.
    for (int recuts = 0; !checkShuffleValidity(cards); ++recuts) {
        if (recuts == kMostRecuts) return false;
        ShuffleAfterInvalid(cards);
    }
    return true;
}

bool CardShuffler::checkShuffleValidity(const Cards& allCards) {
    if (!IsWholePack(allCards)) return false;
    int firstSideJacks = 0;
    for (int turn = 0; turn < AbstractGameData::DEFAULT_SEAT_COUNT; ++turn) {
        const Cards hand = HandToCome(allCards, turn);
        const int jacks = CountOfRank(hand, RJ);
        if (PointsOf(hand) == 0 || jacks == kJacks) return false;
        // Even turns make up one side. A sum of 0 means that the other side holds all four jacks,
        // which is just as one-sided as a sum of 4.
        if (turn % 2 == 0) firstSideJacks += jacks;
    }
    const bool isOneSided = firstSideJacks == 0 || firstSideJacks == kJacks;
    // Only a one-sided deal costs a draw, and the same order may be refused in one call and
    // accepted in the next.
    return !isOneSided || Draw(100) < kPercentOneSidedJacksAccepted;
}

void CardShuffler::ShuffleAfterInvalid(Cards& allCards) {
    // Successive cuts add up: 10 and then 16 cards equal a single cut of 26.
    if (IsWholePack(allCards)) CutLast(allCards, Draw(7) + 10);
}

void CardShuffler::ShuffleFirstTime(Cards& allCards) {
    if (!IsWholePack(allCards)) return;
    for (int passes = std::max(Draw(8), 3); passes > 0; --passes) {
        if (ChoosesBlockMove()) {
            const int depth = Draw(9);
            MoveBlock(allCards, depth + 5, std::min(depth + Draw(15) + 12, 25));
        } else {
            MoveHead(allCards, Draw(15) + 8);
        }
    }
    CutLast(allCards, Draw(11) + 7);
}

void CardShuffler::shuffleCardsArrayAfterInvalidDistribution(Cards& allCards) {
    if (!IsWholePack(allCards)) return;
    // Cuts before the first test, so even an acceptable order is changed. `roundNumber` stays as
    // it is, since this is no new deal.
    ShuffleAfterInvalid(allCards);
    while (!RecutUntilAcceptable(allCards)) {
        ShuffleByChance(allCards, AbstractGameData::GAME_LEVEL_MEDIUM);
    }
}

}  // namespace com::ravik::cardgames::sendavo::utils
