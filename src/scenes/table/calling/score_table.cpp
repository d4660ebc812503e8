/*
 * Builds the score pop-up: a row of seat names, a scrolling list of rounds, and a row of totals.
 * MakeRow gives all three kinds of row the same columns, so that the figures line up. The rounds
 * start empty, and the view receives AddRoundRow as its way to make a row in the container. Two
 * small widgets follow the contents at layout: one colours losses, the other sizes and moves the
 * scroll thumb.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/popups.h"
#include "scenes/kit/shapes.h"
#include "scenes/kit/shown_while.h"
#include "scenes/table/calling/pieces.h"
#include "ui/ui_animator.h"

namespace scenes {
namespace {

using com::ravik::cardgames::views::RowView;
using com::ravik::cardgames::views::ScoreView;
using engine::FontWeight;
using engine::ScrollRect;

constexpr Vec2 kPanelSize{960, 752};
constexpr Vec2 kRowSize{860, 68};
constexpr float kRowsHeight = 5 * kRowSize.y;
// With a height of 340 around this middle, the rows reach from -178 to -518, which leaves them
// just above the rule at -530. Changing the number of rows in view means moving this and what
// stands below.
constexpr float kRowsMiddle = -348;
constexpr float kHeadColumn = -360;
constexpr float kFirstColumn = -196;
constexpr float kColumnStep = 178;
constexpr TextStyle kHeadStyle{.size = 38, .color = theme::kQuiet};

/// Writes the losses of its row in red.
class RedWhenNegative : public engine::Widget {
public:
    RedWhenNegative(RowView& row, Color usual) : row_(row), usual_(usual) {}

private:
    void Layout() override {
        // Column 0 is the head, which keeps its own colour.
        for (int column = 1; column < row_->ColumnCount(); ++column) {
            engine::Text& value = *row_->txtColumns[column];
            // A loss is known by the first character of the text, so whoever writes the row has to
            // use a plain hyphen as the minus sign. The usual colour is set again each time, or a
            // cell once red would stay red after its value changed.
            value.color = value.text.starts_with('-') ? theme::kLightRed : usual_;
        }
    }

    engine::Handle<RowView> row_;
    Color usual_;
};

/// Makes its image show which part of a long table is in view.
class ScrollThumb : public engine::Widget {
public:
    explicit ScrollThumb(ScrollRect& view) : view_(view) {}

private:
    float ShareInView() const {
        // The part of the content that fits, at most 1: content 680 high in the view of 340 gives
        // 0.5. The inner max keeps an empty table, whose content has no height, from dividing by
        // zero.
        return std::min(1.0F, kRowsHeight / std::max(1.0F, view_->content->Size().y));
    }
    void Layout() override {
        // The anchors are shares of the track. With half the content in view, position 1 puts the
        // thumb from 0.5 to 1, and position 0 from 0 to 0.5, so it stays within the track at both
        // ends.
        Object().anchorMin.y = view_->VerticalPosition() * (1 - ShareInView());
        Object().anchorMax.y = Object().anchorMin.y + ShareInView();
    }
    void AffectLook(engine::WidgetState& state) const override {
        // The thumb vanishes when there is nothing to scroll. The exact comparison works because
        // std::min returns 1.0F itself in that case.
        if (ShareInView() == 1) state.alpha = 0;
    }

    engine::Handle<ScrollRect> view_;
};

Placement FromTop(float y, Vec2 size = Vec2{0}) {
    return Placement::At(anchor::kTop, {0, y}, size);
}

// The head goes in first and the seats follow in the order of kSlots, an order that readers of
// txtColumns depend on. Slot 0 stands at x = -196 and slot 2 at -196 + 2 * 178 = 160. Each value
// starts as its seat's name, which suits the row of seats; in the others it stands until a figure
// is written over it.
RowView& MakeRow(GameObject& object, std::string head, const TextStyle& style) {
    auto& row = object.AddComponent<RowView>();
    row.txtColumns.emplace_back(
        AddLabel(object, "Head", Centered({kHeadColumn, 0}), std::move(head), kHeadStyle));
    for (const Slot slot : kSlots) {
        const float x = kFirstColumn + kColumnStep * static_cast<float>(slot);
        row.txtColumns.emplace_back(
            AddLabel(object, "Value", Centered({x, 0}), kSeatNames[slot], style));
    }
    object.AddComponent<RedWhenNegative>(row, style.color);
    return row;
}

GameObject& AddRoundRow(GameObject& rows) {
    // The children are counted before the new row joins them, so the first row sees 0 and is
    // striped, the second is clear, and so on.
    const Color ground = rows.ChildCount() % 2 == 0 ? theme::kStripe : engine::kClear;
    GameObject& row = AddPanel(rows, "Round", Centered({0, 0}, kRowSize), ground, 14).Object();
    MakeRow(row, {}, {.size = 42});
    return row;
}

void AddRoundRows(GameObject& frame, ScoreView& view) {
    auto& scroll = frame.AddChild("Rounds", FromTop(kRowsMiddle, {kRowSize.x, kRowsHeight}))
                       .AddComponent<ScrollRect>();
    scroll.content = scroll.Object().AddChild("Rows", Centered({0, 0}, {kRowSize.x, 0}));
    scroll.content->AddComponent<engine::VerticalLayout>();
    view.scrollRect = scroll;
    view.trRowContainer = scroll.content;
    view.goRowTemplate = AddRoundRow;

    // The message hangs on the container's real number of children, so there is no separate flag
    // to keep in step when rows are added or cleared.
    const auto isEmpty = [rows = scroll.content] { return rows->ChildCount() == 0; };
    AddLabel(AddShownWhile(frame, "No rounds", isEmpty), "Words", FromTop(kRowsMiddle),
             "No round has been scored yet.", kCaptionStyle);

    GameObject& track = frame.AddChild(
        "Scroll bar", Placement::At(anchor::kTopRight, {-26, kRowsMiddle}, {10, kRowsHeight}));
    AddPanel(track, "Thumb", Placement::Fill(), theme::kQuiet.WithAlpha(0.6F), 5)
        .Object()
        .AddComponent<ScrollThumb>(scroll);
}

}  // namespace

ScoreView& AddScoreTable(const Table& table) {
    // It keeps clear of the game-over toast, and of the seats' labels, which explain the last row.
    GameObject& room = AddRoomAbove(table.userSeat, "Score room", -26, kPanelSize.y);
    GameObject& frame = AddPopupFrame(room, "Score table", Centered({0, 0}, kPanelSize));
    auto& view = frame.AddComponent<ScoreView>();
    view.animator = AddPopupAnimator(frame);
    view.txtTitle = AddLabel(frame, "Title", FromTop(-64), "Score", kTitleStyle);
    view.rvColumnHead = MakeRow(frame.AddChild("Seats", FromTop(-142)), {}, kHeadStyle);
    AddRoundRows(frame, view);
    AddImage(frame, "Rule", FromTop(-530, {kRowSize.x, 3}), {}, theme::kEdge);
    view.rvFinalScore = MakeRow(frame.AddChild("Totals", FromTop(-578)), "Total",
                                {.size = 48, .color = theme::kGold, .weight = FontWeight::Bold});
    view.txtGameLength = AddLabel(frame, "Game length", Placement::At(anchor::kTop, {-296, -674}),
                                  {}, kCaptionStyle);
    view.btnClose = AddTextButton(frame, "Close score", FromTop(-674, {260, theme::kTapSize}),
                                  "Close", ButtonStyle::Primary);
    return view;
}

}  // namespace scenes
