#include "sendavo/steps/tricks.h"

#include <algorithm>
#include <utility>

namespace com::ravik::cardgames::sendavo::steps {

using Game = GameDataOffline;

bool IsTrickFull(const Game& game) { return game.trickCompleteCount >= game.CardsPerTrick(); }

void AdvanceTurn(Game& game) {
    game.nextPlayer = game.SeatPlayingAfter(game.nextPlayer);
    ++game.trickCompleteCount;
}

void ChooseComputerCard(Game& game, engine::Random& random) {
    const int seat = game.nextPlayer;
    Player& player = game.PlayerAt(seat);
    const Card& card = *game.playerCards[seat].at(player.Play(game, seat, random));
    player.playedSerial = game.trickCompleteCount + 1;
    game.RecordCard(seat, card);
    player.UpdateAfterPlayingCard(game, card, seat);
}

CardPtr PutChosenCardOnTable(Game& game) {
    const int seat = game.nextPlayer;
    CardPtr card = game.GetParticipantCardWitRawValue(game.GetPlayedRawValue(seat), seat);
    if (card) game.middleCards.push_back(card);
    return card;
}

void BeginUserTurn(Game& game) {
    const Cards& hand = game.playerCards[game.userSeatNo];
    // A resumed turn may be one in which the user has asked for the trump already.
    if (game.isUserTrumpShowedNow) return game.checkUserCardValidityAfterShowTrump(hand);
    game.trumpWasShowed = game.isTrumpShowed;
    game.checkPlayerCardValidity(hand);
    if (hand.size() == 1) hand.front()->isPlayable = true;
}

bool MayUserAskForTrump(const Game& game) {
    return game.IsUserTurn() && game.trickCompleteCount > 0 && game.isTrumpEnable &&
           !game.isTrumpShowed && !game.isSingleHandPlaying;
}

void AskForTrump(Game& game) {
    game.isTrumpShowed = game.isUserTrumpShowedNow = true;
    game.checkUserCardValidityAfterShowTrump(game.playerCards[game.userSeatNo]);
}

CardPtr PlayUserCard(Game& game, int cardIndex) {
    const int seat = game.nextPlayer;
    CardPtr card = game.GetParticipantCardAt(cardIndex, seat);
    if (!card) return nullptr;
    Player& player = game.PlayerAt(seat);
    game.SetPlayedRawValue(seat, card->rawValue);
    player.UpdatePlayData(game, *card, seat);
    player.playedSerial = game.trickCompleteCount + 1;
    game.RecordCard(seat, *card);
    if (game.GetPlayedActiveValue(seat) > kRuffBonus) {
        game.trumpValue = std::max(game.trumpValue, card->rawValue);
    }
    player.UpdateAfterPlayingCard(game, *card, seat);
    game.middleCards.push_back(card);
    return card;
}

bool AnnouncePair(Game& game, bool hasUserAsked) {
    game.pairHolder = hasUserAsked ? game.CheckPair() : game.FindPairHolder();
    if (game.pairHolder == kNoSeat) return false;
    Player& holder = game.PlayerAt(game.pairHolder);
    holder.hasTrump = true;
    holder.ResetSideOff(game.trumpType);
    return true;
}

void CompareTrick(Game& game) {
    game.updateSomeValueBeforeCompare();
    const int winner = game.getCurrentLeaderPlayer();
    (Game::IsLeftRight(winner) ? game.leftRightPoint : game.topDownPoint) +=
        game.getNoOfPointOnBoard();
    for (const CardPtr& card : game.middleCards) game.playedCard[card->rawValue] = 1;
    game.deck->Add(std::exchange(game.middleCards, {}));

    game.gainer = game.currentLeadGainer = winner;
    if (game.isSingleHandPlaying && winner != game.singleHandPlayingPlayer) {
        game.bidValue = kBeyondAllPoints;
        game.singleHandGainer = winner;
    } else {
        game.nextPlayer = game.firstPlayingPlayer = winner;
    }
}

void CompleteTrick(Game& game) {
    if (++game.trickRoundCount < Game::TRICK_ROUND_PER_ROUND) {
        game.trickCompleteCount = game.trumpValue = 0;
    }
}

bool IsRoundPlayedOut(const Game& game) {
    return game.trickRoundCount >= Game::TRICK_ROUND_PER_ROUND || game.HasSingleHandLost();
}

}  // namespace com::ravik::cardgames::sendavo::steps
