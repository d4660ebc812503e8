/*
 * Holds what the table knows and remembers of one participant, from profile and auction estimates
 * to the suits the player may still hold. Init sets the profile, while
 * ResetValuesBeforeStartNewRound clears the memory of the last round, and both are needed for a
 * fresh player. Suits are reached by number through two rows of member pointers. Describe hands
 * the fields to an archive, and Validate then refuses values that play could not go on from.
 */
#include "sendavo/rules/player.h"

#include "engine/base/errors.h"
#include "engine/storage/archive.h"
#include "engine/storage/require.h"
#include "sendavo/rules/abstract_game_data.h"
#include "sendavo/rules/field_row.h"

namespace com::ravik::cardgames::sendavo {
namespace {

// The order is that of the suit numbers: diamonds 0, clubs 1, hearts 2, spades 3. Swapping two
// entries would credit one suit's knowledge to another.
constexpr FieldRow<Player, bool> kMayHold{
    {&Player::hasDiamond, &Player::hasClub, &Player::hasHeart, &Player::hasSpade}};
constexpr FieldRow<Player, bool> kSignals{
    {&Player::hasDiamondLead, &Player::hasClubLead, &Player::hasHeartLead, &Player::hasSpadeLead}};

}  // namespace

// Touches the profile only; estimates, suit memory and scores keep what they had.
void Player::Init() {
    userId = "0";
    displayImage = 0;
    displayName = kUnknownName;
    chips = 0;
    countryISO = kUnknownCountry;
    status = STATUS_ACTIVE;
}

void Player::ResetValuesBeforeStartNewRound() {
    isStartedToBid = isDoubleDenied = isBidReset = is7thCardTrumpSelected = false;
    // Zero means that the player has made no bid yet this round.
    maxBidded = 0;
    playedFirstTimeBefore = false;
    firstTimePlayedTime = 0;
    hasTrump = true;
    // Nothing has been seen yet, so every suit counts as possible until SetMayHold rules it out.
    kMayHold.Fill(*this, true);
    kSignals.Fill(*this, false);
}

// A number that is no suit, such as SUIT_NONE, answers true: nothing has been ruled out for it.
bool Player::MayHold(int suit) const { return kMayHold.Get(*this, suit, true); }

void Player::SetMayHold(int suit, bool mayHold) { kMayHold.Set(*this, suit, mayHold); }

// Here a number that is no suit answers false, the fallback of the row.
bool Player::HasSignalled(int suit) const { return kSignals.Get(*this, suit); }

// Signals can only be set here; they last until the reset before the next round.
void Player::Signal(int suit) { kSignals.Set(*this, suit, true); }

// Each text is the name under which the archive gets the field, so a renamed member should keep
// its text, odd spelling included. No value is checked here; that is left to Validate.
void Player::Describe(engine::Archive& archive) {
    archive.Field("userId", userId);
    archive.Field("displayName", displayName);
    archive.Field("countryISO", countryISO);
    archive.Field("status", status);
    archive.Field("displayImage", displayImage);
    archive.Field("chips", chips);
    archive.Field("PLAYER_TYPE", PLAYER_TYPE);

    // The evaluator goes with the estimates, because Validate refuses a player without one.
    archive.Field("callBidder", callBidder);
    archive.Field("isBidReset", isBidReset);
    archive.Field("maxPossibleBid", maxPossibleBid);
    archive.Field("maxPossibleBidWidthPartner", maxPossibleBidWidthPartner);
    archive.Field("maxPossible7thCardBid", maxPossible7thCardBid);
    archive.Field("isStrongBidderOverPartner", isStrongBidderOverPartner);
    archive.Field("overBidTimeWithPartner", overBidTimeWithPartner);
    archive.Field("maxBidded", maxBidded);
    archive.Field("ownTrumpType", ownTrumpType);
    archive.Field("is7thCardTrumpSelected", is7thCardTrumpSelected);
    // The player's own pointer, separate from the record's member of the same name, which
    // showTrumpCard sets to null.
    archive.Field("card7thTrump", card7thTrump);

    // The suit flags are listed one by one, although the rest of the class reaches them through
    // kMayHold and kSignals. A flag added to those rows has to be added here too.
    archive.Field("hasDiamond", hasDiamond);
    archive.Field("hasClub", hasClub);
    archive.Field("hasHeart", hasHeart);
    archive.Field("hasSpade", hasSpade);
    archive.Field("hasTrump", hasTrump);
    archive.Field("hasDiamondLead", hasDiamondLead);
    archive.Field("hasClubLead", hasClubLead);
    archive.Field("hasHeartLead", hasHeartLead);
    archive.Field("hasSpadeLead", hasSpadeLead);
    archive.Field("firstTimePlayedTime", firstTimePlayedTime);
    archive.Field("playedFirstTimeBefore", playedFirstTimeBefore);
    archive.Field("playedCardValue", playedCardValue);

    archive.Field("playedDiamondNo", playedDiamondNo);
    archive.Field("playedClubNo", playedClubNo);
    archive.Field("playedHeartNo", playedHeartNo);
    archive.Field("playedSpadeNo", playedSpadeNo);
    archive.Field("diamondInHand", diamondInHand);
    archive.Field("clubInHand", clubInHand);
    archive.Field("heartInHand", heartInHand);
    archive.Field("spadeInHand", spadeInHand);
    archive.Field("cardsInHand", cardsInHand);
    archive.Field("isPartnerPlayed", isPartnerPlayed);
    archive.Field("isOpponent1Played", isOpponent1Played);
    archive.Field("isOpponent2Played", isOpponent2Played);
    archive.Field("isPartnerPlayedLeadCard", isPartnerPlayedLeadCard);
    archive.Field("isPartnerBiddedTrump", isPartnerBiddedTrump);
    archive.Field("partnerPlayedValue", partnerPlayedValue);
    archive.Field("opponent1PlayedValue", opponent1PlayedValue);
    archive.Field("opponent2PlayedValue", opponent2PlayedValue);
    archive.Field("noOfPointOnboard", noOfPointOnboard);
    // Set by showTrumpCard after a pair has moved the bid, so it is saved with the player and not
    // worked out again on the way in.
    archive.Field("targetPoint", targetPoint);
    archive.Field("currentGain", currentGain);
    archive.Field("pointNeededToWin", pointNeededToWin);
    archive.Field("fixedTrumpPointInHand", fixedTrumpPointInHand);

    archive.Field("isLeftRightSpecialCaseOn", isLeftRightSpecialCaseOn);
    archive.Field("isPrintReturnFunc", isPrintReturnFunc);

    archive.Field("maxChips", maxChips);
    archive.Field("playCount", playCount);
    archive.Field("winCount", winCount);
    archive.Field("finalScore", finalScore);
    archive.Field("roundScore", roundScore);
    archive.Field("playedSerial", playedSerial);
    archive.Field("bidOverPartnerTimes", bidOverPartnerTimes);
    archive.Field("bidOverOpponentTimes", bidOverOpponentTimes);
    archive.Field("isDoubleDenied", isDoubleDenied);
    archive.Field("isStartedToBid", isStartedToBid);
}

void Player::Validate() const {
    constexpr int kLastAvatar = 6;
    constexpr int kMostStepsOverPartner = 4;
    // The limits are the numbers the game has pictures for, from 0 to 6.
    engine::RequireWithin(displayImage, 0, kLastAvatar, "an avatar");
    engine::RequireWithin(PLAYER_TYPE, NORMAL_PLAYER, STRONG_PLAYER, "a player's strength");
    engine::Require(callBidder != nullptr, "a player has no hand evaluator");
    // The 7th card is chosen only when the auction is over, which uses the estimates up.
    engine::RequireWithin(ownTrumpType, SUIT_NONE, isBidReset ? SPADE : card7th,
                          "a player's trump");
    engine::RequireWithin(overBidTimeWithPartner, 0, kMostStepsOverPartner, "a count of bids");
    // Zero is allowed as an estimate, even though it lies below any real bid.
    for (const int estimate : {maxPossibleBid, maxPossible7thCardBid}) {
        engine::RequireWithin(estimate, 0, AbstractGameData::BID_MAX, "an estimate");
    }
    // The lower limit is 0 and not BID_MIN, since the reset before a round leaves 0 until the
    // player bids.
    engine::RequireWithin(maxBidded, 0, AbstractGameData::BID_MAX, "a player's highest bid");
    engine::RequireWithin(firstTimePlayedTime, 0, AbstractGameData::CARD_PER_HAND,
                          "a count of leads");
    // Raw values start at 1, so 0 can only mean that no card is recorded.
    engine::RequireWithin(playedCardValue, 0, kPackSize, "a player's last card");
}

void Player::SetFinalScore(int /*score*/) { throw engine::NotImplementedError("SetFinalScore"); }

int Player::GetFinalScore() const { throw engine::NotImplementedError("GetFinalScore"); }

int Player::GetLatestRoundScore() const {
    throw engine::NotImplementedError("GetLatestRoundScore");
}

std::vector<int> Player::GetRoundScores() const {
    throw engine::NotImplementedError("GetRoundScores");
}

std::vector<core::CardGroup>* Player::GetCardGroupSet() const {
    throw engine::NotImplementedError("GetCardGroupSet");
}

}  // namespace com::ravik::cardgames::sendavo
