/*
 * Runs a round by calling the step functions in a fixed order on one record, and sets
 * gameDataState between them. DealFirstSet, SettleContract, DealSecondSet and StartTricks lead to
 * the first turn. Then a card is laid and FinishTurn called, over and over, until the round ends
 * and FinishRound scores it. The shuffler and the steps take their draws from the same source, so
 * the order of calls also fixes which draw goes where.
 */
#include "replay/sendavo/bare_table.h"

#include "sendavo/steps/auction.h"
#include "sendavo/steps/dealing.h"
#include "sendavo/steps/offers.h"
#include "sendavo/steps/scoring.h"
#include "sendavo/steps/tricks.h"

namespace replay {

namespace steps = sendavo::steps;
using sendavo::kNoSeat;
using enum sendavo::GameState;

// Keeps a reference to `random`, which must therefore outlive the table.
BareTable::BareTable(engine::Random& random, int wins, int losses)
    : random_(random), shuffler_(random), game_(steps::SetUpTable(files_)) {
    game_->ResetValueForNewGame();
    steps::SetGameLevel(*game_, wins, losses);
}

void BareTable::DealFirstSet() {
    steps::StartRound(*game_);
    steps::ShuffleDeck(*game_, shuffler_, files_);
    steps::DealFirstSet(*game_);
    game_->gameDataState = GS_BIDDING_CALL;
}

void BareTable::RunAuction(Bidder* user) {
    steps::OpenAuction(*game_);
    while (steps::GiveBiddingTurn(*game_, game_->seatToAsk)) {
        if (!user || !game_->IsUserTurn()) {
            // Also taken for the user's own seat when there is no Bidder.
            steps::TakeComputerCall(*game_, random_);
        } else if (const int bid = user->Bid(steps::OfferedBid(*game_))) {
            steps::TakeUserBid(*game_, bid);
        } else {
            // Reached when Bid gave 0, which the condition above reads as false.
            steps::TakeUserPass(*game_);
        }
    }
    steps::SettleContract(*game_);
}

void BareTable::SettleContract(Bidder* user) {
    RunAuction(user);
    if (user && game_->biddedPlayerNo == game_->userSeatNo) {
        steps::NameUserTrump(*game_, user->NameTrump());
    } else {
        steps::NameComputerTrump(*game_, random_);
    }
    const int doubler = AnswerOffer(steps::AskForDouble(*game_, !user), user);
    // Without a double there is nothing to redouble, so the second offer is never made.
    if (doubler == kNoSeat) return;
    steps::Double(*game_, doubler);
    const int redoubler = AnswerOffer(steps::AskForRedouble(*game_, !user), user);
    if (redoubler != kNoSeat) steps::Redouble(*game_, redoubler);
}

// Gives the seat that doubles or redoubles, or kNoSeat. The computer's seat stands unless an offer
// is open to the user. Then the user's answer alone decides: yes gives the user's seat, and no
// gives kNoSeat, whatever computerSeat was.
int BareTable::AnswerOffer(int computerSeat, Bidder* user) {
    if (!user || game_->openOffer == sendavo::Offer::None) return computerSeat;
    return user->Accepts(game_->openOffer) ? game_->userSeatNo : kNoSeat;
}

bool BareTable::DealSecondSet() {
    steps::DealSecondSet(*game_);
    steps::SortHands(*game_);
    const bool isValid = steps::CheckTrumpValidity(*game_);
    game_->gameDataState = isValid ? WAIT_FOR_TRICK_ROUNDS_START : GS_INVALID_DIST_SHOWING;
    return isValid;
}

void BareTable::StartTricks(bool isSingleHand) {
    if (isSingleHand) {
        steps::StartSingleHand(*game_);
        steps::TurnUpSeventhCard(*game_);
    }
    game_->nextPlayer = game_->firstPlayingPlayer;
    game_->ResetValueForNewTrickRound();
    BeginTurn();
}

void BareTable::BeginTurn() {
    game_->gameDataState = GS_WAITING_PARTICIPANT_DECISION;
    if (game_->IsUserTurn()) steps::BeginUserTurn(*game_);
}

int BareTable::PlayComputerCard() {
    game_->gameDataState = GS_PARTICIPANT_PLAYING;
    // Choosing a card can also show the trump, and the only sign is isTrumpShowed changing during
    // the call, so the old value is kept. The pair and the seventh card are then dealt with before
    // the card reaches the table.
    const bool wasHidden = !game_->isTrumpShowed;
    steps::ChooseComputerCard(*game_, random_);
    if (wasHidden && game_->isTrumpShowed) {
        steps::AnnouncePair(*game_, false);
        steps::TurnUpSeventhCard(*game_);
    }
    return steps::PutChosenCardOnTable(*game_)->rawValue;
}

// Lays no card and passes no turn: PlayCard must follow for the same seat.
void BareTable::AskForTrump() {
    steps::AskForTrump(*game_);
    steps::AnnouncePair(*game_, true);
    steps::TurnUpSeventhCard(*game_);
}

// The card must be in the hand of the seat on turn, since its place there is looked up and passed
// on unchecked.
void BareTable::PlayCard(int rawValue) {
    game_->gameDataState = GS_PARTICIPANT_PLAYING;
    steps::PlayUserCard(*game_,
                        sendavo::IndexOfCard(game_->playerCards[game_->nextPlayer], rawValue));
}

void BareTable::FinishTurn() {
    steps::AdvanceTurn(*game_);
    if (steps::IsTrickFull(*game_)) {
        steps::CompareTrick(*game_);
        steps::CompleteTrick(*game_);
        game_->gameDataState = GS_TRICK_ROUND_COMPLETE;
        // No further turn begins after the last trick, and the state stays at
        // GS_TRICK_ROUND_COMPLETE until FinishRound.
        if (steps::IsRoundPlayedOut(*game_)) return;
        game_->ResetValueForNewTrickRound();
    }
    BeginTurn();
}

// The cards go back to the deck only after the scoring. A round with an invalid deal does not come
// here, so its deal is not passed on.
void BareTable::FinishRound() {
    steps::ScoreRound(*game_);
    steps::PassTheDeal(*game_);
    steps::ReturnCardsToDeck(*game_);
    game_->gameDataState = GS_WAITING_FOR_NEW_ROUND;
}

}  // namespace replay
