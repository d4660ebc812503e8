#pragma once

#include <bitset>

#include "sendavo/rules/card.h"

namespace com::ravik::cardgames::sendavo {

class AbstractGameData;

/// The computer players' guesses at the hidden trump, which the record keeps as
/// `possibleTrumpType` and `possibleSubTrumpType`.
struct TrumpGuess {
    int suit, subSuit;
};

/// A computer seat's card, with all that choosing it changes on the table beyond the seat's own
/// memory of the play. The record is not touched while the seat decides: this stands in for the
/// parts of it that the decision changes, so that each strategy sees what earlier ones revealed,
/// and a step applies it when the card is played.
struct CardChoice {
    /// Nothing chosen or revealed yet: the table as the record has it.
    explicit CardChoice(const AbstractGameData& game);

    /// Where the card is in the seat's hand.
    int cardIndex = 0;
    /// The seat has had the trump shown.
    bool showsTrump = false;
    /// The bidder's 7th card, once showing the trump has turned it up in the decision.
    const Card* turnedUp = nullptr;

    // The record's fields of the same names, as the decision leaves them.
    int playType;
    int trumpValue;
    TrumpGuess guess;
    bool isTrumpEnable;

    /// The rules were asked about the hand, which leaves every card of it playable.
    bool hasAskedTheRules = false;
    /// The seats that the table now knows to hold no trump.
    std::bitset<8> holdsNoTrump;
};

}  // namespace com::ravik::cardgames::sendavo
