#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calling/rules/card.h"
#include "calling/rules/holding.h"
#include "calling/rules/pack_deck.h"
#include "calling/rules/player.h"
#include "core/card_census.h"
#include "core/game_data.h"
#include "core/game_state.h"

namespace com::ravik::cardgames::calling {

/// The record of one table, and the rules that need no flow. The whole of it is the saved game.
/// A seat that is not at the table throws `std::out_of_range`, unless an operation says otherwise.
class GameData : public core::IGameData {
public:
    static constexpr int DEFAULT_SEAT_COUNT = 4;
    static constexpr int CARD_PER_HAND = 13;
    static constexpr int TRICK_ROUND_PER_ROUND = 13;
    static constexpr int TRICK_PER_TRICK_ROUND = 4;

    /// By raw value: 1 once the card has been played in this round.
    using PlayedCards = std::array<int, kPackSize + 1>;

    // Setting up and resetting.
    void Init();
    /// Seats the user at the bottom and a computer player in every other seat.
    void SeatPlayers();
    virtual void ResetValueForNewGame();
    /// Gathers every card into the deck.
    virtual void ResetValueForNewRound();
    virtual void ResetValueForNewTrickRound();
    void ClearPlayerCards();
    core::GameState GameDataState() const { return gameDataState; }

    // Hands. Those that look for a card give null when the hand lacks it.
    virtual core::Deck<Card>& GetDeck() = 0;
    virtual const core::Deck<Card>& GetDeck() const = 0;
    CardList& GetParticipantCardsInSeat(int seat) { return playerCards.at(seat); }
    Holding HandOf(int seat) const;
    std::vector<core::HandCard> ReadHand(int seat) const override;
    const Card& GetParticipantCardInSeat(int seat, int index) const override;
    CardPtr PeekParticipantCardAt(int cardIndex, int seat) const;
    /// Both take the card out of the hand.
    CardPtr GetParticipantCardAt(int cardIndex, int seat);
    CardPtr GetParticipantCardWitRawValue(int rawValue, int seat);
    void ReturnHandsToDeck();
    /// The cards in the hands, on the table and in the deck.
    core::CardCensus TakeCensus() const;

    // A round, step by step.
    /// Resets for the next round, in which the seat after the dealer calls and leads first.
    void BeginRound();
    virtual bool HasCalls() const { return true; }
    /// Whether the rules let the seat add this card of its hand to the trick.
    bool MayPlay(int seat, int card) const;
    /// Sets `isPlayable` on every card of the user's hand.
    virtual void MarkPlayableCards() = 0;
    /// The index lies within the hand, and the card there is marked as playable.
    bool IsCardPlayable2(int cardIndex, int seat) const;
    /// Makes the card `cvalue`, and remembers that it is gone.
    void MarkPlayed(int card);
    /// Marks the card as played, raises `play` or `trump` to it, and gives its trick value.
    int NoteCard(int card, bool leads);
    /// Moves the card `cvalue` from the seat's hand to the table. Null when the hand lacks it.
    CardPtr LayChosenCard(int seat, int trickValue);
    /// Plays a card for the seat on turn.
    CardPtr PlayCardAt(int cardIndex);
    void PassTurn();
    bool IsTrickFull() const { return trickCompleteCount >= TRICK_PER_TRICK_ROUND; }
    /// Gives the trick and the lead to its winner, and its cards to the deck.
    void AwardTrick();
    /// Each seat's trick value is 0 or a card on the table, and the noted top card is one of the
    /// led suit there.
    bool IsTrickAsRecorded() const;
    /// Readies the next trick, if there is one.
    void CountTrick();
    bool AreAllTricksPlayed() const { return trickRoundCount >= TRICK_ROUND_PER_ROUND; }

    // Scores. Totals are compared in whole tenths, as the score table shows them.
    /// Adds every seat's round score to its total and to `allScores`.
    void ScoreRound();
    float GetFinalScore(int seat) const override { return finalScores.at(seat); }
    int GetGameWinner() const override;
    /// How many seats are ahead of this one.
    int GetFinalScoreRank(int seat) const;
    float GetHighestFinalScore() const;

    // `play1`, `gain1`, `call1` and their like, by seat.
    int& TrickValue(int seat) { return this->*kTrickValues.at(seat); }
    int TrickValue(int seat) const { return this->*kTrickValues.at(seat); }
    int& Gain(int seat) { return this->*kGains.at(seat); }
    int& Call(int seat) { return this->*kCalls.at(seat); }
    /// Both give 0 for a seat that is not at the table.
    int GetCurrentBid(int seat) const override;
    int GetCurrentLeadWinCount(int seat) const override;

    // Seats and turns.
    int GetSeatCount() const override { return seatCount; }
    int GetUserSeat() const override { return userSeatNo; }
    int GetNextSeat(int seat) const override { return (seat + 1) % seatCount; }
    int GetPreviousSeat(int seat) const override { return (seat > 0 ? seat : seatCount) - 1; }
    int GetCurrentParticipantSeat() const override { return nextPlayer; }
    int GetDealerSeat() const override { return dealer; }
    int GetFirstPlayerSeat() const override { return firstPlayingPlayer; }
    int GetTrickCompleteCount() const override { return trickCompleteCount; }
    int GetTrickRoundCount() const override { return trickRoundCount; }
    int GetRoundCount() const override { return roundCount; }
    int GetLastTrickWinner() const override { return currentLeadGainer; }
    bool IsUserTurn() const override { return userSeatNo == nextPlayer; }
    std::int64_t GetPot() const override { return pot; }
    std::int64_t GetBet() const override { return bet; }

    // Participants. An empty seat answers as a new `Player` would.
    const Player* GetParticipantInSeat(int seat) const override { return players.at(seat).get(); }
    int GetActiveParticipantCount() const override { return seatCount; }
    bool IsParticipantInSeatActive(int seat) const override;
    bool IsParticipantInSeatPending(int /*seat*/) const override { return false; }
    bool IsSeatEmpty(int seat) const override { return !players.at(seat); }
    std::int64_t GetParticipantChips(int seat) const override;
    std::string GetParticipantCountry(int seat) const override;
    std::string GetParticipantDisplayName(int seat) const override;
    int GetParticipantDisplayImage(int seat) const override;

    /// Throws `engine::FormatError` unless play can go on from this record.
    void Validate() const;

    // These throw `engine::NotImplementedError`: there are no partners and no participant ids.
    int GetPartnerSeat(int seat) const override;
    int GetRoundLength() const override;
    bool IsParticipantInSeatBot(int seat) const override;
    int GetParticipantSeatWithId(const std::string& id) const override;
    const core::IPlayer* GetParticipantWithId(const std::string& id) const override;

    // Nothing in the app uses these yet.
    CardPtr PeekParticipantCardWitRawValue(int rawValue, int seat) const;
    void RemoveParticipantCardWithRawValue(int rawValue, int seat);
    CardList CloneParticipantCardsInSeat(int seat) const;
    int CardsCountOfSuit(int seat, int suit) const;
    bool HasCardsOfSuit(int seat, int suit) const { return CardsCountOfSuit(seat, suit) > 0; }
    bool HasSelectedCard() const { return selectedCardIndex != -1; }
    int GetMyFinalScore() const { return PlayerIn(userSeatNo).finalScore; }
    float GetLowestFinalScore() const { return GetFinalScore(GetSeatWithLowestFinalScore()); }
    int GetSeatWithLowestFinalScore() const;
    int GetSeatWithHighestFinalScore() const;
    std::vector<int> GetGameWinners() const { return SeatsInPlace(0); }
    std::vector<int> GetRunnerUps() const;
    /// -1 when all seats share the first place.
    int GetRunnerUp() const;
    int GetActivePlayerCount() const { return activePlayerCount; }
    int GetLeftParticipantCount() const { return 0; }
    void SetSeatCount(int count) { seatCount = count; }
    void SetUserSeatNumber(int seat) { userSeatNo = seat; }
    void SetPot(std::int64_t chips) { pot = chips; }
    void ResetPot() { pot = 0; }
    void AddToPot(std::int64_t chips) { pot += chips; }
    void SetBet(std::int64_t chips) { bet = chips; }
    void AdBetToPot() { pot += bet; }

    int seatCount;
    core::GameState gameDataState = core::GameState::GS_WAITING_FOR_START;
    /// The hands by seat, each with its lowest raw value first.
    std::vector<CardList> playerCards;
    CardList undoCards;
    /// The current trick, in the order played.
    CardList middleCards;
    /// The total that ends a game of Vornel; the rounds in a game of Ostrane.
    int gameLength;
    int dealer = 0;
    /// The seat that leads the current trick.
    int firstPlayingPlayer = 1;
    /// The seat on turn.
    int nextPlayer = 0;
    /// The seat last asked for its call.
    int nextBidder = 0;
    /// Cards in the current trick, not counting one whose seat is still on turn.
    int trickCompleteCount = 0;
    /// Tricks completed in this round.
    int trickRoundCount = 0;
    int roundCount = 0;
    int selectedCardIndex = -1;
    /// The winner of the last trick.
    int currentLeadGainer = -1;
    int userSeatNo = -1;
    std::int64_t pot = 0;
    std::int64_t bet = 0;
    /// The round scores, four to a round, oldest first.
    std::vector<float> allScores;
    std::vector<float> finalScores;
    int selectedCard = -1;
    static constexpr Card::CardComparatorColorDsc cardColorComparatorDsc{};
    static constexpr Card::CardComparatorColorAsc cardColorComparatorAsc{};
    PlayedCards playedCard{};
    /// What each seat's card counts in the trick: its raw value, or 0 for a discard.
    int play1 = 0, play2 = 0, play3 = 0, play4 = 0;
    /// The highest card of the led suit in the trick.
    int play = 0;
    int playRaw1 = 0, playRaw2 = 0, playRaw3 = 0, playRaw4 = 0;
    /// The card last chosen.
    int cvalue = 0;
    /// Tricks won in this round.
    int gain1 = 0, gain2 = 0, gain3 = 0, gain4 = 0;
    /// The highest spade played on another suit's lead in this trick, or 0.
    int trump = 0;
    int call1 = 0, call2 = 0, call3 = 0, call4 = 0;
    int suggestedCall = 0;
    /// One more than the number of calls taken in this round.
    int bidCompleteCount = 0;
    std::vector<std::shared_ptr<Player>> players;
    int activePlayerCount = 0;

protected:
    /// A made call of this many tricks scores `kBonusScore`.
    static constexpr int kBonusCall = 8;
    static constexpr float kBonusScore = 13;

    GameData(int seats, int length) : seatCount(seats), gameLength(length) {}

    /// Whether a seat that can beat the top card of the led suit has to.
    virtual bool MustHeadTrick() const = 0;
    /// The seat's round score for its call alone, whatever it took beyond it.
    float CallScore(int seat) const;

    /// Names every saved field but the deck.
    template <class GameCard>
    void DescribeWith(engine::Archive& archive) {
        DescribeCards<GameCard>(archive, "playerCards", playerCards);
        DescribeCards<GameCard>(archive, "undoCards", undoCards);
        DescribeCards<GameCard>(archive, "middleCards", middleCards);
        DescribeAllButCards(archive);
    }

private:
    using SeatFields = std::array<int GameData::*, DEFAULT_SEAT_COUNT>;
    static constexpr SeatFields kTrickValues{&GameData::play1, &GameData::play2, &GameData::play3,
                                             &GameData::play4};
    static constexpr SeatFields kGains{&GameData::gain1, &GameData::gain2, &GameData::gain3,
                                       &GameData::gain4};
    static constexpr SeatFields kCalls{&GameData::call1, &GameData::call2, &GameData::call3,
                                       &GameData::call4};

    void DescribeAllButCards(engine::Archive& archive);
    void Zero(const SeatFields& fields);
    int IndexInHand(int rawValue, int seat) const;
    const Player& PlayerIn(int seat) const;
    std::vector<int> SeatsInPlace(int place) const;
    std::vector<int> OccupiedSeats() const;
};

}  // namespace com::ravik::cardgames::calling
