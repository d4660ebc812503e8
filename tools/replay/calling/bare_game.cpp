/*
 * Plays two card games straight on their records, behind one interface. Create picks a subclass by
 * name, and the turn methods of the base class reach the game through the virtual Record and
 * ChooseCard, so they serve both. A caller deals, then for each turn lays a card with
 * PlayAsComputer or Play and calls FinishTurn. Neither laying method passes the turn itself.
 */
#include "replay/calling/bare_game.h"

#include <stdexcept>
#include <string>

#include "ostrane/ai/computer.h"
#include "ostrane/rules/deal.h"
#include "ostrane/rules/game_data.h"
#include "vornel/ai/computer.h"
#include "vornel/ai/hand_exchange.h"
#include "vornel/rules/deal.h"
#include "vornel/rules/game_data.h"

namespace replay {
namespace {

namespace ostrane = com::ravik::cardgames::ostrane;
namespace vornel = com::ravik::cardgames::vornel;

// Joins a record type to the computer player that reads it, so that a game adds little more than
// its own deal. Computer needs no object: its Bid and PlayCard are static.
template <class GameRecord, class Computer>
class GameOf : public BareGame {
public:
    GameOf() {
        record_.Init();
        record_.SeatPlayers();
    }

    calling::GameData& Record() override { return record_; }
    int Estimate(int seat) override { return Computer::Bid(record_.playerCards.at(seat)); }

private:
    int ChooseCard(int position, int seat) override {
        return Computer::PlayCard(record_, position, seat);
    }

    GameRecord record_;
};

class Vornel final : public GameOf<vornel::GameDataOffline, vornel::ai::Computer> {
public:
    explicit Vornel(vornel::ExchangeLevel level) : level_(level) {}

    void Deal(engine::Random& random) override {
        vornel::Deal(Record(), random);
        // Comes after the deal and on the same record. The level is fixed at construction, so it
        // does not follow wins within the game.
        vornel::ControlGameLevel(Record(), level_);
    }

private:
    vornel::ExchangeLevel level_;
};

class Ostrane final : public GameOf<ostrane::GameDataOffline, ostrane::ai::Computer> {
public:
    void Deal(engine::Random& random) override { ostrane::Deal(Record(), random); }
};

}  // namespace

std::unique_ptr<BareGame> BareGame::Create(std::string_view name, int wins, int losses) {
    if (name == "vornel") return std::make_unique<Vornel>(vornel::LevelFor(wins, losses));
    // The wins and losses have no effect on this game.
    if (name == "ostrane") return std::make_unique<Ostrane>();
    throw std::invalid_argument("not a calling game: " + std::string(name));
}

int BareGame::PlayAsComputer() {
    calling::GameData& game = Record();
    // The choice is made before the card is laid, so trickCompleteCount still counts without it.
    game.LayChosenCard(game.nextPlayer, ChooseCard(game.trickCompleteCount, game.nextPlayer));
    return game.cvalue;
}

void BareGame::Play(int card) {
    calling::GameData& game = Record();
    game.LayChosenCard(game.nextPlayer, game.NoteCard(card, game.trickCompleteCount == 0));
}

void BareGame::FinishTurn() {
    calling::GameData& game = Record();
    game.PassTurn();
    if (!game.IsTrickFull()) return;
    game.AwardTrick();
    game.CountTrick();
    // After the last trick the values stay as they are, for the caller to test and score.
    if (!game.AreAllTricksPlayed()) game.ResetValueForNewTrickRound();
}

}  // namespace replay
