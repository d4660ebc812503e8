#pragma once

#include <array>

namespace com::ravik::cardgames::sendavo {

/// Four fields of a record, one for each seat or suit, reached by number. Outside 0 to 3 a read
/// gives the fallback and a write does nothing.
template <typename Record, typename Value>
struct FieldRow {
    Value Get(const Record& record, int index, Value fallback = {}) const {
        return Covers(index) ? record.*fields[index] : fallback;
    }
    void Set(Record& record, int index, Value value) const {
        if (Covers(index)) record.*fields[index] = value;
    }
    void Fill(Record& record, Value value) const {
        for (const auto field : fields) record.*field = value;
    }
    static bool Covers(int index) { return index >= 0 && index < 4; }

    std::array<Value Record::*, 4> fields;
};

}  // namespace com::ravik::cardgames::sendavo
