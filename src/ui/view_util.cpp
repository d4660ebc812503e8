/*
 * Turns seats into view slots and back, and amounts into short or spaced text, without keeping any
 * state.
 */
#include "ui/view_util.h"

#include <cmath>
#include <stdexcept>

#include "ui/number_pattern.h"

int ViewUtil::MapParticipantSeatToView(int seat, int mySeat, int totalSeats) {
    if (mySeat <= 0) return seat;
    // At a table of 5 with `mySeat` 3, seat 1 gives -2, which wraps to slot 3; MapViewToPlayerSeat
    // takes 3 back to seat 1.
    const int view = seat - mySeat;
    return view < 0 ? view + totalSeats : view;
}

std::string ViewUtil::FormatNumber(std::int64_t chips, bool isUseDecimeal) {
    const auto value = static_cast<long double>(chips);
    const auto format = [=](std::string_view withDecimals, std::string_view without) {
        return com::ravik::ui::FormatWithPattern(value, isUseDecimeal ? withDecimals : without);
    };
    // Taken as a long double, since the lowest 64-bit integer has no positive counterpart.
    const long double size = std::abs(value);
    if (size < 1e3L) return std::to_string(chips);
    if (size < 1e6L) return format(THOUSAND_FROMATER, THOUSAND_FROMATER_NO_FRACTION);
    if (size < 1e9L) return format(MILLION_FROMATER, MILLION_FROMATER_NO_FRACTION);
    return format(BILLION_FROMATER, BILLION_FROMATER_NO_FRACTION);
}

int ViewUtil::MapViewToPlayerSeat(int view, int mySeat, int totalSeats) {
    if (mySeat <= 0) return view;
    if (totalSeats <= 0) throw std::invalid_argument("a table needs seats");
    return (view + mySeat) % totalSeats;
}

std::string ViewUtil::FormatNumberBySpace(std::int64_t chips) {
    std::string text = std::to_string(chips);
    const int firstDigit = chips < 0 ? 1 : 0;
    // Works from the end, so a new space doesn't shift the places still to come: 1234567 gets them
    // at 4, then at 1. The bound keeps a space from following the minus sign of -123456.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, " ");
    return text;
}
