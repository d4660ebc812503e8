/*
 * Judges a round from the points taken so far, moves the game score and words the result. Declarer
 * picks the seat that the contract check, the score and the message all start from.
 */
#include "sendavo/steps/scoring.h"

#include <fmt/core.h>

#include <algorithm>

namespace com::ravik::cardgames::sendavo::steps {
namespace {

using Game = GameDataOffline;

bool IsContractMade(const Game& game) {
    return game.getCurrentGainPoint(Declarer(game)) >= game.bidValue;
}

}  // namespace

int Declarer(const Game& game) {
    return game.isSingleHandPlaying ? game.singleHandPlayingPlayer : game.biddedPlayerNo;
}

bool IsRoundDecided(const Game& game) {
    const auto isEmpty = [](const Cards& hand) { return hand.empty(); };
    // One lost trick can still turn a single hand, and an empty hand leaves no later trick to
    // skip.
    if (game.isSingleHandPlaying ||
        std::any_of(game.playerCards.begin(), game.playerCards.end(), isEmpty)) {
        return false;
    }
    const int defender = game.GetNextSeat(game.biddedPlayerNo);
    const int defendersPoints = game.getCurrentGainPoint(defender);
    if (game.isTrumpShowed) {
        return IsContractMade(game) || defendersPoints >= game.getTargetPoint(defender);
    }
    // A pair may yet lower the bid.
    const int lowestBid = std::max(game.bidValue - kPairWorth, Game::BID_MIN);
    // While the trump is hidden, even a bid already reached does not decide the round. The
    // defenders must have enough against the lowest bid a pair could leave; a lower bid raises the
    // number they need.
    return defendersPoints >= kBeyondAllPoints - lowestBid;
}

void ScoreRound(Game& game) {
    if (game.isRoundScored) return;
    game.isRoundScored = true;
    const int declarer = Declarer(game);
    const bool isMade = IsContractMade(game);
    // Only the declarer's score moves: at a factor of 2, a score of 3 becomes 5 when made and 1
    // when lost.
    game.SetFinalScore(declarer, game.ScoreOf(declarer) + (isMade ? 1 : -1) * game.scoreFactor);
    // For a lost single hand, CompareTrick has already entered the trick's winner here.
    if (isMade && game.isSingleHandPlaying) game.singleHandGainer = declarer;
}

std::string RoundMessage(const Game& game) {
    // The message speaks of the declaring side, so a successful defence by the user reads "They
    // Lost The Round".
    const bool isOurs = Game::IsLeftRight(Declarer(game)) == Game::IsLeftRight(game.userSeatNo);
    return fmt::format("{} {} {}", isOurs ? "You" : "They", IsContractMade(game) ? "Won" : "Lost",
                       game.isSingleHandPlaying ? "Single Hand" : "The Round");
}

void PassTheDeal(Game& game) { game.dealer = game.GetNextSeat(game.dealer); }

void OfferSkip(Game& game, bool isOffered) { game.isSkipOffered = isOffered; }

void GiveDealTo(Game& game, int winner) { game.dealer = winner; }

}  // namespace com::ravik::cardgames::sendavo::steps
