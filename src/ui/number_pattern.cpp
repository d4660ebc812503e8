/*
 * Splits the pattern into whole part, fraction and suffix, scales and rounds the number to an
 * integer count of its smallest decimal, and inserts the point into the printed digits.
 */
#include "ui/number_pattern.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace com::ravik::ui {

std::string FormatWithPattern(long double value, std::string_view pattern) {
    const std::string_view number = pattern.substr(0, pattern.find_first_not_of("0#,."));
    const std::string_view whole = number.substr(0, number.find('.'));
    const std::string_view fraction = number.substr(whole.size());
    const auto count = [](std::string_view part, char symbol) {
        return static_cast<std::size_t>(std::count(part.begin(), part.end(), symbol));
    };
    const std::size_t leastDecimals = count(fraction, '0');
    const std::size_t decimals = leastDecimals + count(fraction, '#');

    // With "0,,.00M", 1234567 becomes 1234567 * 100 / 1000000 = 123.4567, rounds to 123 and ends
    // as "1.23M".
    const long double units = std::round(std::abs(value) * std::pow(10.0L, decimals) /
                                         std::pow(1000.0L, count(whole, ',')));
    // The zero padding keeps a digit for each decimal: 0.05 after "0.00" prints as "005" and
    // becomes "0.05".
    std::string text = fmt::format("{:0{}.0f}", units, count(whole, '0') + decimals);
    const std::size_t point = text.size() - decimals;
    while (text.size() > point + leastDecimals && text.back() == '0') text.pop_back();
    if (text.size() > point) text.insert(point, ".");
    if (value < 0 && units > 0) text.insert(0, "-");
    return text.append(pattern.substr(number.size()));
}

}  // namespace com::ravik::ui
