/*
 * Treats the children of one container as the rows, so counts and indices are read from the scene
 * and not stored.
 */
#pragma once

#include "engine/scene/game_object.h"

/// Rows made from one template.
class DynamicListView : public engine::Component {
public:
    int RowCount() const { return tfListItemContainer->ChildCount(); }
    engine::GameObject& GetRow(int index) const { return tfListItemContainer->Child(index); }
    engine::GameObject& AddRow() { return tfListItemContainer->Instantiate(goListItemTemplate); }
    engine::GameObject& InsertRowAt(int index);
    // The row is gone at once, and the rows after it move up by one index.
    void RemoveRow(int index) { GetRow(index).DestroyImmediate(); }
    void RemoveAllRow();

    engine::Prefab goListItemTemplate;
    engine::Handle<engine::GameObject> tfListItemContainer;
};
