/*
 * Checks that a game record survives being written and read back, and that reading refuses a
 * record which no real game could produce. InTheFirstTrick plays a scripted auction and one card
 * to reach a record with a face-down card and a trick in progress. ReadBack passes it through the
 * archive, and the tests compare the result or expect a FormatError.
 */
#include <gtest/gtest.h>

#include "engine/storage/archive.h"
#include "replay/sendavo/bare_table.h"
#include "sendavo/rules/table_words.h"

namespace com::ravik::cardgames::sendavo {
namespace {

using Game = GameDataOffline;
using enum GameState;

/// Outbids everyone, and takes the 7th card.
class SeventhCardBidder final : public replay::Bidder {
    // Bidding the maximum makes sure that the user wins the contract and so gets to name the
    // trump.
    int Bid(int /*offered*/) override { return Game::BID_MAX; }
    int NameTrump() override { return Card::SEVENTH; }
    bool Accepts(Offer /*offer*/) override { return false; }
};

std::shared_ptr<Game> ReadBack(const Game& record) {
    return engine::Deserialize<Game>(engine::Serialize(record));
}

/// The user has a face-down card, and the first trick has been led.
std::shared_ptr<Game> InTheFirstTrick() {
    // The fixed seed gives the same game on each call, so every kind of damage is done to the same
    // position.
    engine::SeededRandom random(1);
    replay::BareTable table(random);
    SeventhCardBidder user;
    // DealSecondSet can turn a deal down. The first set and the contract are then made again,
    // because the bids belonged to the old cards.
    do {
        table.DealFirstSet();
        table.SettleContract(&user);
    } while (!table.DealSecondSet());
    table.StartTricks(false);
    // One card has to lie in the trick, as some of the damage below clones it or changes the led
    // suit.
    table.PlayComputerCard();
    table.FinishTurn();
    return std::make_shared<Game>(table.Record());
}

TEST(SendavoRecord, ReadsBackEqualWithItsFaceDownCardShared) {
    const auto saved = InTheFirstTrick();
    const auto loaded = ReadBack(*saved);
    EXPECT_EQ(engine::Serialize(loaded), engine::Serialize(saved));
    EXPECT_EQ(Names(loaded->playerCards[0]), Names(saved->playerCards[0]));
    ASSERT_NE(loaded->card7thTrump, nullptr);
    // These compare addresses, not values. The hand, the record and the player must hold one and
    // the same card after loading, or a change to one would not reach the others.
    EXPECT_EQ(loaded->card7thTrump, loaded->playerCards[0].back());
    EXPECT_EQ(loaded->card7thTrump, loaded->PlayerAt(0).card7thTrump);
}

TEST(SendavoRecord, ThatCannotBeAGameIsRefused) {
    using Damage = void (*)(Game&);
    // Each entry breaks one thing and leaves the rest in order, so no other fault can cause the
    // refusal. The copied 7th card, for example, keeps its value and is wrong only in being a
    // separate object, and the swapped cards are all present but out of order.
    const std::pair<const char*, Damage> kDamage[]{
        {"seats", [](Game& g) { g.seatCount = 3; }},
        {"a missing hand", [](Game& g) { g.playerCards.pop_back(); }},
        {"a missing player", [](Game& g) { g.players[2] = nullptr; }},
        {"a missing deck", [](Game& g) { g.deck = nullptr; }},
        {"an avatar", [](Game& g) { g.PlayerAt(1).displayImage = 99; }},
        {"the user's seat", [](Game& g) { g.userSeatNo = 1; }},
        {"the dealer", [](Game& g) { g.dealer = 4; }},
        {"the bidder", [](Game& g) { g.biddedPlayerNo = -1; }},
        {"the turn", [](Game& g) { g.nextPlayer = g.GetNextSeat(g.nextPlayer); }},
        {"the trump", [](Game& g) { g.trumpType = Card::SEVENTH; }},
        {"the led suit", [](Game& g) { g.playType = (g.playType + 1) % 4; }},
        {"the contract", [](Game& g) { --g.bidValue; }},
        {"the passes", [](Game& g) { --g.bidCompleteCount; }},
        {"tricks played", [](Game& g) { ++g.trickRoundCount; }},
        {"points", [](Game& g) { ++g.topDownPoint; }},
        {"the game's length", [](Game& g) { g.gameLength = 1; }},
        {"a finished game", [](Game& g) { g.leftRightScoreValue = -6; }},
        {"a card twice", [](Game& g) { g.playerCards[2][0] = g.middleCards[0]->Clone(); }},
        {"a card lost", [](Game& g) { g.playerCards[2].pop_back(); }},
        {"a null card", [](Game& g) { g.playerCards[1][0] = nullptr; }},
        {"a foreign card", [](Game& g) { g.playerCards[1][0]->rawValue = 33; }},
        {"a hand's order", [](Game& g) { g.playerCards[1][0].swap(g.playerCards[1][1]); }},
        {"a copied 7th card", [](Game& g) { g.card7thTrump = g.card7thTrump->Clone(); }},
        {"an auction in mid-trick", [](Game& g) { g.gameDataState = GS_BIDDING_CALL; }},
        {"a trick taken early", [](Game& g) { g.gameDataState = GS_TRICK_ROUND_COMPLETE; }},
    };
    for (const auto& [what, damage] : kDamage) {
        // A new record for each entry, so that damage does not add up.
        const auto record = InTheFirstTrick();
        damage(*record);
        EXPECT_THROW(ReadBack(*record), engine::FormatError) << what;
    }
}

}  // namespace
}  // namespace com::ravik::cardgames::sendavo
