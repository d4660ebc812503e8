/*
 * Keeps the score table's round rows in step with their objects. AddRow creates a row under the
 * container and stores its handle, and RemoveRow and the reset take away both. The totals live in
 * a separate row that is reset but never removed.
 */
#include "views/score_view.h"

#include <fmt/core.h>

namespace com::ravik::cardgames::views {

void ScoreView::Show() {
    if (scrollRect) scrollRect->SetVerticalPosition(0);
    Open();
}

void ScoreView::AddScores(int round, const std::vector<float>& scores) {
    RowView& row = AddRow();
    row.SetHead(RowHead(round));
    row.SetValues(scores);
}

std::string ScoreView::RowHead(int round) const {
    if (isPrintRound) return fmt::format(fmt::runtime(format2), round);
    // "D2" gives 2 digits, so round 3 reads "03" and round 123 stays whole. A lone letter means 1
    // digit.
    const int digits = format1.size() > 1 ? std::stoi(format1.substr(1)) : 1;
    return fmt::format("{:0{}}", round, digits);
}

void ScoreView::ResetBeforeNewRound() {
    rvScoreRows.clear();
    // Backwards, because destroying a child at once moves the later ones down an index.
    for (int i = trRowContainer->ChildCount() - 1; i >= 0; --i) {
        trRowContainer->Child(i).DestroyImmediate();
    }
    // Starts at 1 to keep the head in column 0.
    for (int column = 1; column < rvFinalScore->ColumnCount(); ++column) {
        rvFinalScore->SetValue(column, std::string{ZER0});
    }
}

void ScoreView::SetGameLength(int len) {
    txtGameLength->text = fmt::format("Game Length :  {0}", len);
}

RowView& ScoreView::AddRow() {
    engine::GameObject& object = trRowContainer->Instantiate(goRowTemplate);
    object.SetActive(true);
    return *rvScoreRows.emplace_back(object.GetComponent<RowView>());
}

RowView* ScoreView::GetRow(int row) const {
    if (row >= 0 && row < RowCount()) return rvScoreRows[row].Get();
    engine::LogError("Row index out of bound");
    return nullptr;
}

void ScoreView::RemoveRow(int row) {
    const RowView* removed = GetRow(row);
    if (!removed) return;
    // The object is reached through the row, so it goes before the handle is erased.
    removed->Object().DestroyImmediate();
    rvScoreRows.erase(rvScoreRows.begin() + row);
}

}  // namespace com::ravik::cardgames::views
