/*
 * Sets up the table and takes a round from the gathered pack to two dealt sets. ShuffleDeck
 * collects the cards, the two deal steps hand them out around the naming of the trump, and
 * CheckTrumpValidity then judges the finished hands. Cards move between deck, hands and table, and
 * DealSet checks by a census that none is lost or doubled.
 */
#include "sendavo/steps/dealing.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/seat_names.h"
#include "engine/base/invariant.h"
#include "engine/base/log.h"

namespace com::ravik::cardgames::sendavo::steps {
namespace {

using Game = GameDataOffline;

// A seat gets its whole packet before the next one is served. New cards go to the back of the
// hand, which DealSecondSet counts on.
void DealSet(Game& game) {
    const auto census = engine::CountBefore([&game] { return game.TakeCensus(); });
    int seat = game.firstPlayingPlayer;
    for (int turn = 0; turn < game.seatCount; ++turn, seat = game.GetNextSeat(seat)) {
        for (int dealt = 0; dealt < kCardsPerSet; ++dealt) {
            game.playerCards[seat].push_back(game.deck->DealLastCard());
        }
    }
    engine::Invariant([&] { return game.TakeCensus() == census; },
                      "a card is lost or lies in two places");
}

int FaultOfDeal(const Game& game) {
    const int bidder = game.biddedPlayerNo;
    const auto trumpsOf = [&](int seat) { return game.GetNoOfTrumpCard(game.playerCards[seat]); };
    // These checks need the trump suit that DealSecondSet takes from the seventh card, so the
    // second set must be dealt first.
    if (game.PlayerAt(bidder).is7thCardTrumpSelected) {
        if (!game.HasTrumpPoint(game.playerCards[bidder])) return Game::NO_7TH_CARD_POINT;
        if (trumpsOf(bidder) == 1) return Game::ONLY_ONE_7TH_CARD;
    }
    // The bidder's neighbours are the opponents. The partner's trumps do not count, so a deal can
    // fail even if the partner holds some.
    const int againstBidder =
        trumpsOf(game.GetNextSeat(bidder)) + trumpsOf(game.GetPreviousSeat(bidder));
    return againstBidder == 0 ? Game::OPPONENT_NO_TRUMP_CARD : Game::NONE;
}

}  // namespace

std::shared_ptr<Game> SetUpTable(engine::Files& files, int seatCount) {
    auto game = std::make_shared<Game>(seatCount);
    game->Init(files);
    game->gameLength = kWinningScore;
    game->SetUserSeatNumber(0);
    game->SetBet(0);
    for (int seat = 0; seat < seatCount; ++seat) {
        Player& player = game->PlayerAt(seat);
        player.SetDisplayName(cardgames::core::kSeatNames.at(seat));
        if (seat == game->userSeatNo) continue;
        player.SetStatus(Player::STATUS_BOT);
        // With the user at seat 0, seats 1 to 3 get images 4 to 6.
        player.SetDisplayImage(seat + 3);
    }
    return game;
}

void SetGameLevel(Game& game, int wins, int losses) {
    // Two wins and four losses are still hard, as 4 * 0.5 <= 2; with five losses they are medium.
    // One win and four losses are easy, as 3 < 4, but with three losses medium, as is a fresh 0 to
    // 0.
    if (wins >= 2 && losses * 0.5 <= wins) {
        game.gameLevel = Game::GAME_LEVEL_HARD;
    } else if (3.0 * wins < losses && losses >= 1) {
        game.gameLevel = Game::GAME_LEVEL_EASY;
    } else {
        game.gameLevel = Game::GAME_LEVEL_MEDIUM;
    }
    // Needs the level constants to ascend from easy to hard. Then the user's partner is strong at
    // each level, the next seat from medium on, and the previous seat on hard alone.
    const auto strongFrom = [&](int seat, int level) {
        game.PlayerAt(seat).PLAYER_TYPE =
            game.gameLevel >= level ? Player::STRONG_PLAYER : Player::NORMAL_PLAYER;
    };
    strongFrom(game.GetPartnerSeat(game.userSeatNo), Game::GAME_LEVEL_EASY);
    strongFrom(game.GetNextSeat(game.userSeatNo), Game::GAME_LEVEL_MEDIUM);
    strongFrom(game.GetPreviousSeat(game.userSeatNo), Game::GAME_LEVEL_HARD);
}

void ReturnCardsToDeck(Game& game) {
    // The exchange empties the hand as its cards go to the deck, so no card lies in two places.
    for (Cards& hand : game.playerCards) game.deck->Add(std::exchange(hand, {}));
    game.deck->Add(std::exchange(game.middleCards, {}));
}

void StartRound(Game& game) {
    // Run ReturnCardsToDeck before this to keep the pack together; otherwise ShuffleDeck finds the
    // deck short and replaces it.
    game.ResetValueForNewRound();
    for (const auto& player : game.players) player->ResetValuesBeforeStartNewRound();
}

void ShuffleDeck(Game& game, utils::CardShuffler& shuffler, engine::Files& files) {
    ReturnCardsToDeck(game);
    if (game.deck->Count() != game.deck->Size()) {
        engine::LogWarning("Deck Size missmatch");
        game.deck = core::SendavoDeck::LoadOrFresh(files);
    }
    shuffler.ShuffleCardsArray(game, game.deck->GetAllCards());
    // Saved after the shuffle, so that the file holds the new order.
    game.deck->TrySave(files);
}

void DealFirstSet(Game& game) {
    DealSet(game);
    for (Cards& hand : game.playerCards) SortHand(hand);
}

void DealSecondSet(Game& game) {
    game.openOffer = Offer::None;
    DealSet(game);
    if (!game.is7thCardTrump) return;
    // Index 6 is the seventh card dealt only while the second set lies unsorted behind the first.
    // So this has to run before SortHands, and the hand must have at least seven cards.
    const CardPtr& seventh = game.playerCards[game.biddedPlayerNo].at(6);
    seventh->is7thCard = true;
    game.card7thTrump = game.PlayerAt(game.biddedPlayerNo).card7thTrump = seventh;
    game.trumpType = seventh->type;
}

void SortHands(Game& game) {
    for (Cards& hand : game.playerCards) SortHand(hand);
    Cards& usersHand = game.playerCards[game.userSeatNo];
    // Stable, so the other cards keep the order that SortHand has just given them.
    std::stable_partition(usersHand.begin(), usersHand.end(),
                          [](const CardPtr& card) { return !card->is7thCard; });
}

bool CheckTrumpValidity(Game& game) {
    // Written on success too, which clears the fault of an earlier deal.
    game.invalidDistributionType = FaultOfDeal(game);
    return game.invalidDistributionType == Game::NONE;
}

void NoteState(Game& game, cardgames::core::GameState state) { game.gameDataState = state; }

void SetGameLength(Game& game, int length) { game.gameLength = length; }

void StartGame(Game& game) {
    game.ResetValueForNewGame();
    game.ResetPot();
}

void ThrowInDeal(Game& game) { game.isPreDistributionInvalid = true; }

void DropHands(Game& game) { game.ClearPlayerCards(); }

}  // namespace com::ravik::cardgames::sendavo::steps
