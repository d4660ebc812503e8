/*
 * Sends log lines to the engine's log and shapes their text, including short class names for tags.
 */
#include "core/custom_logger.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>

#include "engine/base/log.h"

namespace com::ravik::cardgames {

void CustomLogger::Log(std::string_view message) { engine::Log(message); }

void CustomLogger::Log(std::string_view tag, std::string_view message) {
    engine::Log(fmt::format("{} : {}", tag, message));
}

// The numbers 3 and 7 give "3; 7", and an empty list gives an empty string.
std::string CustomLogger::GetLogIntArray(std::span<const int> intArray) {
    std::string text;
    for (const int number : intArray) text += fmt::format("{}; ", number);
    return TrimEnd(text);
}

// Template arguments are cut first, as their own colons would mislead `rfind`: "a::Deck<b::Card>"
// becomes "Deck". The demangled buffer is released with `free`, and if demangling fails the raw
// name is used.
std::string CustomLogger::ShortName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string_view name = demangled ? demangled.get() : type.name();
    name = name.substr(0, name.find('<'));
    return std::string(name.substr(name.rfind(':') + 1));
}

std::string CustomLogger::TrimEnd(const std::string& text) {
    return text.substr(0, text.find_last_not_of("; ") + 1);
}

}  // namespace com::ravik::cardgames
