/*
 * Writes texts into the columns of one score row, logging an error for a column that does not
 * exist.
 */
#include "views/row_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "ui/number_pattern.h"

namespace com::ravik::cardgames::views {

void RowView::SetValue(int column, const std::string& value) {
    if (column < 0 || column >= ColumnCount()) {
        return engine::LogError(fmt::format("Column index out of bound: {}", column));
    }
    txtColumns[column]->text = value;
}

void RowView::SetValues(const std::vector<float>& values) {
    // Without this, the index below would be taken from a size of zero.
    if (values.empty()) return;
    for (int column = 1; column < ColumnCount(); ++column) {
        // With the values {4, 7}, column 3 gives min(3, 2) - 1 = 1 and shows 7 again.
        const float value = values[std::min<std::size_t>(column, values.size()) - 1];
        SetValue(column, ui::FormatWithPattern(value, format));
    }
}

}  // namespace com::ravik::cardgames::views
