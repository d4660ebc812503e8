/*
 * Writes records of both games and reads them back: a sound one must return equal, one of the
 * other game must fail by its type, and one that contradicts itself must be refused. The typed
 * tests share a fixture that plays to the same point of a second round every time. The damage
 * cases then each spoil one aspect of that record, so a refusal can be traced to it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "calling/rules/table_words.h"
#include "ostrane/rules/game_data.h"
#include "vornel/rules/game_data.h"

namespace com::ravik::cardgames::calling {
namespace {

template <class Record>
class CallingRecord : public testing::Test {
protected:
    static constexpr bool kIsVornel = std::is_same_v<Record, vornel::GameDataOffline>;

    /// The second round's fourth trick, with two cards on the table.
    static Record InMidTrick() {
        engine::SeededRandom random(7);
        const auto table = BareGame::Create(kIsVornel ? "vornel" : "ostrane");
        // The 52 cards play out the first round; the next 14 make three full tricks of four, and
        // two cards of the fourth.
        for (const int cards : {52, 14}) {
            StartRound(*table, random);
            for (int card = 0; card < cards; ++card) {
                table->PlayAsComputer();
                table->FinishTurn();
            }
            // Holds only after the first pass, so the record carries one round's scores when the
            // second round starts.
            if (table->Record().AreAllTricksPlayed()) table->Record().ScoreRound();
        }
        // Set by hand to agree with a trick in progress; the reader compares the state with the
        // contents and refuses, for instance, GS_BIDDING_CALL here.
        table->Record().gameDataState = core::GameState::GS_WAITING_PARTICIPANT_DECISION;
        return dynamic_cast<Record&>(table->Record());
    }

    static std::shared_ptr<Record> ReadBack(const Record& record) {
        return engine::Deserialize<Record>(engine::Serialize(record));
    }
};

using Records = testing::Types<vornel::GameDataOffline, ostrane::GameDataOffline>;
// The empty last argument leaves the type names at their default and avoids a warning about a
// missing variadic argument.
TYPED_TEST_SUITE(CallingRecord, Records, );

TYPED_TEST(CallingRecord, ReadsBackEqual) {
    const TypeParam saved = this->InMidTrick();
    const auto loaded = this->ReadBack(saved);
    // Reduces cards to their values, because the loaded record has card objects of its own that
    // would never compare equal as pointers.
    const auto essentials = [](const GameData& game) {
        std::vector<std::vector<int>> cards{CardUtil::ToValueArray(game.middleCards),
                                            CardUtil::ToValueArray(game.GetDeck().GetAllCards())};
        for (int seat = 0; seat < game.seatCount; ++seat) {
            cards.push_back(game.HandOf(seat).Cards());
            cards.push_back({game.GetCurrentBid(seat), game.GetCurrentLeadWinCount(seat),
                             game.TrickValue(seat), game.GetParticipantDisplayImage(seat)});
        }
        return std::tuple(cards, game.allScores, game.finalScores, game.playedCard, game.play,
                          game.trump, game.nextPlayer, game.GetParticipantDisplayName(3));
    };
    EXPECT_EQ(essentials(*loaded), essentials(saved));
    // Covers every field that is written, including those not listed among the essentials.
    EXPECT_EQ(engine::Serialize(loaded), engine::Serialize(saved));
}

TYPED_TEST(CallingRecord, IsNotTakenForTheOtherGame) {
    using Other = std::conditional_t<TestFixture::kIsVornel, ostrane::GameDataOffline,
                                     vornel::GameDataOffline>;
    // The data names its own type, so the mismatch appears as a CastError and not as the
    // FormatError of a damaged record.
    EXPECT_THROW(engine::Deserialize<Other>(engine::Serialize(this->InMidTrick())),
                 engine::CastError);
}

TYPED_TEST(CallingRecord, ThatCannotBeAGameIsRefused) {
    using core::GameState;
    // Where it matters, a case keeps the rest consistent: "endless rounds" sets round 5000
    // together with 4 * 4999 = 19996 scores, so the count agrees with the scores and only its size
    // is left to refuse.
    const std::pair<const char*, std::function<void(GameData&)>> kDamage[]{
        {"seats", [](GameData& g) { g.seatCount = 3; }},
        {"a missing hand", [](GameData& g) { g.playerCards.pop_back(); }},
        {"a missing player", [](GameData& g) { g.players[2] = nullptr; }},
        {"the user's seat", [](GameData& g) { g.userSeatNo = 1; }},
        {"the dealer", [](GameData& g) { g.dealer = 4; }},
        {"the turn", [](GameData& g) { g.nextPlayer = g.GetNextSeat(g.nextPlayer); }},
        {"a call", [](GameData& g) { g.call3 = -1; }},
        {"tricks won", [](GameData& g) { ++g.gain2; }},
        {"tricks played", [](GameData& g) { g.trickRoundCount = 13; }},
        {"the round", [](GameData& g) { ++g.roundCount; }},
        {"endless rounds",
         [](GameData& g) { g.allScores.resize(4 * ((g.roundCount = 5000) - 1)); }},
        {"scores of no round",
         [](GameData& g) {
             g.gameDataState = GameState::GS_WAITING_FOR_START;
             // As many scores as 100 rounds would give, while roundCount still says 2.
             g.allScores.resize(400);
         }},
        {"a total",
         [](GameData& g) { g.finalScores[1] = std::numeric_limits<float>::quiet_NaN(); }},
        {"a score", [](GameData& g) { g.allScores[0] = std::numeric_limits<float>::infinity(); }},
        {"a card twice", [](GameData& g) { g.GetDeck()[0] = g.middleCards[0]; }},
        {"a card lost", [](GameData& g) { g.GetDeck().DealLastCard(); }},
        {"a null card", [](GameData& g) { g.playerCards[1][0] = nullptr; }},
        {"a foreign card", [](GameData& g) { g.GetDeck()[0]->rawValue = 53; }},
        {"a hand's order", [](GameData& g) { g.playerCards[0][0].swap(g.playerCards[0][1]); }},
        {"the top card", [](GameData& g) { g.play = 0; }},
        {"the leader's value", [](GameData& g) { g.TrickValue(g.firstPlayingPlayer) = 0; }},
        {"the played cards", [](GameData& g) { g.playedCard.fill(0); }},
        {"calls in mid-round", [](GameData& g) { g.gameDataState = GameState::GS_BIDDING_CALL; }},
        {"an early score", [](GameData& g) { g.gameDataState = GameState::GS_RESULT_SHOWING; }},
    };
    for (const auto& [what, damage] : kDamage) {
        // A new record for each case, so that no damage carries over to the next.
        TypeParam record = this->InMidTrick();
        damage(record);
        EXPECT_THROW(this->ReadBack(record), engine::FormatError) << what;
    }
}

TYPED_TEST(CallingRecord, InAStateThatItsGameNeverWritesStillLoads) {
    TypeParam record = this->InMidTrick();
    // Unlike the bidding and result states among the damage cases, this one is accepted with a
    // trick in progress, and it is kept as read.
    record.gameDataState = core::GameState::GS_SKIPING_ROUND;
    EXPECT_EQ(this->ReadBack(record)->gameDataState, record.gameDataState);
}

}  // namespace
}  // namespace com::ravik::cardgames::calling
