#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "driver/user.h"

namespace selfplay {

/// Keeps its keys in the order in which they were written.
using Json = nlohmann::ordered_json;

/// Writes a game down from what its record shows frame after frame, and from the app's draws.
class Scribe {
public:
    Scribe(std::vector<fakes::Draw>& draws, driver::Answers& answers)
        : draws_(draws), answers_(answers) {}

    /// At the end of every frame in which a game is on the table.
    void Observe(const driver::Table& table);
    /// Every round, once the game is over.
    Json Finish(const driver::Table& table);

private:
    using Sendavo = driver::cardgames::sendavo::GameDataOffline;

    void OpenRound(const driver::Table& table);
    void CloseRound(const driver::Table& table);
    void NoteHands(const driver::Table& table);
    void NoteAuction(const driver::Table& table, const Sendavo& game);
    void NotePlays(const driver::Table& table);
    void NoteCalls(const driver::Table& table);
    void NoteAnswers();
    int SeatDealt(int card) const;
    Json TakeDraws();

    std::vector<fakes::Draw>& draws_;
    driver::Answers& answers_;
    Json rounds_ = Json::array();

    /// What is known of the round under way.
    struct Round {
        int number = 0;
        Json log = Json::object();
        /// Empty until every card is dealt.
        std::vector<std::vector<int>> hands;
        std::vector<int> played;
        int invalid = -1;
        bool isTrumpShown = false;
    } round_;
};

}  // namespace selfplay
