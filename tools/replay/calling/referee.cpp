/*
 * Drives a BareGame through logged rounds and throws where the two first disagree. A round gets
 * its hands from the logged draws or from the logged cards, then settles the calls, plays the
 * cards in logged order and scores. The user's choices come from the log, while the computer's
 * calls and cards are worked out again and compared. All steps share the one record inside game_,
 * so each depends on what the step before it left there.
 */
#include "replay/calling/referee.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "calling/rules/dealing.h"
#include "fakes/scripted_random.h"
#include "replay/calling/bare_game.h"
#include "replay/game_referee.h"

namespace replay {
namespace {

using nlohmann::json;

// Reading the log through Holding gives the form that HandOf(seat).Cards() has, so RequireSame can
// compare the two vectors element by element.
std::vector<int> LoggedHand(const json& round, int seat) {
    return calling::Holding(round.at("hands").at(seat)).Cards();
}

class Referee final : public GameReferee {
public:
    Referee(const json& log, Report& report, std::string& place)
        : GameReferee(log, report, place),
          game_(BareGame::Create(log.at("game").get<std::string>(), log.at("wins"),
                                 log.at("losses"))),
          record_(game_->Record()) {}

private:
    const calling::GameData& Record() const override { return record_; }

    void PlayRound(const json& round) override {
        record_.BeginRound();
        if (HasDraws()) {
            Deal(round);
        } else {
            TakeHands(round);
        }
        // Needs the hands in place, because Estimate reads the cards of the seat.
        TakeCalls(round.at("calls"));
        // FinishTurn resets the values only between tricks, so the first trick needs it done here.
        record_.ResetValueForNewTrickRound();
        for (const json& play : round.at("plays")) PlayCard(play.at("seat"), play.at("card"));
        Require(record_.AreAllTricksPlayed(), "the round is not played to its end");
        Score(round.at("totals"));
        // Must happen before the next round, where Run compares the dealer with the log.
        record_.dealer = record_.GetNextSeat(record_.dealer);
    }

    void Deal(const json& round) {
        fakes::ScriptedRandom random;
        QueueDraws(random, round.at("dealDraws"));
        game_->Deal(random);
        // A leftover means that our deal drew fewer times than the logged one.
        Require(random.draws.empty(), "the deal leaves draws unused");
        for (int seat = 0; seat < record_.seatCount; ++seat) {
            RequireSame("hand", record_.HandOf(seat).Cards(), LoggedHand(round, seat));
        }
    }

    void TakeHands(const json& round) {
        for (int seat = 0; seat < record_.seatCount; ++seat) {
            for (const int raw : LoggedHand(round, seat)) {
                record_.playerCards[seat].push_back(record_.GetDeck().DealCardWithRawValue(raw));
                // A null card is taken to mean that the deck has already given it out.
                Require(record_.playerCards[seat].back() != nullptr, "a card is dealt twice");
            }
        }
        Require(calling::IsDistributionValid(record_, 1), "the deal is not valid");
    }

    void TakeCalls(const json& calls) {
        for (int seat = 0; seat < record_.seatCount; ++seat) {
            const int logged = calls.at(seat);
            if (record_.HasCalls()) {
                // The user's call is copied, so the comparison below can then fail only for a
                // computer seat.
                record_.Call(seat) = seat == record_.userSeatNo ? logged : game_->Estimate(seat);
            }
            RequireSame(fmt::format("call of seat {}", seat), record_.Call(seat), logged);
        }
    }

    void PlayCard(int seat, int card) {
        const std::string trick = fmt::format("trick {}", record_.trickRoundCount + 1);
        RequireSame(trick + ", seat on turn", record_.nextPlayer, seat);
        const std::string turn = fmt::format("{}, card of seat {}", trick, seat);
        // Both checks come before the card is laid, because Play lays whatever it is given.
        Require(record_.HandOf(seat).Holds(card), turn + " is not in its hand");
        Require(record_.MayPlay(seat, card), turn + " breaks the rules");
        if (record_.IsUserTurn()) {
            game_->Play(card);
        } else {
            // The computer has laid its own choice by the time it is compared. A difference
            // throws, so play never goes on from a wrong card. No draws are needed, so interrupted
            // games are compared too.
            RequireSame(turn, game_->PlayAsComputer(), card);
            ++report_.computerCards;
        }
        game_->FinishTurn();
    }

    void Score(const json& totals) {
        record_.ScoreRound();
        for (int seat = 0; seat < record_.seatCount; ++seat) {
            // Both sides are floats. A logged 4.1 is narrowed to the nearest float first; kept as
            // a double it would not equal the stored 4.1.
            const float ours = record_.GetFinalScore(seat);
            const float logged = totals.at(seat);
            // Exactly: a total is logged as it is stored, not as the score table rounds it.
            Require(ours == logged,
                    fmt::format("total of seat {}: ours {}, logged {}", seat, ours, logged));
        }
    }

    // Declared before record_, which refers to data inside it, because members are built in order
    // of declaration.
    std::unique_ptr<BareGame> game_;
    calling::GameData& record_;
};

}  // namespace

void ReplayCallingGame(const json& game, Report& report, std::string& place) {
    Referee(game, report, place).Run();
}

}  // namespace replay
