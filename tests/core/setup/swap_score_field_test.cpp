// The score-field swap: the grid of the active class, moving field columns, and OK
// applying the new order to the field titles and every score record of the class.

#include "setup/swap_score_field.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/setup/competitor_fixture.h"

namespace quenchel {
namespace {

using Kind = ScriptedDialogs::Kind;
using Shown = ScriptedDialogs::Shown;

// Class 1 "Open" has the fields Shoe, Fit and Finish; class 2 is left alone.
class SwapScoreFieldTest : public testing::CompetitorFixture {
 protected:
  // In field records, cell 1 is the field count and cells 2 to 4 are the titles. Class 2 gets the
  // same fields and its own score so the tests can check that it stays untouched.
  SwapScoreFieldTest() {
    competition.ClassList.AddSorted(MakeRecord({"1", "Open", "3"}));
    competition.ClassList.AddSorted(MakeRecord({"2", "Novice", "3"}));
    competition.FieldList.AddSorted(MakeRecord({"1", "3", "Shoe", "Fit", "Finish"}));
    competition.FieldList.AddSorted(MakeRecord({"2", "3", "Shoe", "Fit", "Finish"}));
    AddScore("500", "1", {"1", "2", "3"}, "6");
    AddScore("501", "1", {"4.5", "dnf", ""}, "4.5");
    AddScore("500", "2", {"7", "8", "9"}, "24");
    competition.state.ActiveClass = 1;
    // refills counts how many times the swap tells the rest of the program that score fields
    // changed.
    services.scoreFieldsChanged = [this] { ++refills; };
  }
  // Field values go from cell 2 upward, the total goes in cell 18, and "Entered" goes in cell 19.
  void AddScore(std::string_view competitor, std::string_view classNo, std::vector<std::string_view> values,
                std::string_view total) {
    DSNode score = MakeRecord({competitor, classNo});
    for (std::size_t i = 0; i < values.size(); ++i) score.SetCell(2 + static_cast<int>(i), values[i]);
    score.SetCell(18, total);
    score.SetCell(19, "Entered");
    competition.ScoreList.AddSorted(score);
  }
  // The default range, cells 2 to 4, reads the three field cells of both field records and score
  // records.
  std::vector<std::string> Cells(const DSNode& record, int first = 2, int count = 3) const {
    std::vector<std::string> cells;
    for (int i = 0; i < count; ++i) cells.push_back(record.CellString(first + i));
    return cells;
  }
  const DSNode& Score(std::string_view competitor, std::string_view classNo) const {
    return *competition.ScoreList.FindKey2(competitor, classNo);
  }

  int refills = 0;
};

// Two key columns come before one column per field. Values are shown formatted: "1" as "   1.0"
// and "dnf" as "DNF", while an empty cell stays empty.
TEST_F(SwapScoreFieldTest, GridShowsTheActiveClassScoresUnderTheFieldTitles) {
  TSwapScoreField form(services);
  form.FormActivate();
  EXPECT_EQ(form.ClassName(), "Open");
  const Grid& grid = form.ScoreGrid();
  ASSERT_EQ(grid.ColCount(), 5);
  ASSERT_EQ(grid.RowCount(), 3);
  const std::vector<std::vector<std::string>> expected{{"Comp. No.", "Class", "Shoe", "Fit", "Finish"},
                                                       {"500", "1", "   1.0", "   2.0", "   3.0"},
                                                       {"501", "1", "   4.5", "DNF", ""}};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 5; ++column)
      EXPECT_EQ(grid.Cell(column, row), expected[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)])
          << column << "," << row;
}

// Moving grid column 4 to column 2 makes Order read {3, 1, 2}, the 1-based field numbers in their
// new places. OK then reorders the stored raw text: 501's {"4.5", "dnf", ""} becomes {"", "4.5",
// "dnf"}, keeping "dnf" in lower case. The total in cell 18, the field count and all of class 2
// are left as they were.
TEST_F(SwapScoreFieldTest, OkAppliesTheNewOrderToTitlesAndEveryScoreOfTheClass) {
  TSwapScoreField form(services);
  form.FormActivate();
  ASSERT_TRUE(form.MoveColumn(4, 2));  // Finish dragged to the front
  EXPECT_EQ(form.Order(), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(form.ScoreGrid().Cell(2, 0), "Finish");
  EXPECT_EQ(form.ScoreGrid().Cell(3, 1), "   1.0");

  platform.dialogs.Answer(true);
  EXPECT_EQ(form.OKClick(), ModalResult::OK);
  EXPECT_EQ(platform.dialogs.Messages(),
            (std::vector<Shown>{{Kind::Question, "Caution", "Are you sure you want to swap score fields?"}}));
  EXPECT_EQ(Cells(*competition.FieldList.FindKey("1")), (std::vector<std::string>{"Finish", "Shoe", "Fit"}));
  EXPECT_EQ(competition.FieldList.FindKey("1")->Cell(1), "3");
  EXPECT_EQ(Cells(Score("500", "1")), (std::vector<std::string>{"3", "1", "2"}));
  EXPECT_EQ(Cells(Score("501", "1")), (std::vector<std::string>{"", "4.5", "dnf"}));
  EXPECT_EQ(Score("500", "1").Cell(18), "6");
  EXPECT_EQ(Cells(Score("500", "2")), (std::vector<std::string>{"7", "8", "9"}));
  EXPECT_EQ(Cells(*competition.FieldList.FindKey("2")), (std::vector<std::string>{"Shoe", "Fit", "Finish"}));
  EXPECT_TRUE(competition.state.UnsavedData);
  EXPECT_EQ(refills, 1);
}

// Answering No leaves the form open (ModalResult::None), and Cancel then closes it without
// applying the move.
TEST_F(SwapScoreFieldTest, NoAndCancelChangeNothing) {
  TSwapScoreField form(services);
  form.FormActivate();
  form.MoveColumn(2, 3);
  platform.dialogs.Answer(false);
  EXPECT_EQ(form.OKClick(), ModalResult::None);
  EXPECT_EQ(form.CancelClick(), ModalResult::Cancel);
  EXPECT_EQ(Cells(*competition.FieldList.FindKey("1")), (std::vector<std::string>{"Shoe", "Fit", "Finish"}));
  EXPECT_EQ(Cells(Score("500", "1")), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_FALSE(competition.state.UnsavedData);
  EXPECT_EQ(refills, 0);
}

// A move is refused when it starts in a key column (0), lands in one (1), stays in place (3 to 3),
// goes past the last field (5) or starts below 0. Tracing the accepted moves: {1,2,3} becomes
// {2,1,3} after 2 to 3, and taking column 2 (field 2) to column 4 then gives {1,3,2}.
TEST_F(SwapScoreFieldTest, OnlyFieldColumnsMove) {
  TSwapScoreField form(services);
  form.FormActivate();
  for (const auto& [from, to] : std::vector<std::pair<int, int>>{{0, 2}, {2, 1}, {3, 3}, {4, 5}, {-1, 2}})
    EXPECT_FALSE(form.MoveColumn(from, to)) << from << "->" << to;
  EXPECT_EQ(form.Order(), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(form.MoveColumn(2, 3));  // one place right, as Ctrl+Right does
  EXPECT_TRUE(form.MoveColumn(2, 4));
  EXPECT_EQ(form.Order(), (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(form.ScoreGrid().Cell(0, 0), "Comp. No.");
}

// ApplyScoreFieldOrder returns false, and changes nothing, for these orders: too short, too long,
// a repeated field, a 0 (fields are numbered from 1), or a field number past the class's three.
TEST_F(SwapScoreFieldTest, AnOrderThatIsNoPermutationOfTheFieldsChangesNothing) {
  for (const std::vector<int>& order :
       std::vector<std::vector<int>>{{1, 2}, {1, 2, 3, 4}, {1, 1, 2}, {0, 1, 2}, {2, 3, 4}}) {
    EXPECT_FALSE(ApplyScoreFieldOrder(competition, 1, order)) << order.size();
  }
  EXPECT_EQ(Cells(Score("500", "1")), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_FALSE(competition.state.UnsavedData);
}

}  // namespace
}  // namespace quenchel
