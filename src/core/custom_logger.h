#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace com::ravik::cardgames {

/// Tagged log lines, and lists on one line.
class CustomLogger {
public:
    static void Log(std::string_view message);
    static void Log(std::string_view tag, std::string_view message);

    /// Tags the message with the name of the object's class.
    template <class T>
    static void Log(const T& o, std::string_view message) requires(
        !std::is_convertible_v<T, std::string_view>) {
        Log(ShortName(typeid(o)), message);
    }

    static std::string GetLogIntArray(std::span<const int> intArray);

    template <class T>
    static std::string GetCardListLog(const std::vector<std::shared_ptr<T>>& cards) {
        std::string text;
        for (const auto& card : cards) text += card->ToString() + "; ";
        return TrimEnd(text);
    }

private:
    static std::string ShortName(const std::type_info& type);
    static std::string TrimEnd(const std::string& text);
};

}  // namespace com::ravik::cardgames
