/*
 * Turns cards and raw values into number lists and log text. Both `ToLogString` forms share
 * `JoinNames` and differ only in the naming function they hand it.
 */
#include "calling/rules/card_util.h"

#include <fmt/core.h>

namespace com::ravik::cardgames::calling {
namespace {

template <class List, class Name>
std::string JoinNames(const List& cards, Name name) {
    std::string text;
    // The separator goes in only once there is text, so an empty list gives an empty string.
    for (const auto& card : cards) text += (text.empty() ? "" : ", ") + name(card);
    return text;
}

}  // namespace

std::vector<int> CardUtil::ToValueArray(const CardList& cards) {
    std::vector<int> values;
    values.reserve(cards.size());
    for (const CardPtr& card : cards) values.push_back(card->rawValue);
    return values;
}

std::string CardUtil::GetCardRankOneString(int value) {
    const int rank = RankOf(value);
    // Rank 7 gives "9", as 7 + 2; rank 8, the ten, gives index 0, "T".
    return rank < Ten ? std::to_string(rank + 2) : std::string{"TJQKA"[rank - Ten]};
}

std::string CardUtil::GetCardSuitString(int value) {
    // Indexed by suit number, so the names must stay in the order of the suits.
    constexpr std::array kNames{"diamonds", "clubs", "hearts", "spades", "none"};
    return kNames[SuitOf(value)];
}

std::string CardUtil::ToLogString(const CardList& cards) {
    return JoinNames(cards, [](const CardPtr& card) { return card->ToString(); });
}

std::string CardUtil::ToLogString(const std::vector<int>& cards) {
    return JoinNames(
        cards, [](int card) { return GetCardRankOneString(card) + " " + GetCardSuitString(card); });
}

std::string CardUtil::StringValue(int raw) {
    // Both are written as numbers, so the ten of hearts reads "8 of 2".
    return fmt::format("{} of {}", RankOf(raw), GetCardSuit(raw));
}

}  // namespace com::ravik::cardgames::calling
