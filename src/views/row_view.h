#pragma once

#include <string>
#include <vector>

#include "engine/widgets/text.h"

namespace com::ravik::cardgames::views {

/// A row of the score table. Column 0 is its head, and the others hold values.
class RowView : public engine::Component {
public:
    int ColumnCount() const { return static_cast<int>(txtColumns.size()); }
    void SetHead(const std::string& head) { txtColumns.at(0)->text = head; }
    void SetValue(int column, const std::string& value);
    /// Columns beyond the values repeat the last one.
    void SetValues(const std::vector<float>& values);

    std::vector<engine::Handle<engine::Text>> txtColumns;
    /// See `ui::FormatWithPattern`.
    std::string format = "00.##";
};

}  // namespace com::ravik::cardgames::views
