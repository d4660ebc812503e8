#pragma once

#include <string_view>

#include "engine/storage/archive.h"

namespace engine {

/// Objects become nameless classes. Throws `FormatError`.
graph::Graph ParseJson(std::string_view text);

/// Sets the fields of `record` that a JSON object names. Text that is no JSON object, or a value of
/// the wrong type, throws `FormatError`, possibly with some fields already set.
template <Described T>
void ReadJsonInto(std::string_view text, T& record, Fit fit = Fit::Loose) {
    Archive::FromGraph(ParseJson(text), fit, record);
}

template <Described T>
T FromJson(std::string_view text) {
    T record{};
    ReadJsonInto(text, record);
    return record;
}

}  // namespace engine
