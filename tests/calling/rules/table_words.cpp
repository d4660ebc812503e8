/*
 * Turns written card names into a table that is ready to play. `Cards` parses the names,
 * `HandOfCards` and `OnTurn` build card objects from its numbers, and `Names` goes the other way.
 * Seat 0 holds the hand under test, and the seats just before it play the trick.
 */
#include "calling/rules/table_words.h"

namespace com::ravik::cardgames::calling {
namespace {

constexpr std::string_view kRankLetters = "23456789TJQKA";
constexpr std::string_view kSuitLetters = "DCHS";

}  // namespace

// Takes one name every three characters: two letters and a separator. A letter's position is its
// value, so "AS" gives suit 3 and rank 12.
std::vector<int> Cards(std::string_view names) {
    std::vector<int> cards;
    for (std::size_t at = 0; at < names.size(); at += 3) {
        cards.push_back(CardOf(static_cast<Suit>(kSuitLetters.find(names.at(at + 1))),
                               static_cast<int>(kRankLetters.find(names[at]))));
    }
    return cards;
}

std::string Names(const std::vector<int>& cards) {
    std::string names;
    for (const int card : cards) {
        if (!names.empty()) names += ' ';
        names += {kRankLetters.at(RankOf(card)), kSuitLetters.at(SuitOf(card))};
    }
    return names;
}

CardList HandOfCards(std::string_view names) {
    CardList hand;
    for (const int raw : Cards(names)) hand.emplace_back(std::make_shared<Card>())->SetFace(raw);
    return hand;
}

std::unique_ptr<BareGame> OnTurn(std::string_view game, std::string_view hand,
                                 std::string_view trick, std::string_view gone) {
    auto table = BareGame::Create(game);
    GameData& record = table->Record();
    record.playerCards[0] = HandOfCards(hand);
    for (const int card : Cards(gone)) record.MarkPlayed(card);
    // With 4 seats and 3 trick cards, seat 1 leads and seats 1 to 3 play, which brings the turn to
    // seat 0. An empty trick gives 4 % 4 = 0.
    record.nextPlayer = (record.seatCount - static_cast<int>(Cards(trick).size())) % 4;
    for (const int card : Cards(trick)) {
        record.playerCards[record.nextPlayer].emplace_back(std::make_shared<Card>())->SetFace(card);
        table->Play(card);
        record.PassTurn();
    }
    return table;
}

void StartRound(BareGame& game, engine::Random& random) {
    GameData& record = game.Record();
    record.BeginRound();
    game.Deal(random);
    for (int seat = 0; seat < record.seatCount; ++seat) record.Call(seat) = game.Estimate(seat);
    record.ResetValueForNewTrickRound();
}

}  // namespace com::ravik::cardgames::calling
