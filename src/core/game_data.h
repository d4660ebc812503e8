#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/card.h"
#include "core/player.h"

namespace com::ravik::cardgames::core {

/// What a screen needs to know of a card in a hand.
struct HandCard {
    int rawValue = 0;
    bool isPlayable = false;

    bool operator==(const HandCard&) const = default;
};

/// The read side of a game's record. Seats are numbered from 0 in playing order.
class IGameData {
public:
    virtual ~IGameData() = default;

    /// The seat's cards, in the order in which it holds them.
    virtual std::vector<HandCard> ReadHand(int seat) const = 0;
    virtual const ICard& GetParticipantCardInSeat(int seat, int index) const = 0;

    virtual int GetSeatCount() const = 0;
    virtual int GetUserSeat() const = 0;
    virtual int GetNextSeat(int seat) const = 0;
    virtual int GetPreviousSeat(int seat) const = 0;
    virtual int GetPartnerSeat(int seat) const = 0;
    virtual int GetCurrentParticipantSeat() const = 0;
    virtual int GetDealerSeat() const = 0;
    /// The seat that leads the current trick.
    virtual int GetFirstPlayerSeat() const = 0;

    /// Cards played so far in the current trick.
    virtual int GetTrickCompleteCount() const = 0;
    /// Tricks completed in the current round.
    virtual int GetTrickRoundCount() const = 0;
    virtual int GetRoundCount() const = 0;
    /// Tricks in a round.
    virtual int GetRoundLength() const = 0;
    virtual std::int64_t GetPot() const = 0;
    virtual std::int64_t GetBet() const = 0;
    virtual int GetLastTrickWinner() const = 0;
    /// -1 while nobody has won.
    virtual int GetGameWinner() const = 0;

    virtual int GetParticipantSeatWithId(const std::string& id) const = 0;
    /// Null for an empty seat.
    virtual const IPlayer* GetParticipantInSeat(int seat) const = 0;
    virtual const IPlayer* GetParticipantWithId(const std::string& id) const = 0;
    virtual int GetActiveParticipantCount() const = 0;
    virtual bool IsParticipantInSeatActive(int seat) const = 0;
    virtual bool IsParticipantInSeatPending(int seat) const = 0;
    virtual bool IsParticipantInSeatBot(int seat) const = 0;
    virtual bool IsSeatEmpty(int seat) const = 0;
    virtual std::int64_t GetParticipantChips(int seat) const = 0;
    virtual std::string GetParticipantCountry(int seat) const = 0;
    virtual std::string GetParticipantDisplayName(int seat) const = 0;
    /// The index of the seat's avatar.
    virtual int GetParticipantDisplayImage(int seat) const = 0;

    virtual bool IsGameOver() const = 0;
    /// The seat's score for the round just played.
    virtual float GetScore(int seat) const = 0;
    /// The seat's running total.
    virtual float GetFinalScore(int seat) const = 0;
    /// 0 for a seat that is not at the table.
    virtual int GetCurrentBid(int seat) const = 0;
    /// Tricks that the seat has won in this round.
    virtual int GetCurrentLeadWinCount(int seat) const = 0;
    virtual bool IsUserTurn() const = 0;
};

}  // namespace com::ravik::cardgames::core
