/*
 * Plays a round trick by trick on the shared state of hands, table, deck and trick values. For
 * each turn `PlayCardAt` records and lays a card, then `PassTurn` moves on; after the last card
 * `AwardTrick` must come before `CountTrick`. Censuses taken before and after a move check that no
 * card was lost or doubled.
 */
#include <algorithm>

#include "calling/rules/game_data.h"
#include "engine/base/invariant.h"

namespace com::ravik::cardgames::calling {
namespace {

constexpr std::string_view kCardKept = "a card is lost or lies in two places";

}  // namespace

core::CardCensus GameData::TakeCensus() const {
    core::CardCensus census;
    for (const CardList& hand : playerCards) census.Count(hand);
    return census.Count(middleCards).Count(GetDeck().GetAllCards());
}

// Each nonzero trick value must belong to a card on the table, and `play` must be a card there of
// the suit led. An empty table skips the test of `play`, which may be left from an earlier trick.
bool GameData::IsTrickAsRecorded() const {
    const auto isOnTable = [this](int card) {
        return std::any_of(middleCards.begin(), middleCards.end(),
                           [card](const CardPtr& held) { return held->rawValue == card; });
    };
    for (int seat = 0; seat < seatCount; ++seat) {
        if (TrickValue(seat) != 0 && !isOnTable(TrickValue(seat))) return false;
    }
    return middleCards.empty() ||
           (SuitOf(play) == SuitOf(middleCards.front()->rawValue) && isOnTable(play));
}

void GameData::BeginRound() {
    ResetValueForNewRound();
    nextPlayer = firstPlayingPlayer = GetNextSeat(dealer);
    ++roundCount;
}

// The leader may play anything. Others must follow suit, and must beat `play` if the game asks for
// it and they can. With `play` at 8 and hearts 5 and 11 in hand, such a game allows only the 11.
bool GameData::MayPlay(int seat, int card) const {
    if (trickCompleteCount == 0) return true;
    const Holding hand = HandOf(seat);
    const Suit led = SuitOf(play);
    if (SuitOf(card) == led) return card > play || !MustHeadTrick() || !hand.LowestAbove(led, play);
    if (hand.Length(led) > 0) return false;
    // Out of the led suit, a player who can ruff above `trump` must do so; otherwise any card
    // goes. `trump` is 0 until the first ruff, so at first any spade is high enough.
    const bool ruffsHighest = SuitOf(card) == Spades && card > trump;
    return ruffsHighest || !hand.LowestAbove(Spades, trump);
}

bool GameData::IsCardPlayable2(int cardIndex, int seat) const {
    const CardPtr card = PeekParticipantCardAt(cardIndex, seat);
    return card && card->isPlayable;
}

// `cvalue` tells `LayChosenCard` which card to take, so this has to run before it.
void GameData::MarkPlayed(int card) {
    playedCard.at(card) = 1;
    cvalue = card;
}

// Spades have the highest raw values, so the highest trick value always takes the trick.
int GameData::NoteCard(int card, bool leads) {
    MarkPlayed(card);
    if (leads) return play = card;
    if (SuitOf(card) == SuitOf(play)) {
        play = std::max(play, card);
    } else if (SuitOf(card) == Spades) {
        // A lower spade leaves `trump` as it is but still returns its own value, which loses to
        // the higher ruff.
        trump = std::max(trump, card);
    } else {
        // A discard counts as 0, so it cannot take the trick.
        return 0;
    }
    return card;
}

CardPtr GameData::LayChosenCard(int seat, int trickValue) {
    const auto census = engine::CountBefore([this] { return TakeCensus(); });
    TrickValue(seat) = trickValue;
    // Null when the seat does not hold `cvalue`; the table then stays as it was, though the trick
    // value is already set.
    CardPtr card = GetParticipantCardWitRawValue(cvalue, seat);
    if (card) middleCards.push_back(card);
    engine::Invariant([&] { return TakeCensus() == census; }, kCardKept);
    return card;
}

CardPtr GameData::PlayCardAt(int cardIndex) {
    const int card = GetParticipantCardInSeat(nextPlayer, cardIndex).rawValue;
    // `NoteCard` runs as an argument, so `cvalue` is set before `LayChosenCard` starts.
    return LayChosenCard(nextPlayer, NoteCard(card, trickCompleteCount == 0));
}

void GameData::PassTurn() {
    nextPlayer = GetNextSeat(nextPlayer);
    ++trickCompleteCount;
    // Uses the raised count, so the second seat to play gets 1.
    if (!IsSeatEmpty(nextPlayer)) players[nextPlayer]->playedSerial = trickCompleteCount;
}

void GameData::AwardTrick() {
    engine::Invariant([this] { return IsTrickAsRecorded(); },
                      "the trick's values are not those of its cards");
    const auto census = engine::CountBefore([this] { return TakeCensus(); });
    int winner = 0;
    for (int seat = 1; seat < seatCount; ++seat) {
        if (TrickValue(seat) > TrickValue(winner)) winner = seat;
    }
    ++Gain(winner);
    nextPlayer = firstPlayingPlayer = currentLeadGainer = winner;
    // The deck receives copies of the pointers, so this must come before the table is cleared.
    GetDeck().Add(middleCards);
    middleCards.clear();
    engine::Invariant([&] { return TakeCensus() == census; }, kCardKept);
}

void GameData::CountTrick() {
    ++trickRoundCount;
    // After the last trick both values stay as they are.
    if (!AreAllTricksPlayed()) trickCompleteCount = trump = 0;
    engine::Invariant(
        [this] {
            int won = 0;
            for (int seat = 0; seat < seatCount; ++seat) won += GetCurrentLeadWinCount(seat);
            return won == trickRoundCount;
        },
        "the tricks won do not add up to the tricks played");
}

}  // namespace com::ravik::cardgames::calling
