/*
 * Sets up a round and deals it. `Deal` marks the state, checks the deck, then hands the dealing
 * routine a callback that shuffles with the caller's random source.
 */
#include "ostrane/rules/deal.h"

#include "calling/rules/dealing.h"
#include "engine/base/log.h"

namespace com::ravik::cardgames::ostrane {

void util::CardShuffler::ShuffleCardsArray(calling::CardList& allcards, int count) const {
    calling::ShuffleByDrawing(allcards, count, random_);
}

void Deal(calling::GameData& game, engine::Random& random) {
    game.gameDataState = cardgames::core::GameState::GS_CARD_DISTRIBUTING;
    // The replacement stands left of `&&`, so it runs in every build.
    if (calling::ReplaceIncompleteDeck(game) && engine::kDebugBuild) {
        engine::LogWarning("Deck Size missmatch");
    }

    const util::CardShuffler shuffler(random);
    calling::DealUntilValid(game, kMinSuit, [&](calling::CardList& cards) {
        shuffler.ShuffleCardsArray(cards, random.Range(1, 3));
    });
}

}  // namespace com::ravik::cardgames::ostrane
