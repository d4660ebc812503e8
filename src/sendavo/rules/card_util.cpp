/*
 * Turns raw card values into text and answers simple questions about lists of cards. The text
 * functions work out rank and suit from the number through GetCardRank and GetCardSuit, while the
 * counting functions read the fields of the cards themselves. Each card pointer is followed
 * unchecked, so a list must not hold a null one.
 */
#include "sendavo/rules/card_util.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace com::ravik::cardgames::sendavo {
namespace {

// `toText` has to return a std::string, as the separator in front of it is a plain literal. An
// empty list gives an empty text.
template <typename Item, typename ToText>
std::string Joined(const std::vector<Item>& items, ToText toText) {
    std::string text;
    for (const Item& item : items) text += (text.empty() ? "" : ", ") + toText(item);
    return text;
}

}  // namespace

std::string CardUtil::GetCardRankString(int value) {
    static constexpr std::array kRankTexts = {"7", "8", "Q", "K", "10", "A", "9", "j"};
    // Value 8 gives rank 7, the jack. Value 0 gives -1, because the remainder keeps the sign in
    // C++, and ends as the asterisk.
    const int rank = GetCardRank(value);
    return rank >= 0 ? kRankTexts[rank] : "*";
}

std::string CardUtil::ToLogString(const Cards& cards) {
    return Joined(cards, [](const CardPtr& card) { return card->ToString(); });
}

std::string CardUtil::GetCardSuitString(int value, bool isLong) {
    static constexpr std::array kSuitTexts = {"diamonds", "clubs", "hearts", "spades"};
    const int suit = GetCardSuit(value);
    // Has to come before the table is read, since SUIT_NONE is no valid index. Value 9 passes and
    // gives "clubs", or "c" when short.
    if (suit == Card::SUIT_NONE) return isLong ? "none" : "*";
    const std::string text = kSuitTexts[suit];
    return isLong ? text : text.substr(0, 1);
}

std::string CardUtil::ToCardString(int card) {
    // Value 9 reads "7clubs" and value 0 reads "*none".
    return GetCardRankString(card) + GetCardSuitString(card, true);
}

std::string CardUtil::ToLogString(const std::vector<int>& values) {
    return Joined(values, ToCardString);
}

std::string CardUtil::StringValue(int raw) {
    // Gives bare numbers, not names: value 9 becomes "0 of 1".
    return fmt::format("{} of {}", GetCardRank(raw), GetCardSuit(raw));
}

std::vector<int> CardUtil::ToValueArray(const Cards& cards) {
    std::vector<int> values;
    values.reserve(cards.size());
    for (const CardPtr& card : cards) values.push_back(card->rawValue);
    return values;
}

int CountOfSuit(const Cards& cards, int suit) {
    return std::count_if(cards.begin(), cards.end(),
                         [suit](const CardPtr& card) { return card->type == suit; });
}

int CountOfRank(const Cards& cards, Rank rank) {
    return std::count_if(cards.begin(), cards.end(),
                         [rank](const CardPtr& card) { return card->GetRank() == rank; });
}

int PointsOf(const Cards& cards) {
    int points = 0;
    for (const CardPtr& card : cards) points += card->pointValue;
    return points;
}

int PointsOfSuit(const Cards& cards, int suit) {
    int points = 0;
    for (const CardPtr& card : cards) points += card->type == suit ? card->pointValue : 0;
    return points;
}

int HighestOfSuit(const Cards& cards, int suit) {
    // Raw values start at 1, so 0 cannot be mistaken for a card.
    int highest = 0;
    for (const CardPtr& card : cards) {
        if (card->type == suit) highest = std::max(highest, card->rawValue);
    }
    return highest;
}

int IndexOfCard(const Cards& cards, int rawValue) {
    const auto found = std::find_if(cards.begin(), cards.end(), [rawValue](const CardPtr& card) {
        return card->rawValue == rawValue;
    });
    return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

void SortHand(Cards& cards) {
    std::sort(cards.begin(), cards.end(), [](const CardPtr& a, const CardPtr& b) {
        // std::sort needs a strict "comes before", so only a negative answer counts as true.
        return Card::CardComparatorColorDsc{}.Compare(*a, *b) < 0;
    });
}

}  // namespace com::ravik::cardgames::sendavo
