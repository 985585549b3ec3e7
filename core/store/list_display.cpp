/*
 * Fills grids from a record list for the list windows: one report column, one cell column, the
 * whole list with or without row numbers, and a dump that also shows each record's address and
 * links. Each fill sizes the grid first and then writes texts row by row, from row 1, or from row
 * 2 for the dump; Grid ignores writes past its column count. The three whole-list fills end with
 * FitColumnWidths.
 */
#include "store/list_display.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <string>

#include "store/dslist.h"
#include "store/grid.h"
#include "store/grid_utils.h"

namespace quenchel {

namespace {

constexpr std::string_view kBatchReport = "Batch";
constexpr int kDumpLinkColumns = 4;  // Buf, This, Next, Before
constexpr int kDumpColumns = kDumpLinkColumns + DSNode::kCellCount;

void EmptyRow(Grid& grid, int row) {
  for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, row, {});
}

// A record's identity as the dump shows it: its address in upper-case hexadecimal, "0"
// for none.
std::string Identity(const DSNode* node) {
  if (node == nullptr) return "0";
  // Two hexadecimal digits for each byte of the address, plus the closing NUL.
  char text[2 * sizeof(std::uintptr_t) + 1];
  std::snprintf(text, sizeof text, "%" PRIXPTR, reinterpret_cast<std::uintptr_t>(node));
  return text;
}

}  // namespace

void FillReportColumn(const DSList& list, Grid& grid, char letter) {
  // Only cells 0 to 4 can feed a report column; any other letter leaves the grid untouched.
  if (letter < 'a' || letter > 'e') return;
  const int cell = letter - 'a';
  // Two rows keep one data row when no record is shown; that row then keeps whatever texts it
  // held.
  grid.SetRowCount(2);
  int row = 0;
  for (const DSNode& node : list) {
    // Skipped records take no row number, so column 0 counts only the records shown.
    if (node.Cell(19) == kBatchReport) continue;
    ++row;
    // The grid grows one row at a time as the shown records come.
    if (row >= grid.RowCount()) grid.SetRowCount(row + 1);
    grid.SetCell(0, row, std::to_string(row));
    grid.SetCell(1, row, node.Cell(cell));
  }
}

void FillColumn(const DSList& list, Grid& grid, char letter) {
  if (letter < 'a' || letter > 'z') return;
  const int cell = letter - 'a';
  grid.SetColCount(1);
  // At least one data row, even for an empty list.
  grid.SetRowCount(std::max(2, list.Count() + 1));
  int row = 0;
  for (const DSNode& node : list) grid.SetCell(0, ++row, node.Cell(cell));
  grid.SetColWidth(0, grid.ClientWidth());
}

void FillGrid(const DSList& list, Grid& grid, const TextMeasure& measure) {
  // One extra column for the row numbers; heading and record cells past the column count are
  // dropped by Grid.
  grid.SetColCount(list.GetColumnCount() + 1);
  const DSNode& heading = list.TitleRow(0);
  grid.SetCell(0, 0, {});
  for (int i = 0; i < DSNode::kCellCount; ++i) grid.SetCell(i + 1, 0, heading.Cell(i));
  // Row 1 is cleared before the resize because a resize keeps the remaining texts.
  EmptyRow(grid, 1);
  grid.SetRowCount(list.Count() + 1);
  int row = 0;
  for (const DSNode& node : list) {
    ++row;
    grid.SetCell(0, row, std::to_string(row));
    for (int i = 0; i < DSNode::kCellCount; ++i) grid.SetCell(i + 1, row, node.Cell(i));
  }
  FitColumnWidths(grid, measure);
}

void FillGridPlain(const DSList& list, Grid& grid, const TextMeasure& measure) {
  grid.SetColCount(list.GetColumnCount());
  grid.SetRowCount(std::max(2, list.Count() + 1));
  grid.SetFixedRows(1);
  const DSNode& heading = list.TitleRow(0);
  for (int i = 0; i < DSNode::kCellCount; ++i) grid.SetCell(i, 0, heading.Cell(i));
  int row = 0;
  for (const DSNode& node : list) {
    // Each row is emptied before it is filled, so no text from an earlier fill stays in it.
    EmptyRow(grid, ++row);
    for (int i = 0; i < DSNode::kCellCount; ++i) grid.SetCell(i, row, node.Cell(i));
  }
  FitColumnWidths(grid, measure);
}

void DumpToGrid(const DSList& list, Grid& grid, const TextMeasure& measure) {
  grid.SetColCount(kDumpColumns);
  // Row 0 holds the names and row 1 the cell letters A to Z; data starts at row 2, and an empty
  // list still shows an empty row 2.
  grid.SetRowCount(std::max(3, list.Count() + 2));
  grid.SetFixedRows(2);

  const DSNode& heading = list.TitleRow(0);
  grid.SetCell(0, 0, "Buf");
  grid.SetCell(1, 0, "This");
  grid.SetCell(2, 0, "Next");
  grid.SetCell(3, 0, "Before");
  for (int i = 0; i < DSNode::kCellCount; ++i) {
    grid.SetCell(kDumpLinkColumns + i, 0, heading.Cell(i));
    grid.SetCell(kDumpLinkColumns + i, 1, std::string(1, static_cast<char>('A' + i)));
  }
  EmptyRow(grid, 2);

  int row = 1;
  for (const DSNode& node : list) {
    ++row;
    grid.SetCell(0, row, node.Buf());
    // The record's own address, then those of its neighbours; "0" where Next or Before gives null.
    grid.SetCell(1, row, Identity(&node));
    grid.SetCell(2, row, Identity(list.Next(&node)));
    grid.SetCell(3, row, Identity(list.Before(&node)));
    for (int i = 0; i < DSNode::kCellCount; ++i) grid.SetCell(kDumpLinkColumns + i, row, node.Cell(i));
  }
  FitColumnWidths(grid, measure);
}

}  // namespace quenchel
