/*
 * Plays the tricks of a round. A computer seat chooses a card and then puts it on the table in two
 * steps, while the user's turn is opened, may ask for the trump and plays in one; AdvanceTurn
 * follows either. When IsTrickFull answers true, CompareTrick awards the points and gives the lead
 * to the winner, and CompleteTrick counts the trick. All steps share nextPlayer and
 * trickCompleteCount, so their order matters.
 */
#include "sendavo/steps/tricks.h"

#include <algorithm>
#include <utility>

#include "engine/base/invariant.h"

namespace com::ravik::cardgames::sendavo::steps {

using Game = GameDataOffline;

namespace {

constexpr std::string_view kCardKept = "a card is lost or lies in two places";

/// The trump is shown first, as the seat asked for it before it played.
void TakeChoice(Game& game, int seat, const CardChoice& choice) {
    if (choice.showsTrump) game.showTrumpCard(seat);
    game.playType = choice.playType;
    game.trumpValue = choice.trumpValue;
    game.possibleTrumpType = choice.guess.suit;
    game.possibleSubTrumpType = choice.guess.subSuit;
    game.isTrumpEnable = choice.isTrumpEnable;
    for (int other = 0; other < game.seatCount; ++other) {
        // Marks are only taken away here; AnnouncePair gives one back when a pair proves that its
        // holder has trumps.
        if (choice.holdsNoTrump.test(other)) game.PlayerAt(other).hasTrump = false;
    }
    if (!choice.hasAskedTheRules) return;
    // Lifts the limits in the seat's whole hand, so that none outlasts this choice.
    for (const CardPtr& card : game.playerCards[seat]) card->isPlayable = true;
}

void LearnFromCard(Game& game, int seat, const Card& card) {
    // The seat proved void may be another than the one that played; kNoSeat means the card proved
    // nothing.
    const int provedVoid = game.PlayerAt(seat).UpdateAfterPlayingCard(game, card, seat);
    if (provedVoid != kNoSeat) game.PlayerAt(provedVoid).SetSideOff(card.type);
}

}  // namespace

// The bidding has moved nextPlayer about, so the lead is taken afresh from firstPlayingPlayer.
void GiveTheLead(Game& game) { game.nextPlayer = game.firstPlayingPlayer; }

void StartTrick(Game& game) { game.ResetValueForNewTrickRound(); }

bool IsTrickFull(const Game& game) { return game.trickCompleteCount >= game.CardsPerTrick(); }

void AdvanceTurn(Game& game) {
    game.nextPlayer = game.SeatPlayingAfter(game.nextPlayer);
    ++game.trickCompleteCount;
}

void ChooseComputerCard(Game& game, engine::Random& random) {
    const int seat = game.nextPlayer;
    Player& player = game.PlayerAt(seat);
    const CardChoice choice = player.Play(game, seat, random);
    TakeChoice(game, seat, choice);
    // The index refers to the hand as Play saw it, so the hand must not be reordered in between.
    // The card stays in the hand until PutChosenCardOnTable.
    const Card& card = *game.playerCards[seat].at(choice.cardIndex);
    // Counts from 1: the leader plays at a trickCompleteCount of 0, and AdvanceTurn raises it
    // after the card.
    player.playedSerial = game.trickCompleteCount + 1;
    game.RecordCard(seat, card);
    LearnFromCard(game, seat, card);
}

CardPtr PutChosenCardOnTable(Game& game) {
    const auto census = engine::CountBefore([&game] { return game.TakeCensus(); });
    const int seat = game.nextPlayer;
    // Finds the card by the raw value ChooseComputerCard recorded for this seat, so it must run
    // before AdvanceTurn changes nextPlayer. If none is found, the table stays as it is and the
    // answer is null.
    CardPtr card = game.GetParticipantCardWitRawValue(game.GetPlayedRawValue(seat), seat);
    if (card) game.middleCards.push_back(card);
    engine::Invariant([&] { return game.TakeCensus() == census; }, kCardKept);
    return card;
}

void BeginUserTurn(Game& game) {
    const Cards& hand = game.playerCards[game.userSeatNo];
    // A resumed turn may be one in which the user has asked for the trump already.
    if (game.isUserTrumpShowedNow) return game.checkUserCardValidityAfterShowTrump(hand);
    // Keeps how things stood before the user could ask. The early return above protects this
    // value: on a resumed turn isTrumpShowed may be true through AskForTrump itself.
    game.trumpWasShowed = game.isTrumpShowed;
    game.checkPlayerCardValidity(hand);
    // The last card can be played whatever the check above decided, so the user is not left
    // without a move.
    if (hand.size() == 1) hand.front()->isPlayable = true;
}

bool MayUserAskForTrump(const Game& game) {
    // The count must be above 0 because the leader has no suit to follow and so no reason to ask.
    return game.IsUserTurn() && game.trickCompleteCount > 0 && game.isTrumpEnable &&
           !game.isTrumpShowed && !game.isSingleHandPlaying;
}

void AskForTrump(Game& game) {
    // Both flags are set before the check, which judges the hand with the trump shown.
    game.isTrumpShowed = game.isUserTrumpShowedNow = true;
    game.checkUserCardValidityAfterShowTrump(game.playerCards[game.userSeatNo]);
}

CardPtr PlayUserCard(Game& game, int cardIndex) {
    const auto census = engine::CountBefore([&game] { return game.TakeCensus(); });
    const int seat = game.nextPlayer;
    CardPtr card = game.GetParticipantCardAt(cardIndex, seat);
    // Leaves before anything is recorded, so a failed pick changes neither the play data nor the
    // table.
    if (!card) return nullptr;
    Player& player = game.PlayerAt(seat);
    game.SetPlayedRawValue(seat, card->rawValue);
    const TrumpGuess guess = player.UpdatePlayData(game, *card, seat);
    game.possibleTrumpType = guess.suit;
    game.possibleSubTrumpType = guess.subSuit;
    player.playedSerial = game.trickCompleteCount + 1;
    game.RecordCard(seat, *card);
    // Keeps the highest raw value among such cards in the trick: after 20, a 17 leaves it at 20.
    // CompleteTrick sets it back to 0 for the next trick.
    if (game.GetPlayedActiveValue(seat) > kRuffBonus) {
        game.trumpValue = std::max(game.trumpValue, card->rawValue);
    }
    // Done before the card joins middleCards, as for a computer's card, which is also learnt from
    // before it reaches the table.
    LearnFromCard(game, seat, *card);
    game.middleCards.push_back(card);
    engine::Invariant([&] { return game.TakeCensus() == census; }, kCardKept);
    return card;
}

bool AnnouncePair(Game& game, bool hasUserAsked) {
    // Overwritten even when no pair is found, so pairHolder then holds kNoSeat.
    game.pairHolder = hasUserAsked ? game.CheckPair() : game.FindPairHolder();
    if (game.pairHolder == kNoSeat) return false;
    Player& holder = game.PlayerAt(game.pairHolder);
    // A pair proves that the holder has trumps, so earlier conclusions to the contrary are
    // withdrawn.
    holder.hasTrump = true;
    holder.ResetSideOff(game.trumpType);
    return true;
}

void CompareTrick(Game& game) {
    engine::Invariant([&game] { return game.IsTrickAsRecorded(); },
                      "the trick's values are not those of its cards");
    const auto census = engine::CountBefore([&game] { return game.TakeCensus(); });
    const int unaccounted = engine::CountBefore([&game] { return game.PointsUnaccounted(); });
    game.updateSomeValueBeforeCompare();
    // The winner and the points are read while the cards still lie on the table; moving them to
    // the deck first would leave nothing to count.
    const int winner = game.getCurrentLeaderPlayer();
    (Game::IsLeftRight(winner) ? game.leftRightPoint : game.topDownPoint) +=
        game.getNoOfPointOnBoard();
    // Marks the cards as played by raw value before the exchange below empties the table.
    for (const CardPtr& card : game.middleCards) game.playedCard[card->rawValue] = 1;
    game.deck->Add(std::exchange(game.middleCards, {}));

    game.gainer = game.currentLeadGainer = winner;
    if (game.isSingleHandPlaying && winner != game.singleHandPlayingPlayer) {
        // No side can reach this bid, so the contract that stood as made at 0 now counts as lost.
        // The lead stays where it was, as HasSingleHandLost can end the round.
        game.bidValue = kBeyondAllPoints;
        game.singleHandGainer = winner;
    } else {
        game.nextPlayer = game.firstPlayingPlayer = winner;
    }
    engine::Invariant([&] { return game.TakeCensus() == census; }, kCardKept);
    engine::Invariant([&] { return game.PointsUnaccounted() == unaccounted; },
                      "the sides' points do not add up to those of the tricks they took");
}

void CompleteTrick(Game& game) {
    if (++game.trickRoundCount < Game::TRICK_ROUND_PER_ROUND) {
        // Skipped after the last trick, so IsTrickFull goes on answering true until a new trick is
        // started.
        game.trickCompleteCount = game.trumpValue = 0;
    }
}

bool IsRoundPlayedOut(const Game& game) {
    return game.trickRoundCount >= Game::TRICK_ROUND_PER_ROUND || game.HasSingleHandLost();
}

}  // namespace com::ravik::cardgames::sendavo::steps
