/*
 * Derives a card's fields from its raw value, and gives the card as text or as archive fields.
 * `SetFace` picks points and sort value by rank, then `SetValues` adds the suit and sub-sort
 * value.
 */
#include "calling/rules/card.h"

#include "engine/storage/archive.h"

namespace com::ravik::cardgames::calling {
namespace {

int SubSortValueOf(int rank) {
    switch (rank) {
        case Two: return 10;
        case Three: return 15;
        case Ace: return 20;
        default: return 0;
    }
}

}  // namespace

void Card::SetValues(int rValue, int pValue, int sValue) {
    rawValue = rValue;
    pointValue = pValue;
    sortValue = sValue;
    // Derived here and not passed in, so they follow the raw value whatever sort value the caller
    // gives.
    subSortValue = SubSortValueOf(RankOf(rValue));
    type = SuitOf(rValue);
}

void Card::SetFace(int raw) {
    SetValues(raw, RankOf(raw) >= Ten ? kHonourPoints : kSmallCardPoints, RankOf(raw));
}

CardPtr Card::Clone() const {
    // `Copy` is virtual, so a game's own kind of card can be cloned as that kind.
    CardPtr clone = Copy();
    clone->imageValue = 0;
    return clone;
}

void Card::Initialize() {
    rawValue = kBlankRawValue;
    pointValue = kSmallCardPoints;
    sortValue = 0;
}

std::string Card::ToString() const {
    // The string ends with the king at index 11, so the ace, 12, takes the fallback.
    const char rank = sortValue >= Two && sortValue <= King ? "23456789TJQk"[sortValue] : 'A';
    const char suit = type >= DIAMOND && type <= SPADE ? "DCHS"[type] : 'C';
    return {rank, ' ', suit};
}

void Card::Describe(engine::Archive& archive) {
    archive.Field("isUsed", isUsed);
    archive.Field("isPlayable", isPlayable);
    archive.Field("rawValue", rawValue);
    archive.Field("type", type);
    archive.Field("pointValue", pointValue);
    archive.Field("sortValue", sortValue);
    archive.Field("subSortValue", subSortValue);
    archive.Field("groupValue", groupValue);
    archive.Field("imageValue", imageValue);
}

}  // namespace com::ravik::cardgames::calling
