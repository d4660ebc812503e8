#include "replay/calling/referee.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "calling/rules/dealing.h"
#include "fakes/scripted_random.h"
#include "replay/calling/bare_game.h"

namespace replay {
namespace {

using nlohmann::json;

std::vector<int> LoggedHand(const json& round, int seat) {
    return calling::Holding(round.at("hands").at(seat)).Cards();
}

/// Replays one game, and throws at its first difference.
class Referee {
public:
    Referee(const json& log, Report& report, std::string& place)
        : log_(log),
          report_(report),
          place_(place),
          game_(BareGame::Create(log.at("game").get<std::string>(), log.at("wins"),
                                 log.at("losses"))),
          record_(game_->Record()) {}

    void Run() {
        const std::string game =
            fmt::format("{} seed {}", log_.at("game").get<std::string>(), log_.at("seed").dump());
        for (const json& round : log_.at("rounds")) {
            place_ = fmt::format("{}, round {}", game, record_.roundCount + 1);
            PlayRound(round);
            ++report_.rounds;
        }
        place_ = game;
        Require(record_.IsGameOver(), "the log ends before the game");
        RequireSame<int>("winner", record_.GetGameWinner(), log_.at("winner"));
    }

private:
    void PlayRound(const json& round) {
        Require(!record_.IsGameOver(), "the game was already over");
        RequireSame<int>("dealer", record_.dealer, round.at("dealer"));
        record_.BeginRound();
        if (log_.value("interrupted", false)) {
            TakeHands(round);
        } else {
            Deal(round);
        }
        TakeCalls(round.at("calls"));
        record_.ResetValueForNewTrickRound();
        for (const json& play : round.at("plays")) PlayCard(play.at("seat"), play.at("card"));
        Require(record_.AreAllTricksPlayed(), "the round is not played to its end");
        Score(round.at("totals"));
        record_.dealer = record_.GetNextSeat(record_.dealer);
    }

    void Deal(const json& round) {
        fakes::ScriptedRandom random;
        QueueDraws(random, round.at("dealDraws"));
        game_->Deal(random);
        Require(random.draws.empty(), "the deal leaves draws unused");
        for (int seat = 0; seat < record_.seatCount; ++seat) {
            RequireSame("hand", record_.HandOf(seat).Cards(), LoggedHand(round, seat));
        }
    }

    void TakeHands(const json& round) {
        for (int seat = 0; seat < record_.seatCount; ++seat) {
            for (const int raw : LoggedHand(round, seat)) {
                record_.playerCards[seat].push_back(record_.GetDeck().DealCardWithRawValue(raw));
                Require(record_.playerCards[seat].back() != nullptr, "a card is dealt twice");
            }
        }
        Require(calling::IsDistributionValid(record_, 1), "the deal is not valid");
    }

    void TakeCalls(const json& calls) {
        for (int seat = 0; seat < record_.seatCount; ++seat) {
            const int logged = calls.at(seat);
            if (record_.HasCalls()) {
                record_.Call(seat) = seat == record_.userSeatNo ? logged : game_->Estimate(seat);
            }
            RequireSame(fmt::format("call of seat {}", seat), record_.Call(seat), logged);
        }
    }

    void PlayCard(int seat, int card) {
        const std::string trick = fmt::format("trick {}", record_.trickRoundCount + 1);
        RequireSame(trick + ", seat on turn", record_.nextPlayer, seat);
        const std::string turn = fmt::format("{}, card of seat {}", trick, seat);
        Require(record_.HandOf(seat).Holds(card), turn + " is not in its hand");
        Require(record_.MayPlay(seat, card), turn + " breaks the rules");
        if (record_.IsUserTurn()) {
            game_->Play(card);
        } else {
            RequireSame(turn, game_->PlayAsComputer(), card);
            ++report_.computerCards;
        }
        game_->FinishTurn();
    }

    void Score(const json& totals) {
        record_.ScoreRound();
        for (int seat = 0; seat < record_.seatCount; ++seat) {
            const float ours = record_.GetFinalScore(seat);
            const float logged = totals.at(seat);
            // A log may print a total with fewer digits than a float has.
            Require(std::abs(ours - logged) < 0.001F,
                    fmt::format("total of seat {}: ours {}, logged {}", seat, ours, logged));
        }
    }

    const json& log_;
    Report& report_;
    std::string& place_;
    std::unique_ptr<BareGame> game_;
    calling::GameData& record_;
};

}  // namespace

void ReplayCallingGame(const json& game, Report& report, std::string& place) {
    Referee(game, report, place).Run();
}

}  // namespace replay
