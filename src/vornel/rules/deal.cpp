/*
 * Deals a round by picking the shortest suit a hand may have and a way to shuffle, and leaves the
 * checking of the deal to DealUntilValid.
 */
#include "vornel/rules/deal.h"

#include "calling/rules/dealing.h"
#include "engine/base/log.h"
#include "vornel/rules/card_shuffler.h"

namespace com::ravik::cardgames::vornel {

void Deal(calling::GameData& game, engine::Random& random) {
    game.gameDataState = cardgames::core::GameState::GS_CARD_DISTRIBUTING;
    if (calling::ReplaceIncompleteDeck(game)) engine::LogDebug("Deck Deck Size missmatch");

    const auto mostOfTheTime = [&random] { return random.Range(0, 100) > 20; };
    const utils::CardShuffler shuffler(random);
    // Drawn once, so it holds for the whole deal, while the way to shuffle is drawn anew at each
    // call of the lambda.
    const int minSuit = mostOfTheTime() ? 2 : 1;
    calling::DealUntilValid(game, minSuit, [&](calling::CardList& cards) {
        if (mostOfTheTime()) {
            shuffler.ShuffleCardsPacketed(cards);
        } else {
            shuffler.ShuffleCardsFY(cards, random.Range(1, 3));
            shuffler.Cut(cards);
        }
    });
}

}  // namespace com::ravik::cardgames::vornel
