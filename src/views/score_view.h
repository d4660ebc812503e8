#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/selectable.h"
#include "ui/base_popup_view.h"
#include "views/row_view.h"

namespace com::ravik::cardgames::views {

/// The score table of the 13-card games: a row for each round, and the totals.
class ScoreView : public ui::BasePopupView {
public:
    static constexpr std::string_view ZER0 = "00";

    /// Opens on the newest row.
    void Show();
    void Hide() { CloseImmediate(); }
    void AddScores(int round, const std::vector<float>& scores);
    void SetFinalScores(const std::vector<float>& scores) { rvFinalScore->SetValues(scores); }
    /// Empties the whole table.
    void ResetBeforeNewRound();
    void SetTitle(const std::string& title) { txtTitle->text = title; }
    void SetGameLength(int len);
    RowView& ColumnHeadView() const { return *rvColumnHead; }
    RowView& FinalScoreView() const { return *rvFinalScore; }

    RowView& AddRow();
    /// Null, with an error logged, for a row that is not there.
    RowView* GetRow(int row) const;
    void RemoveRow(int row);
    int RowCount() const { return static_cast<int>(rvScoreRows.size()); }
    void OnCompleteHide() { Object().SetActive(false); }

    /// Its object has a `RowView`.
    engine::Prefab goRowTemplate;
    engine::Handle<engine::Text> txtTitle;
    engine::Handle<engine::Text> txtGameLength;
    engine::Handle<RowView> rvColumnHead;
    engine::Handle<RowView> rvFinalScore;
    /// It holds the round rows and nothing else.
    engine::Handle<engine::GameObject> trRowContainer;
    /// Optional: the view that scrolls the round rows.
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::Button> btnClose;
    float showTime = 0.5F;
    float hideTime = 0.25F;
    /// Heads the rows by `format2` rather than `format1`.
    bool isPrintRound = false;
    /// A letter, and the least number of digits.
    std::string format1 = "D2";
    std::string format2 = "{0}/{0}";

private:
    std::string RowHead(int round) const;

    std::vector<engine::Handle<RowView>> rvScoreRows;
};

}  // namespace com::ravik::cardgames::views
