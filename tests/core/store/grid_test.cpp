// The grid conventions: state tags, check boxes, column fitting, the two sorts and the
// row utilities.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scripted_dialogs.h"
#include "print/surface.h"
#include "store/grid.h"
#include "store/grid_sort.h"
#include "store/grid_utils.h"

namespace quenchel {
namespace {

// Title and text of the one dialog the sorts show when a cell they compare as a number is not a
// number; tests count that exact pair with CountShown.
constexpr std::string_view kInputError = "Input Error";
constexpr std::string_view kNotValid = "Not a valid input";

// A fixed number of units per byte, so widths can be worked out by hand.
class ByteMeasure final : public TextMeasure {
 public:
  // With the default of 7 units per byte, "12" measures 14 and "abc" measures 21, which the width
  // expectations below are built from.
  explicit ByteMeasure(int unitsPerByte = 7) : units_(unitsPerByte) {}
  int TextWidth(std::string_view text) const override { return static_cast<int>(text.size()) * units_; }

 private:
  // A value of 1 makes each width equal to the byte count, which keeps the row-order example
  // readable.
  int units_;
};

using Texts = std::vector<std::string>;

// A grid with a heading row and one data row per entry of `column1`: column 0 holds the
// row numbers, column 1 the given texts, column 2 a label "r<row>" to follow each row.
Grid RowsGrid(std::initializer_list<std::string_view> column1) {
  // The constructor takes the column count first and the row count second, so this grid has 3
  // columns and one row more than there are texts.
  Grid grid(3, static_cast<int>(column1.size()) + 1);
  grid.SetCell(0, 0, "No");
  grid.SetCell(1, 0, "Value");
  grid.SetCell(2, 0, "Label");
  // Data rows start at 1 because row 0 holds the headings; column 0 gets the same number, so
  // keeping or moving column 0 shows in the results.
  int row = 0;
  for (std::string_view text : column1) {
    ++row;
    grid.SetCell(0, row, std::to_string(row));
    grid.SetCell(1, row, text);
    grid.SetCell(2, row, "r" + std::to_string(row));
  }
  return grid;
}

// Starts at row 1, so expectations list only data rows and the heading never appears in them.
Texts Column(const Grid& grid, int column) {
  Texts texts;
  for (int r = 1; r < grid.RowCount(); ++r) texts.emplace_back(grid.Cell(column, r));
  return texts;
}

// Widths come back as strings so a mismatch prints the whole row of widths at once.
Texts Widths(const Grid& grid) {
  Texts widths;
  for (int c = 0; c < grid.ColCount(); ++c) widths.push_back(std::to_string(grid.ColWidth(c)));
  return widths;
}

// --- state tags -------------------------------------------------------------------------

TEST(GridState, SortStateLivesInTheFirstTwoHeadingTags) {
  // The descending flag goes to Tag(0,0) as 1 or 0 and the sort column to Tag(1,0); writing the
  // state again overwrites both.
  Grid grid(5, 3);
  SetSortState(grid, 4, true);
  EXPECT_EQ(grid.Tag(0, 0), 1u);
  EXPECT_EQ(grid.Tag(1, 0), 4u);
  EXPECT_EQ(SortColumn(grid), 4);
  EXPECT_TRUE(SortDescending(grid));
  SetSortState(grid, 2, false);
  EXPECT_EQ(grid.Tag(0, 0), 0u);
  EXPECT_EQ(SortColumn(grid), 2);
  EXPECT_FALSE(SortDescending(grid));
}

// The sort arrow flag is the heading tag of column 3 and starts at 0 on a new grid.
TEST(GridState, SortArrowTagIsOneOrZero) {
  Grid grid(5, 3);
  EXPECT_FALSE(SortArrowShown(grid));
  ShowSortArrow(grid, true);
  EXPECT_EQ(grid.Tag(3, 0), 1u);
  EXPECT_TRUE(SortArrowShown(grid));
  ShowSortArrow(grid, false);
  EXPECT_EQ(grid.Tag(3, 0), 0u);
}

// The marked row lives in Tag(2,0) and is accepted only from 1 up to RowCount inclusive, so with
// RowCount 5 row 5 is taken although the last index is 4. Any call outside that range is ignored,
// whether it marks or unmarks.
TEST(GridState, MarkRowOnlyForRowsFromOneToTheRowCount) {
  Grid grid(4, 5);
  MarkRow(grid, 3, true);
  EXPECT_EQ(MarkedRow(grid), 3);
  EXPECT_EQ(grid.Tag(2, 0), 3u);
  MarkRow(grid, 0, true);  // row 0: nothing
  EXPECT_EQ(MarkedRow(grid), 3);
  MarkRow(grid, 6, true);  // beyond the row count: nothing
  EXPECT_EQ(MarkedRow(grid), 3);
  MarkRow(grid, -1, false);
  EXPECT_EQ(MarkedRow(grid), 3);
  MarkRow(grid, 5, true);  // the row count itself is still accepted
  EXPECT_EQ(MarkedRow(grid), 5);
  MarkRow(grid, 2, false);  // unmarking sets 0, whichever valid row is given
  EXPECT_EQ(MarkedRow(grid), 0);
  MarkRow(grid, 9, false);
  MarkRow(grid, 1, true);
  MarkRow(grid, 9, false);  // out of range: not even unmarking
  EXPECT_EQ(MarkedRow(grid), 1);
}

// A check box tag has two 16-bit halves: the low half says the cell has a box, the high half says
// it is checked, so a checked box reads 0x00010001.
TEST(GridState, CheckBoxTagHalves) {
  Grid grid(4, 4);
  SetCellCheckBox(grid, 2, 1, true, false);
  EXPECT_EQ(grid.Tag(2, 1), 0x00000001u);
  EXPECT_TRUE(CellHasCheckBox(grid, 2, 1));
  EXPECT_FALSE(CellChecked(grid, 2, 1));

  SetCellChecked(grid, 2, 1, true);
  EXPECT_EQ(grid.Tag(2, 1), 0x00010001u);
  EXPECT_TRUE(CellChecked(grid, 2, 1));
  SetCellChecked(grid, 2, 1, false);
  EXPECT_EQ(grid.Tag(2, 1), 0x00000001u);

  SetCellCheckBox(grid, 3, 2, true, true);
  EXPECT_EQ(grid.Tag(3, 2), 0x00010001u);
  SetCellCheckBox(grid, 3, 2, false, false);
  EXPECT_EQ(grid.Tag(3, 2), 0u);
  EXPECT_FALSE(CellHasCheckBox(grid, 3, 2));

  // Any non-zero bits of a half count, as tags may come from elsewhere.
  grid.SetTag(1, 3, 0x00200000u);
  // Only the high half is set here, so the cell reads as checked while having no box.
  EXPECT_FALSE(CellHasCheckBox(grid, 1, 3));
  EXPECT_TRUE(CellChecked(grid, 1, 3));
  grid.SetTag(1, 3, 0x00008000u);
  EXPECT_TRUE(CellHasCheckBox(grid, 1, 3));
  // SetCellChecked keeps the low half as it is.
  SetCellChecked(grid, 1, 3, true);
  // Setting checked writes 1 into the high half and leaves 0x8000 in the low half, giving
  // 0x00018000.
  EXPECT_EQ(grid.Tag(1, 3), 0x00018000u);
}

// The heading row carries the grid state in its tags, so check box calls on row 0 must be ignored
// or they would overwrite the sort, arrow and mark values set just above.
TEST(GridState, HeadingRowAndColumnZeroNeverShowCheckBoxes) {
  Grid grid(5, 4);
  SetSortState(grid, 3, true);
  ShowSortArrow(grid, true);
  MarkRow(grid, 2, true);
  for (int c = 0; c < 4; ++c) {
    EXPECT_FALSE(CellHasCheckBox(grid, c, 0)) << c;
    SetCellCheckBox(grid, c, 0, true, true);
    SetCellChecked(grid, c, 0, false);
  }
  // The grid state survived: the heading tags were not written.
  EXPECT_EQ(SortColumn(grid), 3);
  EXPECT_TRUE(SortDescending(grid));
  EXPECT_TRUE(SortArrowShown(grid));
  EXPECT_EQ(MarkedRow(grid), 2);

  // Column 0 ignores check box writes as well, and even a tag set by hand does not make it report
  // a box or a check.
  SetCellCheckBox(grid, 0, 2, true, true);
  EXPECT_EQ(grid.Tag(0, 2), 0u);
  grid.SetTag(0, 2, 0x00010001u);
  EXPECT_FALSE(CellHasCheckBox(grid, 0, 2));
  EXPECT_FALSE(CellChecked(grid, 0, 2));
}

// --- fitting widths -----------------------------------------------------------------------

TEST(FitColumnWidths, TextsPlusPaddingAndEmptyColumns) {
  // Column 0 gets 10 units more than the other columns on top of the usual 5 padding; the heading
  // row is measured like the data rows, as "abc" in row 0 sets column 2.
  Grid grid(3, 3);
  grid.SetCell(0, 1, "1");
  grid.SetCell(0, 2, "12");
  grid.SetCell(2, 0, "abc");
  grid.SetCell(2, 1, "a");
  FitColumnWidths(grid, ByteMeasure());
  // Column 0: 14 + 5 + 10; column 1 empty: 5; column 2: 21 + 5.
  EXPECT_EQ(Widths(grid), (Texts{"29", "5", "26"}));
}

// With no text, column 0 is 5 + 10 = 15 and each other column only its 5 padding.
TEST(FitColumnWidths, EmptyGridGivesFiveAndFifteen) {
  Grid grid(4, 2);
  FitColumnWidths(grid, ByteMeasure());
  EXPECT_EQ(Widths(grid), (Texts{"15", "5", "5", "5"}));
}

TEST(FitColumnWidths, WidthDependsOnTheOrderOfTheRows) {
  // A text within 10 units of the width set by a wider one above it still resets the
  // width to its own plus 5: 10 units then 7 ends at 12, not 15.
  Grid grid(2, 3);
  grid.SetCell(1, 1, "aaaaaaaaaa");
  grid.SetCell(1, 2, "aaaaaaa");
  FitColumnWidths(grid, ByteMeasure(1));
  EXPECT_EQ(grid.ColWidth(1), 12);
  // Reversed order: 7 sets the width to 12, then 10 sets it to 15.
  grid.SetCell(1, 1, "aaaaaaa");
  grid.SetCell(1, 2, "aaaaaaaaaa");
  FitColumnWidths(grid, ByteMeasure(1));
  EXPECT_EQ(grid.ColWidth(1), 15);
}

TEST(FitColumnWidths, SpareClientWidthGoesToColumnsFromOne) {
  Grid grid(3, 3);
  grid.SetCell(0, 1, "1");
  grid.SetCell(0, 2, "12");
  grid.SetCell(2, 0, "abc");
  grid.SetClientWidth(100);
  // The spare is added to every column from 1 on while column 0 keeps 29; the divisor 2 equals the
  // number of such columns in this grid.
  FitColumnWidths(grid, ByteMeasure());
  // spare = (100 - 4 - (29 + 5 + 26)) / 2 = 18
  EXPECT_EQ(Widths(grid), (Texts{"29", "23", "44"}));

  grid.SetClientWidth(65);  // (65 - 4 - 60) / 2 = 0: no spare
  FitColumnWidths(grid, ByteMeasure());
  EXPECT_EQ(Widths(grid), (Texts{"29", "5", "26"}));
  // 10 - 4 - 60 = -54, so no spare is added.
  grid.SetClientWidth(10);  // negative: no spare
  FitColumnWidths(grid, ByteMeasure());
  EXPECT_EQ(Widths(grid), (Texts{"29", "5", "26"}));
}

// Column 0 gets "abc" at 21 plus 5 plus 10; with no column from 1 there is nothing to share the
// 500 units of client width with.
TEST(FitColumnWidths, OneColumnGridGetsNoSpare) {
  Grid grid(1, 3);
  grid.SetCell(0, 1, "abc");
  grid.SetClientWidth(500);
  FitColumnWidths(grid, ByteMeasure());
  EXPECT_EQ(grid.ColWidth(0), 21 + 15);
}

// Widths before the spare are 15, 5, 5, adding to 25. Column 2 gets 5 + 35 = 40, and column 1
// would have had 40 as well but ends at 0.
TEST(FitColumnWidths, ScoreGridHidesColumnOneAndPlaceTableColumnZero) {
  Grid score(3, 2);
  score.SetName("ScoreGrid");
  score.SetClientWidth(100);
  FitColumnWidths(score, ByteMeasure());
  // The spare is shared out before column 1 is hidden: (100 - 4 - 25) / 2 = 35.
  EXPECT_EQ(Widths(score), (Texts{"15", "0", "40"}));

  // A heading "id Class" in cell (0,0) sets column 0 to width 0 and leaves the others at 5.
  Grid place(3, 2);
  place.SetCell(0, 0, "id Class");
  FitColumnWidths(place, ByteMeasure());
  EXPECT_EQ(Widths(place), (Texts{"0", "5", "5"}));

  Grid other(3, 2);
  other.SetCell(0, 0, "id class");  // exact text only
  other.SetName("Scoregrid");
  FitColumnWidths(other, ByteMeasure());
  // "id class" is 8 bytes, so 56 + 5 + 10 = 71: neither the heading nor the name matches, as both
  // are compared case-sensitively.
  EXPECT_EQ(Widths(other), (Texts{"71", "5", "5"}));
}

// --- exchange sort ------------------------------------------------------------------------

struct SortCase {
  // Passed through as the direction; as the cases show, only the exact text "D" is treated
  // specially.
  std::string_view direction;
  bool asText;
  Texts expected;  // column 1 after the sort
};

// As numbers the blank sorts between -1 and 2, like zero, and raises no dialog. As text the order
// is byte-wise: "" < "-1" < "10" < "2" < "9".
TEST(SortGridRows, LargerOrLaterFirstWithDForBothKinds) {
  const SortCase cases[] = {
      {"D", false, {"10", "9", "2", "", "-1"}},
      {"A", false, {"-1", "", "2", "9", "10"}},
      {"", false, {"-1", "", "2", "9", "10"}},
      {"d", false, {"-1", "", "2", "9", "10"}},  // only "D" is descending
      {"D", true, {"9", "2", "10", "-1", ""}},
      {"A", true, {"", "-1", "10", "2", "9"}},
  };
  for (const SortCase& c : cases) {
    ScriptedDialogs dialogs;
    Grid grid = RowsGrid({"9", "", "10", "-1", "2"});
    SortGridRows(grid, 1, c.direction, c.asText, false, dialogs);
    EXPECT_EQ(Column(grid, 1), c.expected) << c.direction << " text " << c.asText;
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_EQ(grid.Cell(1, 0), "Value");  // row 0 never moves
  }
}

// Upper case sorts before lower case, and byte 0xE9 sorts after 'b', so bytes are compared as
// unsigned values.
TEST(SortGridRows, TextSortIsByteWiseAndCaseSensitive) {
  ScriptedDialogs dialogs;
  Grid grid = RowsGrid({"b", "B", "a", "A", "\xE9", "Z"});
  SortGridRows(grid, 1, "A", true, false, dialogs);
  EXPECT_EQ(Column(grid, 1), (Texts{"A", "B", "Z", "a", "b", "\xE9"}));
}

// Column 0 is kept in place and "1.0" equals "1" as a number; the labels show that tied rows keep
// their order in both directions.
TEST(SortGridRows, EqualRowsKeepTheirOrder) {
  for (std::string_view direction : {"D", "A"}) {
    ScriptedDialogs dialogs;
    Grid grid = RowsGrid({"2", "1", "2", "1", "2", "1.0"});
    SortGridRows(grid, 1, direction, false, true, dialogs);
    if (direction == "D") {
      EXPECT_EQ(Column(grid, 2), (Texts{"r1", "r3", "r5", "r2", "r4", "r6"}));
    } else {
      EXPECT_EQ(Column(grid, 2), (Texts{"r2", "r4", "r6", "r1", "r3", "r5"}));
    }
    EXPECT_EQ(Column(grid, 0), (Texts{"1", "2", "3", "4", "5", "6"}));  // column 0 kept
  }
}

// Unlike SortGridColumn, the exchange sort does not write the sort state, so the values set before
// it remain.
TEST(SortGridRows, LeavesTheSortStateAlone) {
  ScriptedDialogs dialogs;
  Grid grid = RowsGrid({"2", "1"});
  SetSortState(grid, 2, false);
  SortGridRows(grid, 1, "D", false, false, dialogs);
  EXPECT_EQ(SortColumn(grid), 2);
  EXPECT_FALSE(SortDescending(grid));
}

// "x" and "y" both count as 0, sort below 1 and keep their order, yet several comparisons
// involving them still give only one dialog.
TEST(SortGridRows, NotANumberSortsAsZeroAndIsReportedOncePerSort) {
  ScriptedDialogs dialogs;
  Grid grid = RowsGrid({"1", "x", "2", "y"});
  SortGridRows(grid, 1, "A", false, false, dialogs);
  EXPECT_EQ(Column(grid, 1), (Texts{"x", "y", "1", "2"}));
  EXPECT_EQ(dialogs.CountShown(kInputError, kNotValid), 1);
  EXPECT_EQ(dialogs.Messages().size(), 1u);
}

// --- gap sort -------------------------------------------------------------------------------

TEST(SortGridColumn, NumbersLargestFirstWithDTextsAToZWithD) {
  // For numbers "D" puts the largest first, but for texts "D" gives byte order from low to high;
  // any other direction, such as "x", gives the reverse.
  const SortCase cases[] = {
      {"D", false, {"10", "9", "2", "", "-1"}},
      {"A", false, {"-1", "", "2", "9", "10"}},
      {"D", true, {"", "-1", "10", "2", "9"}},
      {"A", true, {"9", "2", "10", "-1", ""}},
      {"x", true, {"9", "2", "10", "-1", ""}},
  };
  for (const SortCase& c : cases) {
    ScriptedDialogs dialogs;
    Grid grid = RowsGrid({"9", "", "10", "-1", "2"});
    SortGridColumn(grid, 1, c.direction, c.asText, false, dialogs);
    EXPECT_EQ(Column(grid, 1), c.expected) << c.direction << " text " << c.asText;
    EXPECT_EQ(grid.Cell(1, 0), "Value");
  }
}

// Sorting with "A" after "D" fully reverses the names, since no two are equal.
TEST(SortGridColumn, NamesAToZWithD) {
  ScriptedDialogs dialogs;
  Grid grid = RowsGrid({"Smith", "Brown", "Young", "Adams", "Jones"});
  SortGridColumn(grid, 1, "D", true, false, dialogs);
  EXPECT_EQ(Column(grid, 1), (Texts{"Adams", "Brown", "Jones", "Smith", "Young"}));
  SortGridColumn(grid, 1, "A", true, false, dialogs);
  EXPECT_EQ(Column(grid, 1), (Texts{"Young", "Smith", "Jones", "Brown", "Adams"}));
}

// The gap sort stores its column and whether the direction was "D", for text sorts as well as
// number sorts.
TEST(SortGridColumn, RecordsTheSortState) {
  ScriptedDialogs dialogs;
  Grid grid = RowsGrid({"2", "1"});
  SortGridColumn(grid, 2, "D", true, false, dialogs);
  EXPECT_EQ(SortColumn(grid), 2);
  EXPECT_TRUE(SortDescending(grid));
  SortGridColumn(grid, 1, "A", false, false, dialogs);
  EXPECT_EQ(SortColumn(grid), 1);
  EXPECT_FALSE(SortDescending(grid));
}

TEST(SortGridColumn, ExactOrderOfTheGapSortWhereEqualRowsChangeOrder) {
  // Rows 1..5 hold 5 3 5 1 3 (labels r1..r5), ascending numbers, RowCount 6.
  // Gap 3: (1,4) 5 > 1 exchanged -> r4 r2 r3 r1 r5; (2,5) 3 = 3 stays.
  // Gap 1: i=2: (1,2) in order. i=3: (2,3), (1,2) in order. i=4: (3,4) 5 = 5, (2,3),
  // (1,2) in order. i=5: (4,5) 5 > 3 exchanged -> r4 r2 r3 r5 r1; (3,4) 5 > 3 exchanged
  // -> r4 r2 r5 r3 r1; (2,3) 3 = 3, (1,2) in order.
  // The two 5s were r1 before r3 and end r3 before r1.
  ScriptedDialogs dialogs;
  Grid grid = RowsGrid({"5", "3", "5", "1", "3"});
  SortGridColumn(grid, 1, "A", false, true, dialogs);
  EXPECT_EQ(Column(grid, 1), (Texts{"1", "3", "3", "5", "5"}));
  EXPECT_EQ(Column(grid, 2), (Texts{"r4", "r2", "r5", "r3", "r1"}));
  EXPECT_EQ(Column(grid, 0), (Texts{"1", "2", "3", "4", "5"}));  // column 0 kept

  // Without keeping column 0 the row numbers travel with their rows.
  Grid moving = RowsGrid({"5", "3", "5", "1", "3"});
  // The same dialogs object is shared by both sorts here, so the empty check below covers both of
  // them.
  SortGridColumn(moving, 1, "A", false, false, dialogs);
  EXPECT_EQ(Column(moving, 0), (Texts{"4", "2", "5", "3", "1"}));
  EXPECT_TRUE(dialogs.Messages().empty());
}

// Rows 1..3 hold 3, 1, 2. The check box set at row 2 stays at row 2 although the row holding "1"
// moves from row 2 to row 1.
TEST(SortGridColumn, TagsStayWithRowPositions) {
  ScriptedDialogs dialogs;
  Grid grid = RowsGrid({"3", "1", "2"});
  SetCellCheckBox(grid, 2, 2, true, true);
  SortGridColumn(grid, 1, "A", false, false, dialogs);
  EXPECT_EQ(Column(grid, 2), (Texts{"r2", "r3", "r1"}));
  EXPECT_TRUE(CellHasCheckBox(grid, 2, 2));
  EXPECT_TRUE(CellChecked(grid, 2, 2));
  EXPECT_FALSE(CellHasCheckBox(grid, 2, 1));
  EXPECT_FALSE(CellHasCheckBox(grid, 2, 3));
}

TEST(SortGridColumn, NotANumberSortsAsZeroAndIsReportedOncePerSort) {
  ScriptedDialogs dialogs;
  Grid grid = RowsGrid({"x", "y"});
  // Both texts count as 0, so nothing is exchanged and the order is unchanged, but a single dialog
  // is still shown.
  SortGridColumn(grid, 1, "D", false, false, dialogs);
  EXPECT_EQ(Column(grid, 1), (Texts{"x", "y"}));  // both 0: in order
  EXPECT_EQ(dialogs.CountShown(kInputError, kNotValid), 1);

  ScriptedDialogs more;
  Grid three = RowsGrid({"1", "x", "2"});
  SortGridColumn(three, 1, "A", false, false, more);
  EXPECT_EQ(Column(three, 1), (Texts{"x", "1", "2"}));
  EXPECT_EQ(more.CountShown(kInputError, kNotValid), 1);
  EXPECT_EQ(more.Messages().size(), 1u);
}

// Neither sort changes a heading-only grid, and a single data row is never compared, so its "x"
// raises no dialog.
TEST(SortGrids, GridsWithoutDataRowsAreLeftAlone) {
  ScriptedDialogs dialogs;
  Grid heading(3, 1);
  heading.SetCell(1, 0, "x");
  SortGridRows(heading, 1, "D", false, false, dialogs);
  SortGridColumn(heading, 1, "D", false, false, dialogs);
  EXPECT_EQ(heading.Cell(1, 0), "x");
  Grid one = RowsGrid({"x"});
  SortGridColumn(one, 1, "D", false, false, dialogs);
  SortGridRows(one, 1, "D", false, false, dialogs);
  EXPECT_TRUE(dialogs.Messages().empty());
}

// --- row utilities ------------------------------------------------------------------------

TEST(SwapGridRows, ExchangesTextsNotTags) {
  Grid grid = RowsGrid({"a", "b", "c"});
  grid.SetTag(1, 1, 7);
  // Tags do not move with the swap: 7 stays at row 1 and row 3 keeps 0. With keepColumn0 false the
  // row numbers are exchanged too.
  SwapGridRows(grid, 1, 3, false);
  EXPECT_EQ(Column(grid, 1), (Texts{"c", "b", "a"}));
  EXPECT_EQ(Column(grid, 0), (Texts{"3", "2", "1"}));
  EXPECT_EQ(grid.Tag(1, 1), 7u);
  EXPECT_EQ(grid.Tag(1, 3), 0u);

  SwapGridRows(grid, 1, 3, true);
  EXPECT_EQ(Column(grid, 1), (Texts{"a", "b", "c"}));
  EXPECT_EQ(Column(grid, 0), (Texts{"3", "2", "1"}));  // column 0 stayed
}

TEST(SwapGridRows, NothingHappensBeyondTheRowCount) {
  // RowsGrid with three texts has RowCount 4, so 4 is already rejected here, unlike MarkRow, which
  // accepts the row count itself.
  for (int beyond : {4, 5, 40, -1}) {
    Grid grid = RowsGrid({"a", "b", "c"});
    SwapGridRows(grid, 2, beyond, false);
    SwapGridRows(grid, beyond, 1, true);
    EXPECT_EQ(Column(grid, 1), (Texts{"a", "b", "c"})) << beyond;
    EXPECT_EQ(Column(grid, 0), (Texts{"1", "2", "3"})) << beyond;
  }
}

// Only data-row texts are emptied: the headings, the row count, the sort state in the heading
// tags, the marked row and the check box tags all remain.
TEST(ClearGrid, KeepsHeadingRowCountAndTags) {
  Grid grid = RowsGrid({"a", "b"});
  SetSortState(grid, 1, true);
  MarkRow(grid, 2, true);
  SetCellCheckBox(grid, 1, 1, true, true);
  ClearGrid(grid);
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cell(1, 0), "Value");
  for (int r = 1; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(grid.Cell(c, r), "") << c << "," << r;
  EXPECT_EQ(SortColumn(grid), 1);
  EXPECT_EQ(MarkedRow(grid), 2);
  EXPECT_TRUE(CellChecked(grid, 1, 1));
}

TEST(CopyGrid, TakesCountsFixedAndTexts) {
  Grid source = RowsGrid({"a", "b", "c"});
  source.SetFixedRows(2);
  source.SetFixedCols(0);
  source.SetTag(1, 1, 9);
  Grid destination(7, 1);
  destination.SetCell(5, 0, "gone");
  destination.SetTag(1, 0, 4);
  // The destination shrinks from 7 columns to 3 and from 1 row to 4 rows, taking the fixed counts
  // as well. Tags are not copied: the source tag 9 does not arrive and the destination's own tag 4
  // stays.
  CopyGrid(destination, source);
  EXPECT_EQ(destination.ColCount(), 3);
  EXPECT_EQ(destination.RowCount(), 4);
  EXPECT_EQ(destination.FixedRows(), 2);
  EXPECT_EQ(destination.FixedCols(), 0);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(destination.Cell(c, r), source.Cell(c, r)) << c << "," << r;
  EXPECT_EQ(destination.Tag(1, 1), 0u);  // texts only
  EXPECT_EQ(destination.Tag(1, 0), 4u);
}

TEST(InsertGridRow, MovesRowsDownAndEmptiesTheRow) {
  Grid grid = RowsGrid({"a", "b", "c"});
  grid.SetTag(1, 2, 5);
  // Rows from 2 down move one place lower, and row 2 comes back empty including its column 0
  // number; tags keep their positions, so the 5 now sits on the empty row.
  InsertGridRow(grid, 2);
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(Column(grid, 1), (Texts{"a", "", "b", "c"}));
  EXPECT_EQ(Column(grid, 0), (Texts{"1", "", "2", "3"}));
  EXPECT_EQ(grid.Tag(1, 2), 5u);  // tags stay with positions

  InsertGridRow(grid, 5);  // at the end: just one more empty row
  EXPECT_EQ(grid.RowCount(), 6);
  EXPECT_EQ(Column(grid, 1), (Texts{"a", "", "b", "c", ""}));
}

TEST(PlaceOverCell, AddsTheGridsLeftAndTwoButNotTheGridsTop) {
  // The first field gains the grid's left of 100 plus 2, and the second field gains only 2, so the
  // grid's top is not added; the size is unchanged.
  EXPECT_EQ(PlaceOverCell(Rect{30, 40, 64, 20}, 100), (Rect{132, 42, 64, 20}));
  EXPECT_EQ(PlaceOverCell(Rect{0, 0, 10, 5}, 0), (Rect{2, 2, 10, 5}));
}

}  // namespace
}  // namespace quenchel
