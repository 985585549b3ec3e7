/*
 * Keeps a grid's sort state, marked row and sort arrow in the tags of heading cells 0 to 3, and
 * each other cell's check box in that cell's own tag, all through Grid's bounds-checked Tag and
 * SetTag, so a grid too small to hold a tag reads 0 there. FitColumnWidths measures every text
 * through TextMeasure, shares out the spare client width and then applies the two hiding rules
 * that depend on the grid. The row utilities move texts only; tags stay with their positions.
 */
#include "store/grid_utils.h"

#include <string>
#include <utility>

#include "store/text_measure.h"

namespace quenchel {

namespace {

// Every column starts this narrow, so the empty text read past the last row always widens it.
constexpr int kStartWidth = 3;
constexpr int kRefitSlack = 10;    // a column is widened when a text comes this close
constexpr int kTextPadding = 5;    // ... to the text's width plus this
constexpr int kColumn0Extra = 10;  // ... and column 0 this much more
constexpr int kClientInset = 4;    // the grid's borders, not shared out

// Row 0's tags are the grid state and column 0 never has a box; Contains also keeps writes off
// positions outside the grid.
bool CanHoldCheckBox(const Grid& grid, int column, int row) noexcept {
  return column != 0 && row != 0 && grid.Contains(column, row);
}

}  // namespace

// --- grid state -----------------------------------------------------------------------------

void SetSortState(Grid& grid, int column, bool descending) {
  grid.SetTag(kSortColumnTag, 0, static_cast<std::uint32_t>(column));
  grid.SetTag(kSortDirectionTag, 0, descending ? 1u : 0u);
}

int SortColumn(const Grid& grid) noexcept { return static_cast<int>(grid.Tag(kSortColumnTag, 0)); }

bool SortDescending(const Grid& grid) noexcept { return grid.Tag(kSortDirectionTag, 0) == 1; }

void MarkRow(Grid& grid, int row, bool mark) {
  if (row < 1 || row > grid.RowCount()) return;
  grid.SetTag(kMarkedRowTag, 0, mark ? static_cast<std::uint32_t>(row) : 0u);
}

int MarkedRow(const Grid& grid) noexcept { return static_cast<int>(grid.Tag(kMarkedRowTag, 0)); }

void ShowSortArrow(Grid& grid, bool show) { grid.SetTag(kSortArrowTag, 0, show ? 1u : 0u); }

bool SortArrowShown(const Grid& grid) noexcept { return grid.Tag(kSortArrowTag, 0) != 0; }

// --- check boxes ----------------------------------------------------------------------------

void SetCellCheckBox(Grid& grid, int column, int row, bool hasBox, bool checked) {
  if (!CanHoldCheckBox(grid, column, row)) return;
  // The box sets bit 0 and the check sets bit 16, one inside each mask; any other bits the tag
  // held are cleared.
  grid.SetTag(column, row, (hasBox ? 0x00000001u : 0u) | (checked ? 0x00010000u : 0u));
}

void SetCellChecked(Grid& grid, int column, int row, bool checked) {
  if (!CanHoldCheckBox(grid, column, row)) return;
  // Keeps the box bits and replaces the check bits, so checking a cell without a box stores the
  // check while CellHasCheckBox still reads false.
  grid.SetTag(column, row, (grid.Tag(column, row) & kCheckBoxBits) | (checked ? 0x00010000u : 0u));
}

bool CellHasCheckBox(const Grid& grid, int column, int row) noexcept {
  return CanHoldCheckBox(grid, column, row) && (grid.Tag(column, row) & kCheckBoxBits) != 0;
}

bool CellChecked(const Grid& grid, int column, int row) noexcept {
  return CanHoldCheckBox(grid, column, row) && (grid.Tag(column, row) & kCheckedBits) != 0;
}

// --- widths ---------------------------------------------------------------------------------

void FitColumnWidths(Grid& grid, const TextMeasure& measure) {
  const int columns = grid.ColCount();
  for (int c = 0; c < columns; ++c) grid.SetColWidth(c, kStartWidth);

  // Row RowCount, one past the last, reads as empty text: it is what makes a column of
  // empty cells 5 wide (15 for column 0).
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r <= grid.RowCount(); ++r) {
      const int textWidth = measure.TextWidth(grid.Cell(c, r));
      // The width follows the last text that passes this test, not the widest: in a column other
      // than 0, texts 20, 40 and 37 wide give 25, then 45, then 42 (47 > 45); a text of 35 would
      // leave 45.
      if (textWidth + kRefitSlack > grid.ColWidth(c))
        grid.SetColWidth(c, textWidth + kTextPadding + (c == 0 ? kColumn0Extra : 0));
    }
  }

  if (columns > 1) {
    int sum = 0;
    for (int c = 0; c < columns; ++c) sum += grid.ColWidth(c);
    // Integer division over columns 1 onward: client width 300 and three columns summing 200 give
    // (300 - 4 - 200) / 2 = 48 for each of columns 1 and 2; a share of 0 or less changes nothing.
    const int spare = (grid.ClientWidth() - kClientInset - sum) / (columns - 1);
    if (spare > 0)
      for (int c = 1; c < columns; ++c) grid.SetColWidth(c, grid.ColWidth(c) + spare);
  }

  // Applied after the spare room is shared, so the share given to a hidden column is not passed on
  // to the others.
  if (grid.Name() == "ScoreGrid") grid.SetColWidth(1, 0);
  if (grid.Cell(0, 0) == "id Class") grid.SetColWidth(0, 0);
}

// --- rows -----------------------------------------------------------------------------------

void SwapGridRows(Grid& grid, int rowA, int rowB, bool keepColumn0) {
  if (rowA < 0 || rowB < 0 || rowA >= grid.RowCount() || rowB >= grid.RowCount()) return;
  if (rowA == rowB) return;
  for (int c = keepColumn0 ? 1 : 0; c < grid.ColCount(); ++c) {
    // Taken as a copy because the view from Cell points into the grid and would show rowB's text
    // after the first SetCell.
    std::string a(grid.Cell(c, rowA));
    grid.SetCell(c, rowA, grid.Cell(c, rowB));
    grid.SetCell(c, rowB, a);
  }
}

void ClearGrid(Grid& grid) {
  // Starts at row 1 but covers column 0, so row numbers are cleared as well.
  for (int r = 1; r < grid.RowCount(); ++r)
    for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, r, {});
}

void CopyGrid(Grid& destination, const Grid& source) {
  // A grid copied onto itself is left as it is.
  if (&destination == &source) return;
  destination.SetRowCount(source.RowCount());
  destination.SetColCount(source.ColCount());
  destination.SetFixedRows(source.FixedRows());
  destination.SetFixedCols(source.FixedCols());
  for (int r = 0; r < source.RowCount(); ++r)
    for (int c = 0; c < source.ColCount(); ++c) destination.SetCell(c, r, source.Cell(c, r));
}

void InsertGridRow(Grid& grid, int row) {
  const int oldLast = grid.RowCount() - 1;
  grid.SetRowCount(grid.RowCount() + 1);
  // Walks from the bottom up so each text moves into a row already copied on: with rows 0 to 3 and
  // row 2, row 3 goes to 4, then 2 to 3. A row past the old last row moves nothing, and r >= 0
  // stops at row 0 for a negative row.
  for (int r = oldLast; r >= row && r >= 0; --r)
    for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, r + 1, grid.Cell(c, r));
  // For a row outside the grid these writes are ignored, so only the row count changes.
  for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, row, {});
}

Rect PlaceOverCell(Rect cell, int gridLeft) noexcept {
  // Adds 2 to both the left and the top; width and height pass through unchanged.
  return Rect{cell.left + gridLeft + 2, cell.top + 2, cell.width, cell.height};
}

}  // namespace quenchel
