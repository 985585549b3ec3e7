/*
 * Builds a report as a table of text cells that can be filled, summed, ranked and then copied into
 * a grid. Cells live in one flat array in the order their rows were added. order_ maps each shown
 * row (1-based) to its stored row, so ranking rearranges only order_. Text is kept alive by the
 * TextStore, summed cells are read through ReportSums, and WriteTo or TextRows turn the final
 * order into grid text.
 */
#include "reports/report_table.h"

#include <algorithm>
#include <utility>

#include "reports/rank_order.h"
#include "store/grid.h"

namespace quenchel {

ReportTable::ReportTable(int columns, int expectedRows, ReportSums& sums, TextStore& texts)
    : columns_(std::max(columns, 0)), sums_(sums), texts_(texts) {
  cells_.reserve(static_cast<std::size_t>(std::max(expectedRows, 0)) * static_cast<std::size_t>(columns_));
  order_.reserve(static_cast<std::size_t>(std::max(expectedRows, 0)));
}

int ReportTable::AddRow() {
  // The new row's stored index is the old row count. It shows last until Rank reorders the rows.
  order_.push_back(order_.size());
  cells_.resize(cells_.size() + static_cast<std::size_t>(columns_));
  return Rows();
}

std::optional<std::size_t> ReportTable::IndexOf(int column, int row) const noexcept {
  // Columns are 0-based and rows are 1-based. Example: with 5 columns and order_ {2, 0, 1}, column
  // 3 of row 1 is stored row 2, so its index is 2*5+3 = 13.
  if (column < 0 || column >= columns_ || row < 1 || row > Rows()) return std::nullopt;
  const std::size_t stored = order_[static_cast<std::size_t>(row - 1)];
  return stored * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
}

const TableCell* ReportTable::CellAt(int column, int row) const noexcept {
  const std::optional<std::size_t> index = IndexOf(column, row);
  return index ? &cells_[*index] : nullptr;
}

TableCell* ReportTable::CellAt(int column, int row) noexcept {
  const std::optional<std::size_t> index = IndexOf(column, row);
  return index ? &cells_[*index] : nullptr;
}

void ReportTable::Set(int column, int row, std::string_view text) {
  if (TableCell* cell = CellAt(column, row)) *cell = TableCell{texts_.Keep(text)};
}

void ReportTable::Set(int column, int row, std::string&& text) {
  if (TableCell* cell = CellAt(column, row)) *cell = TableCell{texts_.Keep(std::move(text))};
}

void ReportTable::Set(int column, int row, const ShownScore& value) {
  TableCell* cell = CellAt(column, row);
  if (cell == nullptr) return;
  if (!value.lasting) {
    *cell = TableCell{texts_.Keep(std::string_view(value.text))};
  } else {
    *cell = TableCell{value.text.empty() ? nullptr : &value.text};
  }
}

void ReportTable::Add(int column, int row, const ShownScore& value) {
  if (TableCell* cell = CellAt(column, row)) {
    sums_.Add(*cell, value);
  } else {
    // The grid would have read the missing cell as empty and dropped the sum, but the
    // value is still read.
    TableCell scratch;
    sums_.Add(scratch, value);
  }
}

void ReportTable::Rank(int totalColumn, int tieBreakColumn, bool descending) {
  const bool useTieBreak = tieBreakColumn != 0;
  std::vector<RankKey> keys(order_.size());
  // A single row is compared with nothing, so its cells are not read.
  if (order_.size() > 1) {
    for (std::size_t i = 0; i < order_.size(); ++i) {
      const int row = static_cast<int>(i) + 1;
      // A total or tie-break column outside the table leaves that key at its default.
      if (const TableCell* total = CellAt(totalColumn, row)) keys[i].total = sums_.Value(*total);
      if (useTieBreak) {
        if (const TableCell* tie = CellAt(tieBreakColumn, row)) keys[i].tieBreak = sums_.Value(*tie);
      }
    }
  }
  const std::vector<std::size_t> ranking = RankOrder(keys, useTieBreak, descending);
  std::vector<std::size_t> order;
  std::vector<RankKey> rankedKeys;
  order.reserve(order_.size());
  rankedKeys.reserve(order_.size());
  // ranking indexes shown positions, so each entry is mapped through the old order_ to its stored
  // row before order_ is replaced.
  for (const std::size_t index : ranking) {
    order.push_back(order_[index]);
    rankedKeys.push_back(keys[index]);
  }
  order_ = std::move(order);
  std::vector<std::string> places = PlaceTexts(rankedKeys, useTieBreak);
  // Places go into column 0 after the reorder, so row i+1 gets the i-th place text.
  for (std::size_t i = 0; i < places.size(); ++i) Set(0, static_cast<int>(i) + 1, std::move(places[i]));
}

void ReportTable::WriteTo(Grid& grid) const {
  // Row 0 of the grid is left for headings, and columns beyond the grid's width are dropped.
  grid.SetRowCount(Rows() + 1);
  const int columns = std::min(columns_, grid.ColCount());
  for (int row = 1; row <= Rows(); ++row) {
    for (int column = 0; column < columns; ++column) {
      const TableCell& cell = *CellAt(column, row);
      if (cell.carried) {
        grid.SetCell(column, row, sums_.Text(cell));
      } else if (cell.text != nullptr) {
        grid.SetCell(column, row, *cell.text);
      }
    }
  }
}

std::vector<ReportTable::TextRow> ReportTable::TextRows() const {
  std::vector<TextRow> rows;
  rows.reserve(order_.size());
  for (int row = 1; row <= Rows(); ++row) {
    TextRow& texts = rows.emplace_back();
    texts.reserve(static_cast<std::size_t>(columns_));
    // Unlike WriteTo, every cell, carried or not, is read through ReportSums::Text.
    for (int column = 0; column < columns_; ++column) texts.push_back(sums_.Text(*CellAt(column, row)));
  }
  return rows;
}

void WriteGridRows(Grid& grid, const std::vector<ReportTable::TextRow>& rows) {
  // Row 0 is kept, and any row wider than the grid is cut to the grid's width.
  grid.SetRowCount(static_cast<int>(rows.size()) + 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int columns = std::min(static_cast<int>(rows[i].size()), grid.ColCount());
    for (int column = 0; column < columns; ++column) {
      grid.SetCell(column, static_cast<int>(i) + 1, rows[i][static_cast<std::size_t>(column)]);
    }
  }
}

}  // namespace quenchel
