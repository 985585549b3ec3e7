// The record lists' grid displays: FillReportColumn, FillColumn, FillGrid, FillGridPlain
// and the diagnostic DumpToGrid.

#include "store/list_display.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "print/surface.h"
#include "store/dslist.h"
#include "store/grid.h"
#include "store/record.h"

namespace quenchel {
namespace {

// Makes every byte 7 wide, so fitted widths are easy to work out: "Name" measures 28.
class ByteMeasure final : public TextMeasure {
 public:
  int TextWidth(std::string_view text) const override { return static_cast<int>(text.size()) * 7; }
};

using Texts = std::vector<std::string>;

// Collects one row's texts in column order, so a whole row can be compared in one check.
Texts Row(const Grid& grid, int row) {
  Texts texts;
  for (int c = 0; c < grid.ColCount(); ++c) texts.emplace_back(grid.Cell(c, row));
  return texts;
}

// Collects one column's texts from row 0 down, heading included.
Texts Column(const Grid& grid, int column) {
  Texts texts;
  for (int r = 0; r < grid.RowCount(); ++r) texts.emplace_back(grid.Cell(column, r));
  return texts;
}

// Formats an address as upper-case hexadecimal with no prefix or leading zeros, the form
// DumpToGrid is expected to show. A null pointer gives "0".
std::string Hex(const void* address) {
  char text[32];
  std::snprintf(text, sizeof text, "%" PRIXPTR, reinterpret_cast<std::uintptr_t>(address));
  return text;
}

// Cell 19 is the cell FillReportColumn compares with "Batch". It is left empty unless given.
DSNode Report(std::string_view key, std::string_view name, std::string_view cell19 = {}) {
  DSNode record = MakeRecord({key, name});
  record.SetCell(19, cell19);
  return record;
}

// --- FillReportColumn -------------------------------------------------------------------------

TEST(FillReportColumn, NumbersTheReportsThatAreNotBatches) {
  DSList reports;
  reports.AddSorted(Report("1", "Results"));
  reports.AddSorted(Report("2", "Batch run", "Batch"));
  reports.AddSorted(Report("3", "Teams", "batch"));  // not exactly "Batch": shown
  reports.AddSorted(Report("4", "Another", "Batch"));
  // The trailing space makes this cell differ from "Batch", so the report is shown.
  reports.AddSorted(Report("5", "Points", "Batch "));
  // The heading in row 0 is expected to survive, while the 9 rows shrink to the heading plus the 3
  // shown reports.
  Grid grid(2, 9);
  grid.SetCell(1, 0, "Report");
  FillReportColumn(reports, grid, 'b');
  EXPECT_EQ(grid.RowCount(), 4);
  // Column 0 numbers the shown reports 1, 2, 3 in list order rather than showing their keys.
  EXPECT_EQ(Column(grid, 0), (Texts{"", "1", "2", "3"}));
  EXPECT_EQ(Column(grid, 1), (Texts{"Report", "Results", "Teams", "Points"}));

  // Letter 'a' shows cell 0, the key, where 'b' showed cell 1. The Batch reports 2 and 4 are still
  // left out.
  FillReportColumn(reports, grid, 'a');
  EXPECT_EQ(Column(grid, 1), (Texts{"Report", "1", "3", "5"}));
}

// A list with nothing to show still keeps a heading row and one empty row.
TEST(FillReportColumn, TwoRowsWhenNothingIsShownAndLettersAToEOnly) {
  DSList reports;
  reports.AddSorted(Report("1", "Batch run", "Batch"));
  Grid grid(2, 7);
  FillReportColumn(reports, grid, 'b');
  EXPECT_EQ(grid.RowCount(), 2);

  DSList one;
  one.AddSorted(Report("1", "Results"));
  FillReportColumn(one, grid, 'b');
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(Row(grid, 1), (Texts{"1", "Results"}));

  Grid untouched(2, 7);
  // Letters outside 'a' to 'e', including upper case and NUL, must leave the grid's size and cells
  // as they were.
  for (char letter : {'f', 'z', 'A', '\0'}) {
    FillReportColumn(one, untouched, letter);
    EXPECT_EQ(untouched.RowCount(), 7) << letter;
    EXPECT_EQ(untouched.Cell(1, 1), "") << letter;
  }
}

// --- FillColumn -------------------------------------------------------------------------------

TEST(FillColumn, OneColumnOfTheChosenCellAsWideAsTheGrid) {
  // FillColumn keeps the heading in row 0, cuts the grid to one column and widens that column to
  // the client width.
  DSList list;
  list.AddSorted(MakeRecord({"1", "Ann"}));
  list.AddSorted(MakeRecord({"2", "Bob"}));
  list.AddSorted(MakeRecord({"3", "Cy"}));
  Grid grid(5, 2);
  grid.SetCell(0, 0, "Name");
  grid.SetClientWidth(240);
  FillColumn(list, grid, 'b');
  EXPECT_EQ(grid.ColCount(), 1);
  EXPECT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(Column(grid, 0), (Texts{"Name", "Ann", "Bob", "Cy"}));
  EXPECT_EQ(grid.ColWidth(0), 240);

  // Only this record sets cell 25, which 'z' selects. Key "4" sorts last, so "zed" lands in the
  // last row and the other rows are empty.
  DSNode last = MakeRecord({"4"});
  last.SetCell(25, "zed");
  list.AddSorted(last);
  FillColumn(list, grid, 'z');
  EXPECT_EQ(Column(grid, 0), (Texts{"Name", "", "", "", "zed"}));
}

// Even an empty list leaves two rows. '{' is the character just past 'z', and 'B' is upper case,
// so both leave the grid untouched.
TEST(FillColumn, AtLeastTwoRowsAndLettersAToZOnly) {
  DSList empty;
  Grid grid(3, 6);
  FillColumn(empty, grid, 'a');
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.ColCount(), 1);

  DSList one;
  one.AddSorted(MakeRecord({"7"}));
  FillColumn(one, grid, 'a');
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.Cell(0, 1), "7");

  Grid untouched(3, 6);
  FillColumn(one, untouched, '{');
  FillColumn(one, untouched, 'B');
  EXPECT_EQ(untouched.ColCount(), 3);
  EXPECT_EQ(untouched.RowCount(), 6);
}

// --- FillGrid ---------------------------------------------------------------------------------

TEST(FillGrid, NumberedRowsUnderTheHeadingRow) {
  // A column count of 3 hides the fourth heading, "Hidden", and Ann's "x".
  DSList list;
  list.SetColumnCount(3);
  list.SetTitleRow(MakeRecord({"No.", "Name", "Team", "Hidden"}), 0);
  list.AddSorted(MakeRecord({"10", "Ann", "Red", "x"}));
  // Key "2" is listed before "10", so the order is numeric, not by text.
  list.AddSorted(MakeRecord({"2", "Bob", "Blue"}));
  Grid grid(9, 9);
  // The corner cell above the row numbers is expected to be emptied.
  grid.SetCell(0, 0, "corner");
  FillGrid(list, grid, ByteMeasure());
  // Four columns: the number column plus the list's three.
  EXPECT_EQ(grid.ColCount(), 4);
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(Row(grid, 0), (Texts{"", "No.", "Name", "Team"}));
  EXPECT_EQ(Row(grid, 1), (Texts{"1", "2", "Bob", "Blue"}));
  EXPECT_EQ(Row(grid, 2), (Texts{"2", "10", "Ann", "Red"}));
  // Fitted: column 0 is the row numbers plus 15, the others their widest text plus 5.
  EXPECT_EQ(grid.ColWidth(0), 7 + 15);
  EXPECT_EQ(grid.ColWidth(2), 28 + 5);
}

// With no title row and no column count, all 26 cells show under headings "a" to "z". The grid
// keeps only the heading row, unlike FillGridPlain's two.
TEST(FillGrid, EmptyListLeavesTheHeadingRowOnly) {
  DSList list;
  Grid grid(3, 5);
  grid.SetCell(1, 1, "old");
  FillGrid(list, grid, ByteMeasure());
  EXPECT_EQ(grid.ColCount(), 27);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.Cell(1, 0), "a");
  EXPECT_EQ(grid.Cell(26, 0), "z");
}

// --- FillGridPlain ----------------------------------------------------------------------------

TEST(FillGridPlain, CellsWithoutNumbersAndOneFixedRow) {
  // Three fixed rows must drop back to one, and the stale "old" cell must go.
  DSList list;
  list.SetColumnCount(2);
  list.SetTitleRow(MakeRecord({"Class", "Name"}), 0);
  list.AddSorted(MakeRecord({"1", "Novice"}));
  list.AddSorted(MakeRecord({"2", "Open"}));
  Grid grid(6, 8);
  grid.SetFixedRows(3);
  grid.SetCell(1, 2, "old");
  FillGridPlain(list, grid, ByteMeasure());
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(Row(grid, 0), (Texts{"Class", "Name"}));
  EXPECT_EQ(Row(grid, 1), (Texts{"1", "Novice"}));
  EXPECT_EQ(Row(grid, 2), (Texts{"2", "Open"}));
  // "Novice" is 6 bytes, measured as 42, plus the margin of 5.
  EXPECT_EQ(grid.ColWidth(1), 42 + 5);
}

TEST(FillGridPlain, AtLeastTwoRows) {
  DSList list;
  Grid grid(3, 5);
  FillGridPlain(list, grid, ByteMeasure());
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.ColCount(), 26);
}

// --- DumpToGrid -------------------------------------------------------------------------------

TEST(DumpToGrid, ShapeHeadingsAndLinks) {
  // 4 link columns plus 26 cell columns make 30. Two fixed heading rows come before one row per
  // record.
  DSList list;
  const DSNode& first = list.AddSorted(MakeRecord({"1", "Ann"}));
  const DSNode& second = list.AddSorted(MakeRecord({"2", "Bob"}));
  const DSNode& third = list.AddSorted(MakeRecord({"3", "Cy"}));
  Grid grid;
  DumpToGrid(list, grid, ByteMeasure());

  EXPECT_EQ(grid.ColCount(), 30);
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.FixedRows(), 2);
  EXPECT_EQ(grid.Cell(0, 0), "Buf");
  EXPECT_EQ(grid.Cell(1, 0), "This");
  EXPECT_EQ(grid.Cell(2, 0), "Next");
  EXPECT_EQ(grid.Cell(3, 0), "Before");
  EXPECT_EQ(grid.Cell(4, 0), "a");  // the list's first heading row
  EXPECT_EQ(grid.Cell(29, 0), "z");
  for (int c = 0; c < 4; ++c) EXPECT_EQ(grid.Cell(c, 1), "") << c;
  // Row 1 heads the cell columns with upper-case letters, one per cell.
  for (int i = 0; i < 26; ++i) EXPECT_EQ(grid.Cell(4 + i, 1), std::string(1, static_cast<char>('A' + i)));

  const DSNode* records[] = {&first, &second, &third};
  for (int i = 0; i < 3; ++i) {
    const int row = 2 + i;
    // The Buf column shows the same text for each of these records.
    EXPECT_EQ(grid.Cell(0, row), "0123456789012345678");
    EXPECT_EQ(grid.Cell(1, row), Hex(records[i]));
    // The last record's Next and the first record's Before show "0", which is what Hex gives for
    // null.
    EXPECT_EQ(grid.Cell(2, row), i < 2 ? Hex(records[i + 1]) : "0");
    EXPECT_EQ(grid.Cell(3, row), i > 0 ? Hex(records[i - 1]) : "0");
    EXPECT_EQ(grid.Cell(4, row), records[i]->Cell(0));
    EXPECT_EQ(grid.Cell(5, row), records[i]->Cell(1));
  }
  // Upper-case hexadecimal digits only.
  EXPECT_EQ(grid.Cell(1, 2).find_first_not_of("0123456789ABCDEF"), std::string_view::npos);
  // Column 1 is fitted to the address text and is not left at a small width.
  EXPECT_GT(grid.ColWidth(1), 5);
}

// With one record, both of its links show "0".
TEST(DumpToGrid, SingleRecordHasNoLinksAndEmptyListThreeRows) {
  DSList list;
  list.AddSorted(MakeRecord({"1"}));
  Grid grid;
  DumpToGrid(list, grid, ByteMeasure());
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cell(2, 2), "0");
  EXPECT_EQ(grid.Cell(3, 2), "0");

  DSList empty;
  // A grid bigger than needed shrinks to the two heading rows plus one emptied row.
  Grid old(30, 6);
  old.SetCell(1, 2, "stale");
  DumpToGrid(empty, old, ByteMeasure());
  EXPECT_EQ(old.RowCount(), 3);
  EXPECT_EQ(old.Cell(1, 2), "");  // row 2 emptied
}

}  // namespace
}  // namespace quenchel
