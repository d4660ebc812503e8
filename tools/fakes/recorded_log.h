/*
 * Listens to the engine's log and keeps the messages in the order they came, with the errors in a
 * second list as well.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace fakes {

/// Keeps what is logged while it lives.
class RecordedLog {
public:
    bool Has(std::string_view line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    // Declared after the lists it fills, so it is made after them and destroyed before them.
    engine::LogListener listener_{[this](engine::LogType type, std::string_view message) {
        lines.emplace_back(message);
        if (type == engine::LogType::Error) errors.emplace_back(message);
    }};
};

}  // namespace fakes
