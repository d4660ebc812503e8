/*
 * Lists a player's saved fields once for both writing and reading, and answers with an exception
 * the score and card-group calls that this kind of player does not support.
 */
#include "calling/rules/player.h"

#include "engine/base/errors.h"
#include "engine/storage/archive.h"

namespace com::ravik::cardgames::calling {

using engine::NotImplementedError;

// The quoted names are the keys of the saved data, so changing one loses touch with games already
// saved, while the C++ field behind it can be renamed freely.
void Player::Describe(engine::Archive& archive) {
    archive.Field("userId", userId);
    archive.Field("displayName", displayName);
    archive.Field("countryISO", countryISO);
    archive.Field("displayImage", displayImage);
    archive.Field("status", status);
    archive.Field("chips", chips);
    archive.Field("maxChips", maxChips);
    archive.Field("playCount", playCount);
    archive.Field("winCount", winCount);
    archive.Field("finalScore", finalScore);
    archive.Field("roundScore", roundScore);
    archive.Field("playedSerial", playedSerial);
}

void Player::SetFinalScore(int /*score*/) { throw NotImplementedError("SetFinalScore"); }

int Player::GetFinalScore() const { throw NotImplementedError("GetFinalScore"); }

int Player::GetLatestRoundScore() const { throw NotImplementedError("GetLatestRoundScore"); }

std::vector<int> Player::GetRoundScores() const { throw NotImplementedError("GetRoundScores"); }

std::vector<CardGroup> Player::GetCardGroupSet() const {
    throw NotImplementedError("GetCardGroupSet");
}

}  // namespace com::ravik::cardgames::calling
