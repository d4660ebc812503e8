/*
 * Turns a run of integers into one line of text.
 */
#pragma once

#include <span>
#include <string>

namespace com::ravik::util {

struct Utils {
    /// Such as "[ 1, 2, 3 ]".
    static std::string ToString(std::span<const int> numbers) {
        std::string text;
        for (const int number : numbers) {
            // The text is empty only at the first number, so an empty span gives "[ ]".
            text += (text.empty() ? " " : ", ") + std::to_string(number);
        }
        return "[" + text + " ]";
    }
};

}  // namespace com::ravik::util
