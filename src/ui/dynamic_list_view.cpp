/*
 * Inserts rows by sibling index and clears the list.
 */
#include "ui/dynamic_list_view.h"

engine::GameObject& DynamicListView::InsertRowAt(int index) {
    engine::GameObject& row = AddRow();
    row.SetSiblingIndex(index);
    return row;
}

void DynamicListView::RemoveAllRow() {
    // Goes from the last row down, so that no removal shifts an index still to come.
    for (int index = RowCount() - 1; index >= 0; --index) RemoveRow(index);
}
