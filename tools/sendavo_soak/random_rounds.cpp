/*
 * Plays random rounds of Sendavo and checks each computer card against a second statement of the
 * rules. GoToNextDecision ends the open turn, starts a round when needed and plays random cards
 * for the user, until a computer card is due. Play then copies the position into a Turn, lets
 * Decide play the card and asks the Turn whether it was allowed. Random choices come from one
 * shared source, so adding, dropping or reordering a draw changes all that follows for a seed.
 */
#include "sendavo_soak/random_rounds.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "sendavo/steps/offers.h"
#include "sendavo/steps/tricks.h"

namespace sendavo_soak {
namespace {

namespace sendavo = replay::sendavo;
namespace steps = sendavo::steps;
using sendavo::Card;
using sendavo::CardPtr;
using Game = sendavo::GameDataOffline;

/// A hand this rich may take a single hand to its last tricks.
constexpr int kPointsToGoAlone = 15;

/// The rules of play once more, so that the computer is not judged by the code that guides it.
class Turn {
public:
    // Must be made before the card is played. It clones the hand and remembers whether the trump
    // was hidden, since the record goes on changing.
    explicit Turn(const Game& game)
        : hand_(game.CloneParticipantCardsInSeat(game.nextPlayer)),
          ledSuit_(game.middleCards.empty() ? Card::SUIT_NONE : game.middleCards.front()->type),
          trump_(game.trumpType),
          topRuff_(game.trumpValue),
          wasHidden_(!game.isTrumpShowed) {}

    // `isTrumpShown` is the state after the card. If the trump was hidden before, the player has
    // asked for it in this turn, which is allowed only to one who cannot follow suit; such a
    // player must then play a trump if the hand has one.
    bool Allows(int rawValue, bool isTrumpShown) const {
        const Card& card = *hand_.at(sendavo::IndexOfCard(hand_, rawValue));
        const bool hasAsked = wasHidden_ && isTrumpShown;
        if (card.is7thCard) return hasAsked && !CanFollow();
        if (ledSuit_ == Card::SUIT_NONE) return !hasAsked;
        if (CanFollow()) return card.type == ledSuit_ && !hasAsked;
        if (hasAsked) return card.type == trump_ || sendavo::CountOfSuit(hand_, trump_) == 0;
        const auto isUnderruff = [this](const CardPtr& held) { return IsUnderruff(*held); };
        // With a topRuff_ of 12, a trump of rawValue 10 is an underruff and one of 14 is not. The
        // 10 is allowed only if every card held is a trump below 12.
        return !IsUnderruff(card) || std::all_of(hand_.begin(), hand_.end(), isUnderruff);
    }

private:
    // The seventh card does not count as a card of its suit here.
    bool CanFollow() const {
        return std::any_of(hand_.begin(), hand_.end(), [this](const CardPtr& held) {
            return held->type == ledSuit_ && !held->is7thCard;
        });
    }
    bool IsUnderruff(const Card& card) const {
        return card.type == trump_ && card.rawValue < topRuff_;
    }

    sendavo::Cards hand_;
    int ledSuit_, trump_, topRuff_;
    bool wasHidden_;
};

}  // namespace

Tally RandomRounds::Play(long rounds) {
    // The test follows GoToNextDecision, because that is where a finished round is counted. By
    // then the next round has been started.
    for (GoToNextDecision(); tally_.rounds < rounds; GoToNextDecision()) {
        const Game& game = table_->Record();
        const Turn turn{game};
        const int card = Decide();
        // `game` refers to the live record, so this reads the trump's state after the card, while
        // `turn` keeps the one before.
        if (!turn.Allows(card, game.isTrumpShowed)) {
            throw std::runtime_error(fmt::format("round {}: seat {} may not play {}",
                                                 tally_.rounds + 1, game.nextPlayer,
                                                 Card{card}.ToString()));
        }
    }
    return tally_;
}

void RandomRounds::GoToNextDecision() {
    for (;;) {
        // The turn is ended only on the next pass, so Play can look at the record while the card
        // still lies in its trick.
        if (isTurnOpen_) FinishTurn();
        if (!isInRound_) StartRound();
        isTurnOpen_ = true;
        if (!isUserRandom_ || !table_->Record().IsUserTurn()) return;
        PlayAnyCard();
    }
}

int RandomRounds::Decide() {
    constexpr std::uint64_t kMixer = 1'000'003;
    const int card = table_->PlayComputerCard();
    ++tally_.decisions;
    // Depends on the order of the cards: from 0, cards 5 and 7 give 5000022, but 7 and 5 give
    // 7000026. Overflow wraps, as the type is unsigned.
    tally_.digest = tally_.digest * kMixer + card;
    return card;
}

void RandomRounds::StartRound() {
    if (!table_ || table_->Record().IsGameOver()) {
        // Drawn in a statement of its own, because the order in which two draws among the
        // arguments of one call are made is unspecified.
        const int wins = random_.Range(0, 6);
        table_.emplace(random_, wins, random_.Range(0, 6));
    }
    // A deal that DealSecondSet turns down is dealt again and not counted as a round.
    do {
        table_->DealFirstSet();
        table_->SettleContract(nullptr);
    } while (!table_->DealSecondSet());

    const Game& game = table_->Record();
    const bool isRich = sendavo::PointsOf(game.playerCards[game.userSeatNo]) >= kPointsToGoAlone;
    // The one-in-ten chance is drawn only if a single hand is offered and the hand is not rich.
    const bool goesAlone = steps::IsSingleHandOffered(game) && (isRich || OneIn(10));
    tally_.singleHands += goesAlone ? 1 : 0;
    // In about half the rounds the computer plays the user's seat too, and those cards are checked
    // like the others.
    isUserRandom_ = OneIn(2);
    isInRound_ = true;
    table_->StartTricks(goesAlone);
}

void RandomRounds::PlayAnyCard() {
    const Game& game = table_->Record();
    // Asking comes first, so that the isPlayable flags below are read as they stand afterwards.
    if (steps::MayUserAskForTrump(game) && OneIn(2)) table_->AskForTrump();
    std::vector<int> playable;
    for (const CardPtr& card : game.playerCards[game.userSeatNo]) {
        if (card->isPlayable) playable.push_back(card->rawValue);
    }
    table_->PlayCard(playable.at(random_.Range(0, static_cast<int>(playable.size()))));
}

void RandomRounds::FinishTurn() {
    table_->FinishTurn();
    if (!steps::IsRoundPlayedOut(table_->Record())) return;
    // Comes before the next StartRound, which asks the record whether the game is over.
    table_->FinishRound();
    isInRound_ = false;
    ++tally_.rounds;
}

}  // namespace sendavo_soak
