/*
 * Names the game's fields for the archive and decides whether a game that was read back can be
 * resumed. `Validate` runs its checks from simple to involved: seats, counts, scores, the pack,
 * then the position that the saved state claims. Each check leans on the earlier ones, which have
 * already refused the seats and cards that would be indexed or dereferenced wrongly. The first
 * rule that fails throws `FormatError`, and nothing is repaired.
 */
#include <algorithm>
#include <string>

#include "calling/rules/card_util.h"
#include "calling/rules/game_data.h"
#include "engine/base/errors.h"

namespace com::ravik::cardgames::calling {
namespace {

using core::GameState;

constexpr int kSeats = GameData::DEFAULT_SEAT_COUNT;
constexpr int kTricks = GameData::TRICK_ROUND_PER_ROUND;
// Far beyond any real game, and far from where sums and conversions overflow.
constexpr int kLargestCount = 100'000;
// Each round is a row of the score table, which a resumed game builds all at once.
constexpr int kMostRounds = 1000;

// `what` finishes the sentence "a saved game needs ...", so each caller names the thing required,
// not the thing that went wrong.
void Require(bool holds, const char* what) {
    if (!holds) throw engine::FormatError(std::string("a saved game needs ") + what);
}

// The bounds are converted to the value's own type, so floats are compared as floats. Both
// comparisons are false for NaN, so a score that is not a number is refused too.
template <class Number>
bool IsWithin(Number value, int low, int high) {
    return value >= static_cast<Number>(low) && value <= static_cast<Number>(high);
}

bool IsSeat(int seat) { return IsWithin(seat, 0, kSeats - 1); }

// Runs first because later checks index players, hands and totals by seat number, which needs four
// entries in each list and seat numbers from 0 to 3.
void CheckSeats(const GameData& game) {
    Require(game.seatCount == kSeats && game.activePlayerCount == kSeats &&
                game.players.size() == kSeats && game.playerCards.size() == kSeats &&
                game.finalScores.size() == kSeats,
            "four seats");
    Require(game.userSeatNo == 0, "the user in the first seat");
    // Only `currentLeadGainer` may be -1, for no winner yet. After a trick, `CheckAfterTrick`
    // compares it with `nextPlayer`, which rules -1 out there.
    Require(IsSeat(game.dealer) && IsSeat(game.firstPlayingPlayer) && IsSeat(game.nextPlayer) &&
                IsSeat(game.nextBidder) && IsWithin(game.currentLeadGainer, -1, kSeats - 1),
            "seats that are at the table");
    for (const auto& player : game.players) {
        // The pointer is tested first, so an empty seat fails the check instead of being
        // dereferenced.
        Require(player && player->chips >= 0 && player->displayImage >= 0, "a player in each seat");
    }
}

void CheckCounts(const GameData& game) {
    // An enum read from a file can hold a number that names no state, so it is compared as an int.
    Require(IsWithin(static_cast<int>(game.gameDataState), 0,
                     static_cast<int>(GameState::GS_SKIPING_ROUND)),
            "a known state");
    // The limit on `roundCount` also keeps the products in `CheckScores` and `CheckProgress`
    // small: 1000 rounds of 4 seats give at most 4000 scores.
    Require(IsWithin(game.gameLength, 1, kLargestCount) &&
                IsWithin(game.roundCount, 0, kMostRounds) &&
                IsWithin(game.trickRoundCount, 0, kTricks) &&
                IsWithin(game.trickCompleteCount, 0, kSeats) &&
                IsWithin(game.bidCompleteCount, 0, kSeats + 1) &&
                IsWithin(game.suggestedCall, 0, kTricks),
            "counts within their range");
    Require(game.pot == 0 && game.bet == 0, "no stakes");
    for (int seat = 0; seat < kSeats; ++seat) {
        Require(IsWithin(game.GetCurrentBid(seat), 0, kTricks) &&
                    IsWithin(game.GetCurrentLeadWinCount(seat), 0, kTricks),
                "calls and tricks within a round");
    }
    for (const int card :
         {game.play, game.trump, game.cvalue, game.play1, game.play2, game.play3, game.play4}) {
        // Zero stands for no card yet, and any other value must be a raw value from 1 to 52.
        Require(card == 0 || IsInPack(card), "trick values from the pack");
    }
}

void CheckScores(const GameData& game) {
    // This is only an upper bound; `CheckProgress` asks for the exact number once the state tells
    // whether the current round is scored.
    Require(std::ssize(game.allScores) <= game.roundCount * kSeats, "a round for each score");
    for (const float total : game.finalScores) {
        Require(IsWithin(total, -kLargestCount, kLargestCount), "finite totals");
    }
    for (const float score : game.allScores) {
        Require(IsWithin(score, -kTricks, kTricks), "scores that a round can give");
    }
}

// Collects the raw values from the hands, the trick and the deck into one list. With 52 values,
// each from 1 to 52 and none repeated, every card must be there once. `CheckProgress` relies on
// this when it dereferences cards and indexes by raw value.
void CheckPack(const GameData& game) {
    std::vector<int> pack;
    const auto gather = [&pack](const CardList& cards) {
        for (const CardPtr& card : cards) {
            Require(card && IsInPack(card->rawValue), "cards from the pack");
            pack.push_back(card->rawValue);
        }
    };
    for (const CardList& hand : game.playerCards) {
        gather(hand);
        // The hand has just been appended, so it is the tail of `pack`: after hands of 8 and 7
        // cards, the second check covers the last 7 values only.
        Require(std::is_sorted(pack.end() - std::ssize(hand), pack.end()), "sorted hands");
    }
    gather(game.middleCards);
    gather(game.GetDeck().GetAllCards());
    // `adjacent_find` sees only neighbours, so equal values have to be brought together first.
    std::sort(pack.begin(), pack.end());
    // `Size` is the saved pack size, not the number of cards now in the deck, so it must be 52
    // even while the cards are in the hands.
    Require(pack.size() == kPackSize &&
                std::adjacent_find(pack.begin(), pack.end()) == pack.end() &&
                game.undoCards.empty() && game.GetDeck().Size() == kPackSize,
            "every card exactly once");
}

/// How far a round has come, as its state and counters tell it.
struct Progress {
    // Tricks already credited to a winner, which can be one ahead of `trickRoundCount`.
    int tricksAwarded = 0;
    int cardsOnTable = 0;
    // Whether the current round's scores are already in `allScores`.
    bool isScored = false;
};

// Compares the score table, the tricks won, the table and the hands with one expected `Progress`.
// In round 3 there must be 8 scores before the round is scored and 12 after it.
void CheckProgress(const GameData& game, Progress progress) {
    const int roundsScored = game.roundCount - (progress.isScored ? 0 : 1);
    Require(game.roundCount > 0 && std::ssize(game.allScores) == roundsScored * kSeats,
            "a score for each seat and past round");
    Require(game.gain1 + game.gain2 + game.gain3 + game.gain4 == progress.tricksAwarded,
            "a winner for each trick");
    Require(std::ssize(game.middleCards) == progress.cardsOnTable, "the trick on the table");

    // Rebuilds the memory from the hands: every card starts as played, and those still held are
    // set back to 0. Index 0 stays 0, since no card has that raw value.
    GameData::PlayedCards played{};
    std::fill(played.begin() + 1, played.end(), 1);
    for (int position = 0; position < kSeats; ++position) {
        const CardList& hand = game.playerCards[(game.firstPlayingPlayer + position) % kSeats];
        // Seats are visited from the leader on, so the first `cardsOnTable` of them have played
        // one card more. After 5 tricks with 2 cards down, the leader and the next seat hold 7
        // cards and the other two hold 8.
        const int cardsPlayed = progress.tricksAwarded + (position < progress.cardsOnTable ? 1 : 0);
        Require(std::ssize(hand) == kTricks - cardsPlayed, "hands of the right size");
        for (const CardPtr& card : hand) played[card->rawValue] = 0;
    }
    Require(game.playedCard == played, "a true memory of the played cards");
}

// The default `Progress` means no tricks, an empty table and no score for this round. The four
// full hands then hold all 52 cards, which leaves the deck empty.
void CheckFreshDeal(const GameData& game) {
    Require(game.trickRoundCount == 0 && game.trickCompleteCount == 0 &&
                game.nextPlayer == game.GetNextSeat(game.dealer) &&
                game.firstPlayingPlayer == game.nextPlayer,
            "the seat after the dealer to begin");
    CheckProgress(game, {});
}

// Checks `play`, `trump` and each seat's trick value against the cards on the table, as
// `AwardTrick` picks the winner from those values alone.
void CheckTrickValues(const GameData& game) {
    const Holding trick(CardUtil::ToValueArray(game.middleCards));
    // The trick is kept in the order of play, so its front card sets the suit. `NoSuit` marks an
    // empty table, where `play` may still hold an old value.
    const Suit led = game.middleCards.empty() ? NoSuit : SuitOf(game.middleCards.front()->rawValue);
    Require(led == NoSuit || (SuitOf(game.play) == led && trick.Holds(game.play)),
            "the top card in the trick");
    // `trump` is set only when a spade falls on another suit; on a spade lead the spades count
    // through `play`. On an empty table it must be 0, since the trick holds no card to match it.
    Require(game.trump == 0 ||
                (led != Spades && SuitOf(game.trump) == Spades && trick.Holds(game.trump)),
            "the ruff in the trick");

    int seat = game.firstPlayingPlayer;
    for (const CardPtr& card : game.middleCards) {
        const int value = game.TrickValue(seat);
        const Suit suit = SuitOf(card->rawValue);
        const bool mayCount = suit == led || suit == Spades;
        // A spade below the highest ruff cannot win, so it may be recorded as 0 or as itself. With
        // hearts led and `trump` at 45, spade 45 must count, spade 41 may, and club 20 must be 0.
        const bool mustCount = suit == led || (suit == Spades && card->rawValue >= game.trump);
        Require(value == 0 ? !mustCount : mayCount && value == card->rawValue,
                "trick values that match the trick");
        seat = game.GetNextSeat(seat);
    }
}

// `cardsOnTable` comes apart from `trickCompleteCount` because a card is laid before `PassTurn`
// counts it. The limit of four refuses a fifth card in that state.
void CheckTrick(const GameData& game, int cardsOnTable) {
    Require(!game.AreAllTricksPlayed() && cardsOnTable <= kSeats, "a card left to play");
    // With seat 2 on lead and three turns passed, the turn is at (2 + 3) % 4, seat 1.
    Require(game.nextPlayer == (game.firstPlayingPlayer + game.trickCompleteCount) % kSeats,
            "the turn to go round the table");
    CheckProgress(game, {.tricksAwarded = game.trickRoundCount, .cardsOnTable = cardsOnTable});
    CheckTrickValues(game);
}

// `AwardTrick` gives all three seat fields to the winner and clears the table, so `progress` keeps
// its default of no cards there.
void CheckAfterTrick(const GameData& game, Progress progress) {
    Require(game.nextPlayer == game.currentLeadGainer &&
                game.firstPlayingPlayer == game.currentLeadGainer,
            "the last trick's winner on lead");
    Require(!progress.isScored || game.AreAllTricksPlayed(), "all tricks played before the score");
    CheckProgress(game, progress);
}

// A state that is not listed resumes as a new game, for which a whole pack is enough.
void CheckPosition(const GameData& game) {
    switch (game.gameDataState) {
        case GameState::GS_CARD_DISTRIBUTING:
        case GameState::GS_BIDDING_CALL: return CheckFreshDeal(game);
        case GameState::GS_WAITING_PARTICIPANT_DECISION:
        case GameState::GS_WAITING_USER_DECISION:
        case GameState::GS_WAITING_TO_COMPARE: return CheckTrick(game, game.trickCompleteCount);
        case GameState::GS_PARTICIPANT_PLAYING:
            // The card is down but the turn has not passed, so the table holds one more than the
            // count.
            return CheckTrick(game, game.trickCompleteCount + 1);
        case GameState::GS_WAITING_FOR_TAKING_CARD:
        case GameState::GS_GAINER_TAKING_CARD:
            // The winner has the trick, but `CountTrick` has not run yet, so the tricks won are
            // one ahead of `trickRoundCount`.
            return CheckAfterTrick(game, {.tricksAwarded = game.trickRoundCount + 1});
        case GameState::GS_TRICK_ROUND_COMPLETE:
            return CheckAfterTrick(game, {.tricksAwarded = game.trickRoundCount});
        case GameState::GS_RESULT_SHOWING:
        case GameState::GS_WAITING_FOR_NEW_ROUND:
            return CheckAfterTrick(game, {.tricksAwarded = kTricks, .isScored = true});
        default: return;
    }
}

}  // namespace

// The card lists are left out because they have to be saved as the game's own kind of card, which
// `DescribeCards` does. A field missing here is neither saved nor restored.
void GameData::DescribeAllButCards(engine::Archive& archive) {
    archive.Field("seatCount", seatCount);
    archive.Field("gameDataState", gameDataState);
    archive.Field("gameLength", gameLength);
    archive.Field("dealer", dealer);
    archive.Field("firstPlayingPlayer", firstPlayingPlayer);
    archive.Field("nextPlayer", nextPlayer);
    archive.Field("nextBidder", nextBidder);
    archive.Field("trickCompleteCount", trickCompleteCount);
    archive.Field("trickRoundCount", trickRoundCount);
    archive.Field("roundCount", roundCount);
    archive.Field("selectedCardIndex", selectedCardIndex);
    archive.Field("currentLeadGainer", currentLeadGainer);
    archive.Field("userSeatNo", userSeatNo);
    archive.Field("pot", pot);
    archive.Field("bet", bet);
    archive.Field("allScores", allScores);
    archive.Field("finalScores", finalScores);
    archive.Field("selectedCard", selectedCard);
    archive.Field("playedCard", playedCard);
    archive.Field("play1", play1);
    archive.Field("play2", play2);
    archive.Field("play3", play3);
    archive.Field("play4", play4);
    archive.Field("play", play);
    archive.Field("playRaw1", playRaw1);
    archive.Field("playRaw2", playRaw2);
    archive.Field("playRaw3", playRaw3);
    archive.Field("playRaw4", playRaw4);
    archive.Field("cvalue", cvalue);
    archive.Field("gain1", gain1);
    archive.Field("gain2", gain2);
    archive.Field("gain3", gain3);
    archive.Field("gain4", gain4);
    archive.Field("trump", trump);
    archive.Field("call1", call1);
    archive.Field("call2", call2);
    archive.Field("call3", call3);
    archive.Field("call4", call4);
    archive.Field("suggestedCall", suggestedCall);
    archive.Field("bidCompleteCount", bidCompleteCount);
    archive.Field("players", players);
    archive.Field("activePlayerCount", activePlayerCount);
}

// Keep this order: the position check uses seats, counts and cards that the checks before it have
// proved usable.
void GameData::Validate() const {
    CheckSeats(*this);
    CheckCounts(*this);
    CheckScores(*this);
    CheckPack(*this);
    CheckPosition(*this);
}

}  // namespace com::ravik::cardgames::calling
