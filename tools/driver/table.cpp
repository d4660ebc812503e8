/*
 * Reads the open game's record by way of the table view and its controller, and finds the point on
 * the screen at which a card can be tapped. FindView keeps the view it found, and View and Record
 * throw unless IsOpen holds, so the readers built on them need no checks of their own. Where the
 * records differ in shape, SendavoRecord is tried first, and a null from it leads to
 * CallingRecord.
 */
#include "driver/table.h"

#include <fmt/core.h>

#include <bitset>
#include <span>
#include <stdexcept>

namespace driver {
namespace {

using cardgames::views::TableView;
using engine::Vec2;

// Takes containers whose elements act as pointers to cards, and keeps their order.
template <class Cards>
std::vector<int> RawValues(const Cards& cards) {
    std::vector<int> values;
    values.reserve(cards.size());
    for (const auto& card : cards) values.push_back(card->rawValue);
    return values;
}

template <class Record, class Deck>
void RequireEveryCardOnce(const Record& record, const Deck& deck) {
    // One bit for each raw value, so values must stay below 64; `test` throws std::out_of_range
    // beyond that.
    std::bitset<64> seen;
    const auto count = [&](const auto& cards) {
        for (const auto& card : cards) {
            if (seen.test(card->rawValue)) {
                throw std::runtime_error(fmt::format("card {} is doubled", card->rawValue));
            }
            seen.set(card->rawValue);
        }
    };
    // Deck, middle and hands share one `seen`, so a card that is both in a hand and in the middle
    // is caught at its second place.
    count(deck.GetAllCards());
    count(record.middleCards);
    for (const auto& hand : record.playerCards) count(hand);
    // Raw values run from 1 to the deck's Size, which must therefore count the full pack and not
    // just the cards still in it.
    for (int value = 1; value <= deck.Size(); ++value) {
        if (!seen[value]) throw std::runtime_error(fmt::format("card {} is lost", value));
    }
}

}  // namespace

TableView* Table::FindView() const {
    // The search is repeated for as long as no view is held, so a Table may be made before its
    // table opens.
    if (!view_) view_ = app_.GetRuntime().FindObjectOfType<TableView>();
    return view_.Get();
}

bool Table::IsOpen() const {
    const TableView* view = FindView();
    // Each test guards the next: no view means no controller to ask, and a controller may not have
    // its data yet.
    return view && view->gameController && view->gameController->GetGameData();
}

TableView& Table::View() const {
    if (!IsOpen()) throw std::runtime_error("no table is open");
    // IsOpen has just filled `view_` through FindView, so it can be dereferenced.
    return *view_;
}

const cardgames::core::IGameData& Table::Record() const {
    return *View().gameController->GetGameData();
}

const cardgames::sendavo::GameDataOffline* Table::SendavoRecord() const {
    // Null for another game's record, which callers use as the test for which game is open.
    return dynamic_cast<const cardgames::sendavo::GameDataOffline*>(&Record());
}

const cardgames::calling::GameData* Table::CallingRecord() const {
    return dynamic_cast<const cardgames::calling::GameData*>(&Record());
}

bool Table::IsRoundScored() const {
    if (const auto* sendavo = SendavoRecord()) return sendavo->isRoundScored;
    // Other records are judged by their state alone, and these three count as scored.
    return State() == GameState::GS_RESULT_SHOWING ||
           State() == GameState::GS_WAITING_FOR_NEW_ROUND || State() == GameState::GS_GAME_OVER;
}

std::vector<int> Table::Hand(int seat) const {
    std::vector<int> values;
    for (const auto& card : Record().ReadHand(seat)) values.push_back(card.rawValue);
    return values;
}

std::vector<int> Table::PlayableCards() const {
    std::vector<int> values;
    for (const auto& card : Record().ReadHand(Record().GetUserSeat())) {
        // The flag is read from the record as it stands, so the list is empty if no card in the
        // user's hand is marked.
        if (card.isPlayable) values.push_back(card.rawValue);
    }
    return values;
}

std::vector<int> Table::Trick() const {
    if (const auto* sendavo = SendavoRecord()) return RawValues(sendavo->middleCards);
    // Relies on a record that is not Sendavo's being a calling one; a null would be dereferenced.
    return RawValues(CallingRecord()->middleCards);
}

std::vector<int> Table::AwardedTrick() const {
    const auto lastOf = [](const auto& deck, int count) {
        // The awarded cards are the last in the deck: with four seats, its last four, in deck
        // order. The deck must hold at least `count` cards, as `last` requires.
        return RawValues(std::span(deck.GetAllCards()).last(count));
    };
    if (const auto* sendavo = SendavoRecord())
        return lastOf(*sendavo->deck, sendavo->CardsPerTrick());
    return lastOf(CallingRecord()->GetDeck(), Record().GetSeatCount());
}

void Table::RequireWholePack() const {
    if (const auto* sendavo = SendavoRecord())
        return RequireEveryCardOnce(*sendavo, *sendavo->deck);
    RequireEveryCardOnce(*CallingRecord(), CallingRecord()->GetDeck());
}

Vec2 Table::CardPoint(int rawValue) const {
    const CardView* card = View().userHandView->GetActiveCardViewWithImageValue(rawValue);
    if (!card) throw std::runtime_error(fmt::format("card {} is not shown in the hand", rawValue));

    // Cards overlap from the left, so the corner with the index always shows.
    constexpr Vec2 kIndexCorner{-0.35F, 0.25F};
    // Applied from right to left: the card's own space to the world, then the world to the screen.
    // It is worked out anew on each call, so a moving card gives its present place.
    const engine::Affine toScreen =
        app_.GetRuntime().MainCamera().WorldToScreen() * card->Object().LocalToWorld();
    // The offset is a share of the collider's size: a box of 100 by 140 gives (-35, 35) in the
    // card's own space.
    return toScreen(card->boxCollider->size * kIndexCorner);
}

}  // namespace driver
