/*
 * Holds a grid of cells, each with a text and a numeric tag, in one vector laid out row after row,
 * plus a width per column. Every accessor checks the position first: reads outside the grid give
 * an empty text or width 0, and writes there do nothing.
 */
#include "store/grid.h"

#include <algorithm>

namespace quenchel {

namespace {
constexpr int kDefaultColWidth = 64;
}

void Grid::Resize(int columns, int rows) {
  columns = std::max(columns, 0);
  rows = std::max(rows, 0);
  // With the column count unchanged, the row-after-row layout lets rows be cut or added at the end
  // with every kept cell already in place. The column widths stay as they are.
  if (columns == columns_) {
    // Rows added or removed at the end: the vector grows geometrically, so adding rows
    // one at a time costs amortised constant time per row.
    cells_.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    rows_ = rows;
    return;
  }
  // Otherwise the cells of the overlapping corner move into a fresh buffer, and all other cells
  // are dropped.
  std::vector<CellData> cells(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
  for (int r = 0; r < std::min(rows, rows_); ++r)
    for (int c = 0; c < std::min(columns, columns_); ++c)
      cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c)] =
          std::move(cells_[Index(c, r)]);
  cells_ = std::move(cells);
  // Kept columns keep their widths; new columns start at kDefaultColWidth.
  colWidths_.resize(static_cast<std::size_t>(columns), kDefaultColWidth);
  columns_ = columns;
  rows_ = rows;
}

std::string_view Grid::Cell(int column, int row) const noexcept {
  return Contains(column, row) ? std::string_view(cells_[Index(column, row)].text) : std::string_view();
}

void Grid::SetCell(int column, int row, std::string_view text) {
  if (Contains(column, row)) cells_[Index(column, row)].text.assign(text);
}

// Row r receives the texts that row from[r] held, from firstColumn rightwards, and tags stay put.
// With from = {2, 0, 1}, row 0 gets row 2's texts. A wrong length or any out-of-range row changes
// nothing.
void Grid::ReorderRowTexts(std::span<const int> from, int firstColumn) {
  if (static_cast<int>(from.size()) != rows_) return;
  if (std::any_of(from.begin(), from.end(), [this](int row) { return row < 0 || row >= rows_; })) return;
  firstColumn = std::max(firstColumn, 0);
  std::vector<std::string> moved;
  // All texts are moved out first, so a row read later has not already been overwritten.
  moved.reserve(cells_.size());
  for (int r = 0; r < rows_; ++r)
    for (int c = firstColumn; c < columns_; ++c)
      moved.push_back(std::move(cells_[Index(c, from[static_cast<std::size_t>(r)])].text));
  std::size_t next = 0;
  for (int r = 0; r < rows_; ++r)
    for (int c = firstColumn; c < columns_; ++c) cells_[Index(c, r)].text = std::move(moved[next++]);
}

void Grid::SetTag(int column, int row, std::uint32_t tag) noexcept {
  if (Contains(column, row)) cells_[Index(column, row)].tag = tag;
}

int Grid::ColWidth(int column) const noexcept {
  return column >= 0 && column < columns_ ? colWidths_[static_cast<std::size_t>(column)] : 0;
}

void Grid::SetColWidth(int column, int width) noexcept {
  if (column >= 0 && column < columns_) colWidths_[static_cast<std::size_t>(column)] = width;
}

}  // namespace quenchel
