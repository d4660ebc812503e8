/*
 * Picks a card for the computer by its place in the trick. The place selects an ordered list of
 * rules, Choose takes the first rule that names a card, and Commit enters that card in the game
 * record and gives back its value. The record is passed from seat to seat, so seats must be played
 * in trick order.
 */
#include <algorithm>
#include <stdexcept>

#include "calling/ai/follows.h"
#include "calling/ai/leads.h"
#include "vornel/ai/computer.h"

namespace com::ravik::cardgames::vornel::ai {
namespace {

using namespace calling;

// With only spades left, the king on top and the ace still out: the second-lowest spade.
Choice LeadUnderTheKing(const Turn& me) {
    const Choice lowest = me.Lowest(Spades);
    // An empty choice passes the decision to the next rule. With K, 9 and 4 of spades the lowest
    // is the 4, so the 9 is led.
    if (!lowest || me.Highest(Spades) != CardOf(Spades, King)) return {};
    return me.LowestAbove(Spades, *lowest);
}

// On a spade lead only the highest spade has a say.
Choice PlayTopHonour(const Turn& me) {
    if (me.LedSuit() != Spades) return PlayHonour(me);
    const Choice highest = me.Highest(Spades);
    return highest ? HonourAdvice(me, *highest) : Choice{};
}

Choice DiscardInTheMiddle(const Turn& me) {
    return me.LedSuit() == Hearts ? DiscardFromShortest(me) : DiscardFromLongest(me);
}

Choice DiscardLast(const Turn& me) {
    // The fourth seat makes its exception for diamonds, where the middle seats make theirs for
    // hearts.
    return me.LedSuit() == Diamonds ? DiscardFromShortest(me) : DiscardFromLongest(me);
}

int Choose(const Turn& me, std::initializer_list<Rule> rules) {
    // value_or evaluates its argument even when a rule has chosen, so there must be at least one
    // card.
    return FirstOf(me, rules).value_or(me.Cards().front());
}

int PlayAsFourthParticipant(GameData& gameData, const std::vector<int>& player) {
    const int card =
        Choose({gameData, Fourth, player}, {HeadCheaply, FollowLow, Ruff, DiscardLast});
    // The trick is complete, so its top cards stay as they are.
    const int play = gameData.play;
    const int trump = gameData.trump;
    // The play and trump must be copied before this call, because Commit may change both.
    const int value = Commit(gameData, Fourth, card);
    gameData.play = play;
    gameData.trump = trump;
    return value;
}

}  // namespace

int Computer::PlayCard(GameData& gameData, int sp, int seat) {
    return GetComputerPlayerCardWithPlaySerial(gameData, sp, gameData.HandOf(seat).Cards());
}

int Computer::GetComputerPlayerCardWithPlaySerial(GameData& gameData, int sp,
                                                  const std::vector<int>& player) {
    switch (sp) {
        case Leader: return PlayAsFirstParticipant(gameData, player);
        case Second:
        case Third: return PlayAsSecondAndThirdParticipant(gameData, sp, player);
        case Fourth: return PlayAsFourthParticipant(gameData, player);
        default: throw std::out_of_range("a trick has four places");
    }
}

int Computer::PlayAsFirstParticipant(GameData& gameData, const std::vector<int>& player) {
    // The order is the priority: a low spade under the king is led only when the four rules before
    // it stay silent.
    const int card = Choose(
        {gameData, Leader, player},
        {LeadFromTopSpades, CashSideHonour, ShortenSideSuit, CashMasterSpade, LeadUnderTheKing});
    return Commit(gameData, Leader, card);
}

int Computer::PlayAsSecondAndThirdParticipant(GameData& gameData, int serial,
                                              const std::vector<int>& player) {
    const int card =
        Choose({gameData, serial, player}, {PlayTopHonour, FollowLow, Ruff, DiscardInTheMiddle});
    return Commit(gameData, serial, card);
}

int Computer::GetLeastCardsInSuits(const std::vector<int>& cardCounts) {
    return SmallestHeldCount(cardCounts);
}

int Computer::GetMostCardsInSuits(const std::vector<int>& cardCounts) {
    // max_element gives the end iterator for an empty list, which must not be read.
    return cardCounts.empty() ? 0 : *std::max_element(cardCounts.begin(), cardCounts.end());
}

int Computer::numberOfTopSuit(const GameData& gameData, const std::vector<int>& player) {
    // With a nine as the current play, a hand with J, K and 4 of that suit gives 2.
    return Holding(player).CountAbove(SuitOf(gameData.play), gameData.play);
}

int Computer::playCardOfValue(GameData& gameData, int value, const std::vector<int>& player) {
    return LeadIfHeld(gameData, value, player);
}

void Computer::PlayFirstSpadeFromHand(GameData& gameData, const std::vector<int>& player) {
    if (const Choice spade = Holding(player).Lowest(Spades)) {
        // Both fields get the same card; with no spade in hand the record stays as it was.
        gameData.cvalue = gameData.play = *spade;
    }
}

}  // namespace com::ravik::cardgames::vornel::ai
