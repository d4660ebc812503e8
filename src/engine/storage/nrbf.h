#pragma once

#include <string>
#include <string_view>

#include "engine/storage/object_graph.h"

/// The part of the MS-NRBF format that saved files use. Objects and arrays stand one after another
/// at the top level, joined by references, so neither direction needs recursion.
namespace engine::nrbf {

enum class Record : std::uint8_t {
    Header = 0,
    ObjectOfKnownClass = 1,
    ObjectWithClass = 5,
    String = 6,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ShortNullRun = 13,
    LongNullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

/// Each string of the graph must have exactly one reference to it.
std::string Encode(const graph::Graph& graph);

/// Safe on any bytes: gives a graph in proportion to them, or throws `FormatError`.
graph::Graph Decode(std::string_view bytes);

}  // namespace engine::nrbf
