#pragma once

#include <string_view>

#include "engine/ports/random.h"
#include "sendavo/rules/card.h"

namespace com::ravik::cardgames::sendavo {

class AbstractGameData;

/// Judges a seat's first four cards for the auction and the doubles. An estimate is the highest
/// bid that the hand is worth; chance has a say, so that equal hands do not always bid alike.
/// It is saved with its player, and implemented in `ai/`.
class CallBidder : public core::Suits {
public:
    static constexpr std::string_view kClassName = "com.ravik.cardgames.sendavo.CallBidder";
    /// Added to a partner-aware estimate to mark a strong hand.
    static constexpr int STRONG = 100;
    static constexpr int WEAK = 0;
    /// The estimate of a hand that is not worth a bid.
    static constexpr int kNoBid = 15;

    /// The best estimate over the four suits. The suit, or -1, goes to `trump`.
    int calculateCall(const AbstractGameData& gameValue, const Cards& playerCards, int playerNo,
                      engine::Random& random, int& trump) const;
    int calculateBidOfType(const AbstractGameData& gameValue, const Cards& playerCards,
                           int targetType, int playerNo, engine::Random& random) const;
    /// The same, counting on the partner. `trump` changes only if a suit is worth a bid.
    int calculateCallWidthPartner(const AbstractGameData& gameValue, const Cards& playerCards,
                                  int playerNo, int& trump) const;
    int calculateBidOfTypeWidthPartner(const AbstractGameData& gameValue, const Cards& playerCards,
                                       int targetType, int playerNo) const;
    int calculate7thCardBid(const AbstractGameData& gameValue, const Cards& playerCards,
                            int playerNo, engine::Random& random) const;
    bool giveDouble(const AbstractGameData& gameValue, const Cards& playerCards,
                    int playerNo) const;
    bool giveRedouble(const AbstractGameData& gameValue, const Cards& playerCards, int playerNo,
                      int maxPossibleBid, int bid) const;

    void Describe(engine::Archive& archive);

    /// Kept with the game, and read by nothing yet.
    bool shouldCountDefensivePlayer = false;
};

}  // namespace com::ravik::cardgames::sendavo
