/*
 * Builds a score table out of bare text columns and compares whole rows as one string. Rows for
 * rounds live in a container of their own, while the final scores have a separate row that stays
 * when the others are removed. Every column starts as "?", so a column nobody wrote to can be told
 * from a zero.
 */
#include "views/score_view.h"

#include <gmock/gmock.h>

#include "fakes/rig.h"

namespace com::ravik::cardgames::views {
namespace {

using engine::GameObject;
using testing::ElementsAre;

GameObject& AddRow(GameObject& parent) {
    GameObject& object = parent.AddChild("Row");
    auto& row = object.AddComponent<RowView>();
    for (int column = 0; column < 5; ++column) {
        row.txtColumns.emplace_back(object.AddChild("Column").AddComponent<engine::Text>("?"));
    }
    return object;
}

std::string Read(const RowView& row) {
    std::string line;
    for (const auto& column : row.txtColumns) line += (line.empty() ? "" : " ") + column->text;
    return line;
}

class ScoreTable : public testing::Test {
protected:
    ScoreTable() {
        table.goRowTemplate = AddRow;
        table.trRowContainer = object.AddChild("Rows");
        // Hung beside the container, not in it, so that ChildCount counts rounds only.
        table.rvFinalScore = AddRow(object).GetComponent<RowView>();
        table.scrollRect = object.AddChild("Scroll").AddComponent<engine::ScrollRect>();
    }

    fakes::Rig rig;
    GameObject& object = rig.GetRuntime().SceneRoot().AddChild("Scores");
    ScoreView& table = object.AddComponent<ScoreView>();
};

TEST_F(ScoreTable, WritesValuesWithTwoDigitsAndRepeatsTheLast) {
    // All cases write to the same row, so the empty one has to come first, while the columns still
    // read "?". Of five values the fifth, 99, is dropped: column 0 is left alone and four remain.
    const std::pair<std::vector<float>, const char*> cases[] = {
        {{}, "? ? ? ? ?"},
        {{4}, "? 04 04 04 04"},
        {{1, 2}, "? 01 02 02 02"},
        {{3.1F, 12.25F, -5, 0, 99}, "? 03.1 12.25 -05 00"},
    };
    for (const auto& [values, expected] : cases) {
        table.SetFinalScores(values);
        EXPECT_EQ(Read(table.FinalScoreView()), expected);
    }
}

TEST_F(ScoreTable, GainsARowEachRoundOpensOnTheNewestAndEmptiesForANewGame) {
    table.AddScores(3, {1, 2, 3, 4});
    // The flag affects rows added from now on: row 0 keeps its "03".
    table.isPrintRound = true;
    table.AddScores(4, {5});
    table.SetFinalScores({6, 7, 8, 9});
    // GetRow gives null for a row that is missing, so the test stops here before it would
    // dereference one.
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(Read(*table.GetRow(0)), "03 01 02 03 04");
    EXPECT_EQ(Read(*table.GetRow(1)), "4/4 05 05 05 05");
    table.Show();
    EXPECT_EQ(table.scrollRect->VerticalPosition(), 0);

    table.RemoveRow(0);
    EXPECT_EQ(Read(*table.GetRow(0)), "4/4 05 05 05 05");
    EXPECT_EQ(table.trRowContainer->ChildCount(), 1);

    table.ResetBeforeNewRound();
    EXPECT_EQ(table.RowCount(), 0);
    EXPECT_EQ(table.trRowContainer->ChildCount(), 0);
    EXPECT_EQ(Read(table.FinalScoreView()), "? 00 00 00 00");
}

TEST_F(ScoreTable, ARowOrColumnThatIsNotThereIsOnlyLogged) {
    EXPECT_EQ(table.GetRow(0), nullptr);
    // Columns run from 0 to 4, so 5 is the first index past the end.
    table.FinalScoreView().SetValue(5, "x");
    EXPECT_THAT(rig.log.errors,
                ElementsAre("Row index out of bound", "Column index out of bound: 5"));
}

}  // namespace
}  // namespace com::ravik::cardgames::views
