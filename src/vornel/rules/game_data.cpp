/*
 * Holds Vornel's scoring and end of game, and the resets and save checks on top of the shared
 * record. The first round has no calls, so GetScore counts tricks there and scores calls from then
 * on.
 */
#include "vornel/rules/game_data.h"

#include "engine/base/errors.h"

namespace com::ravik::cardgames::vornel {

void AbstractGameData::ResetValueForNewGame() {
    GameData::ResetValueForNewGame();
    call1 = call2 = call3 = call4 = 0;
}

void AbstractGameData::ResetValueForNewRound() {
    GameData::ResetValueForNewRound();
    // A ruff left from the last round would otherwise count in the first trick of the next.
    trump = 0;
}

void AbstractGameData::MarkPlayableCards() {
    for (const calling::CardPtr& card : playerCards.at(userSeatNo)) {
        card->isPlayable = IsPlayable(userSeatNo, *card);
    }
}

float AbstractGameData::GetScore(int seat) const {
    if (HasCalls()) return CallScore(seat);
    const int tricks = GetCurrentLeadWinCount(seat);
    return tricks == kBonusCall ? kBonusScore : static_cast<float>(tricks);
}

bool AbstractGameData::IsGameOver() const {
    // Reaching the length is enough: with 30, a total of 30.0 ends the game and 29.9 does not.
    return GetHighestFinalScore() >= static_cast<float>(gameLength);
}

void GameDataOffline::Describe(engine::Archive& archive) {
    DescribeWith<core::Card>(archive);
    archive.Field("deck", deck);
}

void GameDataOffline::Validate() const {
    GameData::Validate();
    // The start of a trick does not clear the ruff here, so it would count in the first one.
    if (trump != 0 && deck.Count() == 0 && middleCards.empty()) {
        throw engine::FormatError("a saved game has a ruff before the first lead");
    }
}

}  // namespace com::ravik::cardgames::vornel
