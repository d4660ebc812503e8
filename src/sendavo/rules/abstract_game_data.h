#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/card_census.h"
#include "core/game_data.h"
#include "core/game_state.h"
#include "sendavo/rules/card.h"
#include "sendavo/rules/card_choice.h"
#include "sendavo/rules/card_util.h"
#include "sendavo/rules/sendavo_deck.h"

namespace com::ravik::cardgames::sendavo {

class Player;
using cardgames::core::GameState;

inline constexpr int kNoSeat = -1;
inline constexpr int kCardsPerSet = 4;
/// Added to the raw value of a shown trump that is played on another suit.
inline constexpr int kRuffBonus = 100;
/// How far the king and queen of trumps in one hand move the bid.
inline constexpr int kPairWorth = 4;
/// One more than the points in the pack: what the two sides' targets add up to.
inline constexpr int kBeyondAllPoints = 29;

/// The game score at which a side has won, and at whose negative it has lost.
inline constexpr int kWinningScore = 6;
inline constexpr int kDoubledFactor = 2;
inline constexpr int kSingleHandFactor = 3;
inline constexpr int kRedoubledFactor = 4;

/// The question about the stakes that waits for the user's answer.
enum class Offer : std::int32_t { None, Double, Redouble };

/// Everything about a Sendavo table, the rules of play on it, and what each seat may ask of it.
/// Seats 0 and 2 (down and top) play against seats 1 and 3 (right and left).
class AbstractGameData : public cardgames::core::IGameData, public core::Suits {
public:
    static constexpr int DEFAULT_SEAT_COUNT = 4;
    static constexpr int CARD_PER_HAND = 8;
    static constexpr int TRICK_ROUND_PER_ROUND = 8;
    static constexpr int TRICK_PER_TRICK_ROUND = 4;
    static constexpr int GAME_LEVEL_EASY = 0, GAME_LEVEL_MEDIUM = 1, GAME_LEVEL_HARD = 2;
    static constexpr int NO_7TH_CARD_POINT = 0, ONLY_ONE_7TH_CARD = 1, OPPONENT_NO_TRUMP_CARD = 2;
    static constexpr int NONE = -1;
    static constexpr int FALSE = 0, TRUE = 1;
    static constexpr int BID_NONE = -1, BID_PASS = 0, BID_MIN = 16, BID_MAX = 28;

    virtual void Init(engine::Files& files);
    virtual void ResetValueForNewGame();
    virtual void ResetValueForNewRound();
    virtual void ResetValueForNewTrickRound();
    virtual void ClearPlayerCards();

    // Seats.
    /// A participant's flags are the table's common knowledge. Only a step writes them.
    virtual const Player& PlayerAt(int seat) const = 0;
    virtual Player& PlayerAt(int seat) = 0;
    static bool IsLeftRight(int seat) { return (seat & ~2) != 0; }
    bool IsOnBiddingSide(int seat) const {
        return IsLeftRight(seat) == IsLeftRight(biddedPlayerNo);
    }
    /// The game score of the seat's side.
    int ScoreOf(int seat) const {
        return IsLeftRight(seat) ? leftRightScoreValue : topDownScoreValue;
    }
    std::string GetDisplayNameFromUserPresp(int seat) const;

    // Hands. A look-up that finds nothing answers null.
    Cards& GetParticipantCardsInSeat(int seat) { return playerCards.at(seat); }
    const Cards& GetParticipantCardsInSeat(int seat) const { return playerCards.at(seat); }
    CardPtr PeekParticipantCardAt(int cardIndex, int seat) const;
    /// Takes the card out of the hand.
    CardPtr GetParticipantCardAt(int cardIndex, int seat);
    /// Takes the card out of the hand.
    CardPtr GetParticipantCardWitRawValue(int rawValue, int seat);
    bool IsCardPlayable2(int cardIndex, int seat) const;
    /// The cards in the hands, on the table and in the deck.
    cardgames::core::CardCensus TakeCensus() const;
    /// Each card on the table is the recorded card of one seat, the first names the led suit, and
    /// the highest of that suit is noted.
    bool IsTrickAsRecorded() const;
    /// What the sides have taken, less the points in finished tricks: 0 in any real round.
    int PointsUnaccounted() const { return topDownPoint + leftRightPoint - getNoOfPointPlayed(); }
    int GetNoOfTrumpCard(const Cards& cards) const { return CountOfSuit(cards, trumpType); }
    bool HasTrumpPoint(const Cards& cards) const;

    // Bids and the values of the current trick.
    virtual void SetCurrentBid(int seat, int value);
    virtual void UpdateIs7thSelectedOfPlayer() = 0;
    int GetPlayedRawValue(int seat) const;
    int GetPlayedActiveValue(int seat) const;
    void SetPlayedValue(int seat, int rawValue, int activeValue);
    void SetPlayedRawValue(int seat, int value);
    void SetPlayedActiveValue(int seat, int value);

    // The rules of play.
    /// By index in the hand.
    using Playable = std::bitset<kPackSize>;
    /// The cards that the rules allow on the table as a computer seat's choice sees it.
    Playable PlayableCards(const Cards& cards, const CardChoice& table) const;
    /// The same for a seat that has just had the trump shown: it must play one if it can.
    Playable PlayableAfterAskingForTrump(const Cards& cards) const;
    /// The face-down card does not count as a card of its suit.
    bool CanFollowSuit(const Cards& cards, const CardChoice& table) const;
    /// Marks each card of the hand playable or not, and sets `isTrumpEnable`.
    void checkPlayerCardValidity(const Cards& cards);
    /// The same for a seat that has just had the trump shown: it must play one if it can.
    void checkPlayerCardValidityAfterShowTrump(const Cards& userCards) const;
    void checkUserCardValidityAfterShowTrump(const Cards& userCards) const;
    bool CanFollowSuit(const Cards& cards) const { return CanFollowSuit(cards, CardChoice{*this}); }
    /// Notes the card's worth in the trick, and the led suit if it is the first.
    void RecordCard(int seat, const Card& card);
    /// Shows the hidden trump on behalf of a computer seat.
    void showTrumpCard(int player);
    /// The seat that holds the king and queen of trumps, or -1.
    int FindPairHolder() const;
    /// How far showing the trump moves the bid: towards the side that holds the pair, if any.
    int PairMove() const;
    /// Moves the bid in favour of the seat that holds the pair, and answers that seat or -1.
    int CheckPair();
    void updateSomeValueBeforeCompare();

    // What a seat may ask. Opponent 1 plays just before it, opponent 2 just after it.
    int getNoOfPointOnBoard() const { return PointsOf(middleCards); }
    bool cardOnBoard(int cardImageValue) const;
    int noOfCardOnBoard(int type) const { return CountOfSuit(middleCards, type); }
    int getCurrentLeadCard() const { return HighestOfSuit(middleCards, playType); }
    int getCurrentLeadTrump() const { return HighestOfSuit(middleCards, trumpType); }
    int getNoOfPlayerTrumped() const;
    int getCurrentLeaderPlayer() const;
    /// Among the cards of finished tricks. Anything that is no suit counts as diamonds.
    int getNoOfPlayedCardOfType(int type) const;
    int getNoOfPointPlayedOfType(int type) const;
    int getNoOfPointPlayed() const;
    int getTargetPoint(int player) const { return getTargetPoint(player, bidValue); }
    int getTargetPoint(int player, int bid) const;
    int getCurrentGainPoint(int player) const;
    int getPartnerMaxBiddedValue(int player) const;
    bool hasPartnerThisTypeCard(int player, int type) const;
    bool hasOpponent1ThisTypeCard(int player, int type) const;
    bool hasOpponent2ThisTypeCard(int seat, int type) const;
    /// A shown trump of which a seat is known to be void proves it to hold none.
    bool MayHoldTrump(int seat) const;
    bool hasPartnerTrumpCard(int seat) const;
    bool hasOpponent1TrumpCard(int seat) const;
    bool hasOpponent2TrumpCard(int seat) const;
    bool hasPartnerPossibleLead(int player, int type) const;
    int partnerFistTimePlayedTime(int player) const;
    int opponent1FistTimePlayedTime(int player) const;
    int opponent2FistTimePlayedTime(int player) const;

    // IGameData.
    std::vector<cardgames::core::HandCard> ReadHand(int seat) const override;
    const ICard& GetParticipantCardInSeat(int seat, int index) const override;
    int GetSeatCount() const final { return seatCount; }
    int GetUserSeat() const final { return userSeatNo; }
    int GetNextSeat(int seat) const final { return (seat + 1) % seatCount; }
    int GetPreviousSeat(int seat) const final { return seat > 0 ? seat - 1 : seatCount - 1; }
    int GetPartnerSeat(int seat) const final { return (seat + 2) % seatCount; }
    int GetCurrentParticipantSeat() const override { return nextPlayer; }
    int GetDealerSeat() const override { return dealer; }
    int GetFirstPlayerSeat() const override { return firstPlayingPlayer; }
    int GetTrickCompleteCount() const override { return trickCompleteCount; }
    int GetTrickRoundCount() const override { return trickRoundCount; }
    int GetRoundCount() const override { return roundCount; }
    int GetRoundLength() const override { return 0; }
    std::int64_t GetPot() const override { return pot; }
    std::int64_t GetBet() const override { return bet; }
    int GetLastTrickWinner() const override { return currentLeadGainer; }
    int GetGameWinner() const override;
    int GetActiveParticipantCount() const override;
    bool IsParticipantInSeatBot(int seat) const override;
    bool IsSeatEmpty(int seat) const override { return GetParticipantInSeat(seat) == nullptr; }
    bool IsGameOver() const override;
    float GetScore(int seat) const override;
    float GetFinalScore(int seat) const override { return static_cast<float>(ScoreOf(seat)); }
    int GetCurrentBid(int seat) const override;
    int GetCurrentLeadWinCount(int seat) const override;
    bool IsUserTurn() const override { return userSeatNo == nextPlayer; }

    void SetUserSeatNumber(int seat) { userSeatNo = seat; }
    void SetBet(std::int64_t value) { bet = value; }
    void ResetPot() { pot = 0; }
    void SetFinalScore(int seat, int score);

    void Describe(engine::Archive& archive);

    // Not used by the game yet.
    void SetSeatCount(int count) { seatCount = count; }
    void SetPot(std::int64_t value) { pot = value; }
    void AddToPot(std::int64_t value) { pot += value; }
    void AdBetToPot() { pot += bet; }
    int GetLeftParticipantCount() const { return 0; }
    const std::vector<int>* GetGameWinners() const { return nullptr; }
    const std::vector<int>* GetRunnerUps() const { return nullptr; }
    int GetRunnerUp() const { return kNoSeat; }
    bool IsBiddingPointCompleted() const { return bidCompleteCount >= seatCount - 1; }
    int GetCurrentPlay(int seat) const { return GetPlayedRawValue(seat); }
    CardPtr PeekParticipantCardWitRawValue(int rawValue, int seat) const;
    void RemoveParticipantCardWithRawValue(int rawValue, int seat);
    void checkUserCardValidity(const Cards& userCards);
    int getPlayTimeOfType(int type) const;
    int bidderOpponent(int player) const;

    // The game.
    int seatCount = DEFAULT_SEAT_COUNT;
    GameState gameDataState = GameState::GS_WAITING_FOR_START;
    /// The game score, up or down, at which the game ends.
    int gameLength = 5;
    int gameLevel = GAME_LEVEL_MEDIUM;
    int userSeatNo = kNoSeat;
    /// The seat that bids more cautiously than the others.
    int defensiveAIPlayer = 2;
    int dealer = 0;
    int roundCount = 0;
    int topDownScoreValue = 0, leftRightScoreValue = 0;
    std::int64_t pot = 0, bet = 0;

    // The cards. Finished tricks go back to the deck in the order played.
    std::shared_ptr<core::SendavoDeck> deck = std::make_shared<core::SendavoDeck>();
    std::vector<Cards> playerCards;
    Cards middleCards;
    /// By raw value: 1 once the card lies in a finished trick of this round.
    std::array<int, 53> playedCard{};
    int invalidDistributionType = NONE;
    bool isPreDistributionInvalid = false;

    // The auction. A seat's call is 16 until it speaks, and 0 once it has passed.
    int call1 = 0, call2 = 0, call3 = 0, call4 = 0;
    /// One more than the number of passes.
    int bidCompleteCount = 0;
    int currentMaxBidValue = 0;
    int currentMaxBiddedPlayerNo = 0;
    /// The seat that may stay at the highest call without raising it.
    int baseBiddingPlayer = 0;
    /// Where the auction goes on: the first seat to try for the next answer.
    int seatToAsk = 0;

    // The contract.
    int biddedPlayerNo = 0;
    int bidValue = 0;
    /// How far the pair has moved `bidValue`.
    int bidExtraValue = 0;
    int pairHolder = kNoSeat;
    int scoreFactor = 1;
    int doubleGivenPlayer = 0, redoubleGivenPlayer = 0;
    Offer openOffer = Offer::None;
    bool isSingleHandPlaying = false;
    int singleHandPlayingPlayer = 0;
    int singleHandGainer = kNoSeat;

    // The trump.
    /// -1 in a single hand.
    int trumpType = 0;
    bool is7thCardTrump = false;
    CardPtr card7thTrump;
    bool isTrumpShowed = false;
    /// The seat on turn cannot follow suit, and so may ask for the trump.
    bool isTrumpEnable = false;
    /// `isTrumpShowed` as it was when the user's turn began.
    bool trumpWasShowed = false;
    /// The user has asked for the trump during this trick.
    bool isUserTrumpShowedNow = false;
    /// The computer players' guesses at the hidden trump.
    int possibleTrumpType = SUIT_NONE, possibleSubTrumpType = SUIT_NONE;

    // The current trick.
    int firstPlayingPlayer = 1;
    int nextPlayer = 0;
    /// Cards played to this trick.
    int trickCompleteCount = 0;
    /// The led suit; -1 before the lead.
    int playType = 0;
    /// The highest raw value of the led suit so far.
    int leadPlayedValue = 0;
    /// The highest ruff on the table; 0 or less when there is none.
    int trumpValue = 0;
    int downPlayedValue = 0, rightPlayedValue = 0, topPlayedValue = 0, leftPlayedValue = 0;
    /// What each card is worth in the trick: 0 for a discard.
    int downPlayedActiveValue = 0, rightPlayedActiveValue = 0;
    int topPlayedActiveValue = 0, leftPlayedActiveValue = 0;

    // The round so far.
    /// Tricks completed.
    int trickRoundCount = 0;
    int gainer = 0;
    int currentLeadGainer = kNoSeat;
    int topDownPoint = 0, leftRightPoint = 0;
    /// Tricks led in each suit.
    int diamondPlayTypeTime = 0, clubPlayTypeTime = 0, heartPlayTypeTime = 0, spadePlayTypeTime = 0;
    bool isSkipOffered = false;
    /// The game scores already include this round.
    bool isRoundScored = false;

    // Kept with the game, and read by nothing yet.
    Card::CardComparatorColorDsc cardColorComparatorDsc;
    Card::CardComparatorColorAsc cardColorComparatorAsc;
    int selectedCard = -1, suggestedCall = 0, firstBiddingPlayer = 0, gameState = 0;
    int receivedCallValueFromRightPlayer = 0, receivedCardValueFromRightPlayer = 0;
    int receivedCallValueFromTopPlayer = 0, receivedCardValueFromTopPlayer = 0;
    int receivedCallValueFromLeftPlayer = 0, receivedCardValueFromLeftPlayer = 0;
    int downCurrentBiddedValue = 0, rightCurrentBiddedValue = 0;
    int topCurrentBiddedValue = 0, leftCurrentBiddedValue = 0;
    bool isTrumpSettingComplete = false, isSecondRoundDistributed = false;
    bool isPreDristibutionInvalidFor7thCardTrump = false;

private:
    Playable Allowed(const Cards& cards, const CardChoice& table, bool canFollow) const;
    static void Mark(const Cards& cards, Playable playable);
};

}  // namespace com::ravik::cardgames::sendavo
