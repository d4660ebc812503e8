/*
 * Chooses and commits the computer's card. PlayCard takes the seat's hand and passes it by serial
 * to one of three choosers, each of which builds a Turn and runs an ordered list of steps over it.
 * A step answers with a card or with an empty Choice, which leaves the decision to the next step,
 * so the order of a list is the strategy. When a whole list comes up empty,
 * GetPlayerCardWithPlaySerial falls back on a card from the hand.
 */
#include <fmt/core.h>

#include "calling/ai/follows.h"
#include "calling/ai/leads.h"
#include "calling/rules/card_util.h"
#include "engine/base/log.h"
#include "ostrane/ai/computer.h"

namespace com::ravik::cardgames::ostrane::ai {
namespace {

using namespace calling;

constexpr int kNoCard = -1;

// The flag is tested after the arguments have been evaluated, so a call that builds strings has a
// cost even with the log off. FromShortestSideSuit therefore tests the flag itself before its
// longer account.
template <class... Values>
void Explain(fmt::format_string<const Values&...> text, const Values&... values) {
    if (Computer::isPrintLog) engine::Log(fmt::format(text, values...));
}

std::string NameOf(Suit suit) { return CardUtil::GetCardSuitString(CardOf(suit, Two)); }

void ExplainTurn(std::string_view step, const Turn& me) {
    if (!Computer::isPrintLog) return;
    Explain("{}", step);
    Explain("Cards - {}", CardUtil::ToLogString(me.Cards()));
    // The leader has no led suit to look up in kPlayTypes.
    if (me.Is(Leader)) return;
    constexpr std::array kPlayTypes{"Diamond", "Club", "Heart", "Spade", "None"};
    Explain("Play Type is {}", kPlayTypes[me.LedSuit()]);
}

Choice FromShortestSideSuit(const Turn& me) {
    const Suit suit = me.ShortestSideSuit();
    const Choice card = me.Lowest(suit);
    if (card && Computer::isPrintLog) {
        Explain("c= {0}, d= {1}, h={2}", me.Length(Clubs), me.Length(Diamonds), me.Length(Hearts));
        Explain("small is {0}", me.Length(suit));
        Explain("smallest is {}", NameOf(suit));
        Explain("participant has least amount of {} of {} cards", NameOf(suit), me.Length(suit));
        Explain("checking {0} card raw= {1}. s={2} && r={3}", NameOf(suit), *card,
                CardUtil::GetCardSuit(*card), CardUtil::GetCardRankOne(*card));
        Explain("{0} card raw={1} is returning", NameOf(suit), *card);
    }
    return card;
}

// Rich in winners under a king or queen, a seat can afford a middle card; otherwise its cheapest.
Choice BeatTheTable(const Turn& me) {
    // Once TopRuff is above 0, no card of the led suit is offered and the next step decides.
    if (me.TopRuff() > 0) return {};
    // With the Eight on top and Ten, Queen and King of the led suit in hand, three cards are above
    // it and the King lies in the range, so the Ten is played and both honours are kept. With the
    // Jack on top and Queen, King and Ace in hand, no winner lies between Nine and Jack, and
    // HeadCheaply decides.
    if (me.CountAbove(me.LedSuit(), me.Top()) >= 3 && me.HighestWinnerBetween(Queen, King)) {
        if (const Choice middle = me.HighestWinnerBetween(Nine, Jack)) return middle;
    }
    return HeadCheaply(me);
}

Choice HeadInTheMiddle(const Turn& me) {
    if (me.LedSuit() == Spades) return HeadCheaply(me);
    Explain("playTopCard_2nd_and_3rd_time");
    const Choice card = BeatTheTable(me);
    if (card) Explain("returning player index");
    Explain("playTopCard_2nd_and_3rd_time return {0}", card.value_or(kNoCard));
    return card;
}

// The fourth seat closes the trick, so the cheapest winner is enough and no middle card is
// considered.
Choice HeadLast(const Turn& me) {
    const Choice card = HeadCheaply(me);
    if (card) Explain("found {} card bigger than play ", NameOf(me.LedSuit()));
    return card;
}

// Ruffing is tried only when FollowLow finds no card of the led suit. If both come up empty, the
// discard step that comes next in the list decides.
Choice FollowOrRuff(const Turn& me) {
    if (const Choice card = FollowLow(me)) {
        Explain("Playing first {} card", NameOf(me.LedSuit()));
        return card;
    }
    Explain("did not find {} card. playing trump card ", NameOf(me.LedSuit()));
    return Ruff(me);
}

Choice DiscardLast(const Turn& me) {
    return me.LedSuit() == Diamonds ? DiscardFromLongest(me) : FromShortestSideSuit(me);
}

int CommitIfAny(GameData& gameData, int position, Choice card) {
    return card ? Commit(gameData, position, *card) : kNoCard;
}

int ComputeForSerial(GameData& gameData, int playedSerial, const std::vector<int>& player) {
    switch (playedSerial) {
        case Leader: return Computer::ComputeForFirstSerial(gameData, player);
        case Second:
        case Third: return Computer::ComputeForSecondAndThirdSerial(gameData, playedSerial, player);
        case Fourth: return Computer::ComputeForFourthSerial(gameData, player);
        default: return kNoCard;
    }
}

}  // namespace

int Computer::PlayCard(GameData& gameData, int participantSerial, int seat) {
    Explain("play {}", gameData.play);
    for (int each = 0; each < gameData.GetSeatCount(); ++each) {
        Explain("play{} {}", each + 1, gameData.TrickValue(each));
    }
    Explain("trump {}", gameData.trump);
    return GetPlayerCardWithPlaySerial(gameData, participantSerial, gameData.HandOf(seat).Cards());
}

int Computer::GetPlayerCardWithPlaySerial(GameData& gameData, int playedSerial,
                                          const std::vector<int>& player) {
    const int value = ComputeForSerial(gameData, playedSerial, player);
    // Only -1 means that no step chose a card; a trick value of 0 is an answer like any other.
    if (value != kNoCard) return value;

    Explain("Coud not find suitable card");
    // The hand must hold at least one card here, as the first of them is taken.
    const int lowest = Holding(player).Cards().at(0);
    if (playedSerial == Leader) return Commit(gameData, Leader, lowest);
    gameData.MarkPlayed(lowest);
    return 0;
}

int Computer::ComputeForFirstSerial(GameData& gameData, const std::vector<int>& player) {
    const Turn me(gameData, Leader, player);
    ExplainTurn("ComputeForFirstSerial", me);
    // The last two steps serve a hand with no side suit left, which can lead nothing but spades.
    return CommitIfAny(gameData, Leader,
                       FirstOf(me, {LeadFromTopSpades, CashSideHonour, FromShortestSideSuit,
                                    CashMasterSpade, LowestSpade}));
}

int Computer::ComputeForSecondAndThirdSerial(GameData& gameData, int playedSerial,
                                             const std::vector<int>& player) {
    const Turn me(gameData, playedSerial, player);
    ExplainTurn("ComputeForSecondAndThirdSerial", me);
    return CommitIfAny(
        gameData, playedSerial,
        FirstOf(me, {PlayHonour, HeadInTheMiddle, FollowOrRuff, FromShortestSideSuit}));
}

int Computer::ComputeForFourthSerial(GameData& gameData, const std::vector<int>& player) {
    const Turn me(gameData, Fourth, player);
    ExplainTurn("ComputeForFourthSerial", me);
    return CommitIfAny(gameData, Fourth, FirstOf(me, {HeadLast, FollowOrRuff, DiscardLast}));
}

// Goes straight to BeatTheTable, so the separate treatment of a spade lead in HeadInTheMiddle does
// not apply.
int Computer::playTopCard_2nd_and_3rd_time(GameData& gameData, int sp,
                                           const std::vector<int>& player) {
    return CommitIfAny(gameData, sp, BeatTheTable({gameData, sp, player}));
}

int Computer::numberOfTopSuit(const GameData& gameData, const std::vector<int>& player) {
    // The count is taken above the card in `play`, whereas BeatTheTable counts above the turn's
    // Top.
    return Holding(player).CountAbove(SuitOf(gameData.play), gameData.play);
}

int Computer::GetSuitWithLeastCards(const std::vector<int>& cardCounts) {
    return SmallestHeldCount(cardCounts);
}

int Computer::playCardOfValue(GameData& gameData, int value, const std::vector<int>& player) {
    return LeadIfHeld(gameData, value, player);
}

int Computer::PlayFirstSpadeFromHand(GameData& gameData, const std::vector<int>& player,
                                     GameData::PlayedCards& playedCard) {
    const Choice spade = Holding(player).Lowest(Spades);
    if (!spade) return 0;
    // The mark goes into the array that the caller passes, without going through Commit.
    playedCard.at(*spade) = 1;
    return gameData.cvalue = gameData.play = *spade;
}

}  // namespace com::ravik::cardgames::ostrane::ai
