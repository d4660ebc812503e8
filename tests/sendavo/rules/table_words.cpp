/*
 * Turns short card words into cards and back, and builds from them a table in the middle of a
 * round. The two letter strings drive both directions: a letter's position is the number handed to
 * RawValueOf, and Names picks the letter at the number a card reports, so their order must match
 * the numbering of ranks and suits. TableWith prepares the table first; PlayUpToUser then plays
 * the earlier seats' cards on it.
 */
#include "sendavo/rules/table_words.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "fakes/memory_files.h"
#include "sendavo/steps/dealing.h"
#include "sendavo/steps/tricks.h"

namespace com::ravik::cardgames::sendavo {
namespace {

constexpr std::string_view kRanks = "78QKTA9J";
constexpr std::string_view kSuits = "DCHS";

}  // namespace

int ValueOf(std::string_view name) {
    return RawValueOf(static_cast<int>(kSuits.find(name.at(1))),
                      static_cast<int>(kRanks.find(name.at(0))));
}

Cards CardsNamed(std::string_view names) {
    Cards cards;
    std::istringstream words{std::string(names)};
    for (std::string word; words >> word;) {
        cards.push_back(std::make_shared<Card>(ValueOf(word)));
        // ValueOf reads the first two characters, so "7C?" has the value of "7C" and the mark
        // merely sets the flag.
        cards.back()->is7thCard = word.ends_with('?');
    }
    return cards;
}

std::string Names(const Cards& cards) {
    std::string names;
    for (const CardPtr& card : cards) {
        if (!names.empty()) names += ' ';
        names += {kRanks.at(card->GetRank()), kSuits.at(card->type)};
    }
    return names;
}

std::string PlayableNames(const Cards& hand) {
    Cards playable;
    std::copy_if(hand.begin(), hand.end(), std::back_inserter(playable),
                 [](const CardPtr& card) { return card->isPlayable; });
    return Names(playable);
}

std::shared_ptr<GameDataOffline> TableWith(const Hands& hands, int trump, int bidder, int bid) {
    fakes::MemoryFiles files;
    auto game = steps::SetUpTable(files);
    game->ResetValueForNewGame();
    game->dealer = 3;
    steps::StartRound(*game);
    // Set after StartRound, so that the caller's contract and hands replace what the start of the
    // round left there.
    game->trumpType = trump;
    game->biddedPlayerNo = bidder;
    game->bidValue = bid;
    for (int seat = 0; seat < game->seatCount; ++seat) {
        game->playerCards[seat] = CardsNamed(hands.at(seat));
        for (const CardPtr& card : game->playerCards[seat]) {
            if (!card->is7thCard) continue;
            game->card7thTrump = game->PlayerAt(seat).card7thTrump = card;
            game->is7thCardTrump = game->PlayerAt(seat).is7thCardTrumpSelected = true;
        }
    }
    return game;
}

void PlayUpToUser(GameDataOffline& game, std::string_view trick) {
    const Cards cards = CardsNamed(trick);
    // Three cards start at seat 1, (4 - 3) % 4; with no cards the remainder turns 4 into seat 0,
    // the user.
    game.firstPlayingPlayer = game.nextPlayer = static_cast<int>(4 - cards.size()) % 4;
    for (const CardPtr& card : cards) {
        Cards& hand = game.playerCards[game.nextPlayer];
        // Goes to the front so that index 0 in the next call picks this card.
        hand.insert(hand.begin(), card);
        steps::PlayUserCard(game, 0);
        steps::AdvanceTurn(game);
    }
}

}  // namespace com::ravik::cardgames::sendavo
