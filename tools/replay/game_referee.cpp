/*
 * Walks through the logged rounds, leaving the play of each to the subclass, with the dealer
 * checked before a round and the winner after the last.
 */
#include "replay/game_referee.h"

namespace replay {

void GameReferee::Run() {
    const auto& record = Record();
    const std::string game =
        fmt::format("{} seed {}", log_.at("game").get<std::string>(), log_.at("seed").dump());
    for (const nlohmann::json& round : log_.at("rounds")) {
        // Set before the checks, so that a failure in any of them names this round.
        place_ = fmt::format("{}, round {}", game, record.GetRoundCount() + 1);
        Require(!record.IsGameOver(), "the game was already over");
        RequireSame<int>("dealer", record.GetDealerSeat(), round.at("dealer"));
        PlayRound(round);
        ++report_.rounds;
    }
    place_ = game;
    Require(record.IsGameOver(), "the log ends before the game");
    RequireSame<int>("winner", record.GetGameWinner(), log_.at("winner"));
}

}  // namespace replay
