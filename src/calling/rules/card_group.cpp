/*
 * Ranks two melds by value, then by the sort values of their second and third cards, and names a
 * meld's fields for the archive.
 */
#include "calling/rules/card_group.h"

#include <stdexcept>

#include "engine/storage/archive.h"

namespace com::ravik::cardgames::calling {
namespace {

int SortValueOf(const CardPtr& card) {
    if (!card) throw std::invalid_argument("the group lacks a card to compare");
    return card->sortValue;
}

// Cards matter only on a tie: value 5 beats 4 with no cards set. The third card is read only when
// the second ones tie too.
bool IsHigher(const CardGroup& a, const CardGroup& b) {
    if (a.value != b.value) return a.value > b.value;
    if (SortValueOf(a.card2) != SortValueOf(b.card2)) {
        return SortValueOf(a.card2) > SortValueOf(b.card2);
    }
    return SortValueOf(a.card3) > SortValueOf(b.card3);
}

}  // namespace

int CardGroup::CardGroupComparator::Compare(const CardGroup& a, const CardGroup& b) const {
    return IsHigher(a, b) ? -1 : 1;
}

void CardGroup::Describe(engine::Archive& archive) {
    archive.Field("type", type);
    archive.Field("value", value);
    archive.Field("card1", card1);
    archive.Field("card2", card2);
    archive.Field("card3", card3);
    archive.Field("card4", card4);
}

}  // namespace com::ravik::cardgames::calling
