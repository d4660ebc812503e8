#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/player.h"
#include "engine/ports/random.h"
#include "sendavo/rules/call_bidder.h"
#include "sendavo/rules/card.h"
#include "sendavo/rules/card_choice.h"

namespace com::ravik::cardgames::sendavo {

namespace core {
struct CardGroup;
}
class AbstractGameData;

/// One seat at the table: who sits there, what the others have learnt of its hand, and the
/// computer player that can decide for it. What it decides and learns is implemented in `ai/`,
/// from a record that it only reads: it changes its own fields, and answers the rest for a step
/// to apply.
class Player final : public cardgames::core::IPlayer, public core::Suits {
public:
    static constexpr std::string_view kClassName = "com.ravik.cardgames.sendavo.Player";
    static constexpr const char* STATUS_ACTIVE = "active";
    static constexpr const char* STATUS_PENDING = "pending";
    static constexpr const char* STATUS_BOT = "bot";
    static constexpr const char* STATUS_DISCONNECTED = "disconnected";
    static constexpr const char* STATUS_NULL = "null";
    static constexpr const char* kUnknownName = "Unknown";
    static constexpr const char* kUnknownCountry = "ZZ";
    static constexpr int NORMAL_PLAYER = 1;
    static constexpr int STRONG_PLAYER = 2;

    Player() { Init(); }

    void Init();
    void ResetValuesBeforeStartNewRound();

    void SetDisplayName(const std::string& name) { displayName = name; }
    std::string GetDisplayName() const override { return displayName; }
    void SetDisplayImage(int image) { displayImage = image; }
    std::string GetCountry() const override { return countryISO; }
    void SetStatus(const std::string& value) { status = value; }
    bool IsActive() const override { return status == STATUS_ACTIVE; }
    void SetChips(std::int64_t value) { chips = value; }
    std::int64_t GetChips() const override { return chips; }

    // The auction and the doubles.
    /// `valueToBid`, or a pass: the seat's call for the record.
    int Bid(const AbstractGameData& gameValue, int seat, int valueToBid, engine::Random& random);
    void resetBidValues(const AbstractGameData& gameData, int seat, engine::Random& random);
    /// Leaves the trump of the seat that won the auction in `ownTrumpType`. True when that is the
    /// 7th card, and so the record's trump becomes one.
    bool SetBid(const AbstractGameData& gameValue, int seat, engine::Random& random);
    bool GiveDouble(const AbstractGameData& gameValue, int seat) const;
    bool giveRedouble(const AbstractGameData& gameValue, int seat) const;

    // Card play.
    /// The card to play, and what else choosing it changes, such as showing the trump.
    CardChoice Play(const AbstractGameData& gameValue, int seat, engine::Random& random);
    /// Fills the picture that the strategies read.
    void getAllData(const AbstractGameData& gameValue, int seat, const Cards& cards);

    // What the table learns of this seat.
    /// Learns from the user's card, which has left the hand and is not recorded yet. The answer
    /// is the table's guess at the trump after it.
    TrumpGuess UpdatePlayData(const AbstractGameData& gameValue, const Card& card, int seat);
    TrumpGuess UpdatePlayData(const AbstractGameData& gameValue, int rawValue, int seat);
    /// Learns from any seat's card, which is recorded and not on the table yet. The answer is the
    /// seat before, when the card proves it void in its suit, or else -1.
    int UpdateAfterPlayingCard(const AbstractGameData& gameValue, const Card& card, int seat);
    void SetSideOff(int suit) { SetMayHold(suit, false); }
    void ResetSideOff(int suit) { SetMayHold(suit, true); }
    /// False once the table knows that the seat is void. True for anything that is no suit.
    bool MayHold(int suit) const;
    void SetMayHold(int suit, bool mayHold);
    /// The seat has discarded the top remaining card of the suit.
    bool HasSignalled(int suit) const;
    void Signal(int suit);

    void Describe(engine::Archive& archive);
    void Validate() const;

    // Not used by the game yet. Scores live in the game's record, so those here throw.
    int GetDisplayImage() const { return displayImage; }
    static bool isCardTrumpTypePossible(int /*suit*/) { return true; }
    bool IsPending() const { return status == STATUS_PENDING; }
    bool IsBot() const { return status == STATUS_BOT; }
    void AddChips(std::int64_t value) { chips += value; }
    void RemoveChips(std::int64_t value) { chips -= value; }
    void SetFinalScore(int score);
    int GetFinalScore() const override;
    int GetLatestRoundScore() const override;
    std::vector<int> GetRoundScores() const override;
    std::vector<core::CardGroup>* GetCardGroupSet() const;

    // Who sits here.
    std::string userId, displayName, countryISO, status;
    int displayImage = 0;
    std::int64_t chips = 0;
    int PLAYER_TYPE = STRONG_PLAYER;

    // The auction. An estimate of 15 means that the hand is not worth a bid.
    std::shared_ptr<CallBidder> callBidder = std::make_shared<CallBidder>();
    /// The estimates below belong to this round's hand.
    bool isBidReset = false;
    int maxPossibleBid = 0;
    int maxPossibleBidWidthPartner = 0;
    int maxPossible7thCardBid = 0;
    bool isStrongBidderOverPartner = false;
    /// Steps bid over the seat's own partner.
    int overBidTimeWithPartner = 0;
    /// The highest bid made this round.
    int maxBidded = 0;
    /// The trump that the seat would name: a suit, `card7th`, or -1 for none.
    int ownTrumpType = 0;
    bool is7thCardTrumpSelected = false;
    CardPtr card7thTrump;

    // What the table has seen of this seat in this round.
    bool hasDiamond = false, hasClub = false, hasHeart = false, hasSpade = false;
    bool hasTrump = false;
    bool hasDiamondLead = false, hasClubLead = false, hasHeartLead = false, hasSpadeLead = false;
    /// Tricks led.
    int firstTimePlayedTime = 0;
    /// The seat has led as the bidder.
    bool playedFirstTimeBefore = false;
    /// The raw value of the card that the computer chose last.
    int playedCardValue = 0;

    // The picture that is rebuilt before every choice of a card.
    int playedDiamondNo = 0, playedClubNo = 0, playedHeartNo = 0, playedSpadeNo = 0;
    int diamondInHand = 0, clubInHand = 0, heartInHand = 0, spadeInHand = 0;
    /// By raw value: 1 for a card in the hand.
    std::array<int, kPackSize + 1> cardsInHand{};
    bool isPartnerPlayed = false, isOpponent1Played = false, isOpponent2Played = false;
    /// The partner is winning the trick.
    bool isPartnerPlayedLeadCard = false;
    bool isPartnerBiddedTrump = false;
    int partnerPlayedValue = 0, opponent1PlayedValue = 0, opponent2PlayedValue = 0;
    int noOfPointOnboard = 0;
    int targetPoint = 0, currentGain = 0, pointNeededToWin = 0;
    /// Points of the trumps in hand that cannot be beaten.
    int fixedTrumpPointInHand = 0;

    // Switches for the developer.
    bool isLeftRightSpecialCaseOn = false;
    bool isPrintReturnFunc = false;

    // Kept with the game, and read by nothing yet.
    std::int64_t maxChips = 0;
    int playCount = 0, winCount = 0, finalScore = 0, roundScore = 0, playedSerial = 0;
    int bidOverPartnerTimes = 0, bidOverOpponentTimes = 0;
    bool isDoubleDenied = false, isStartedToBid = false;

private:
    bool WouldOutbidOpponent(int value, bool hasPartnerPassed) const;
    /// How many steps over its partner a bid of `value` takes the seat; 0 when it would pass.
    int StepsOverPartner(int value, bool isHolding, bool isUsersPartner) const;

    void ReadTheTrick(const AbstractGameData& game, int seat);
    static int leadTrumpPointInHand(const AbstractGameData& gameValue, int seat);
    void updateTrumpValue(const AbstractGameData& gameValue, CardChoice& choice) const;
    void LearnFromFollowing(const AbstractGameData& game, int rawValue, bool isTrumpShown,
                            bool hasAskedForTrump);
    void GuessTrumpFromBiddersCard(const AbstractGameData& game, TrumpGuess& guess, int rawValue,
                                   bool isLeading);
};

}  // namespace com::ravik::cardgames::sendavo
