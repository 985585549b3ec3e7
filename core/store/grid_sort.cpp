#include "store/grid_sort.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

#include "store/grid.h"
#include "store/grid_utils.h"
#include "store/values.h"

namespace quenchel {

namespace {

// The sort key of every row, read once per sort, as a number: the value of a numeric
// cell, or the rank of a text among the column's texts (byte-wise, as unsigned
// characters), so that every comparison while sorting is one of two numbers. Row r's key
// is at index r; row 0 (the heading) has none that is ever compared.
class RowKeys {
 public:
  RowKeys(const Grid& grid, int column, bool asText, Dialogs& dialogs) {
    const int rows = grid.RowCount();
    keys_.assign(static_cast<std::size_t>(rows), 0.0);
    if (asText) {
      RankTexts(grid, column);
      return;
    }
    bool unreadable = false;
    for (int r = 1; r < rows; ++r) {
      const std::optional<double> value = TryScoreValue(grid.Cell(column, r));
      unreadable = unreadable || !value;
      keys_[static_cast<std::size_t>(r)] = value.value_or(0.0);
    }
    // A text that is not a number sorts as 0 and is reported once per sort.
    if (unreadable) ShowNotAValidInput(dialogs);
  }

  double Key(int row) const { return keys_[static_cast<std::size_t>(row)]; }

 private:
  void RankTexts(const Grid& grid, int column) {
    std::vector<std::pair<std::string_view, int>> texts;
    texts.reserve(static_cast<std::size_t>(std::max(grid.RowCount() - 1, 0)));
    for (int r = 1; r < grid.RowCount(); ++r) texts.emplace_back(grid.Cell(column, r), r);
    // char_traits<char> compares as unsigned char: a plain byte-wise ordinal order.
    std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    double rank = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (i > 0 && texts[i - 1].first != texts[i].first) ++rank;
      keys_[static_cast<std::size_t>(texts[i].second)] = rank;
    }
  }

  std::vector<double> keys_;
};

// Stable-sorts, in place, the rows standing at positions first, first + step, ... below
// `end` of `order`, so that with `largerFirst` larger keys come first.
class ChainSorter {
 public:
  ChainSorter(const RowKeys& keys, bool largerFirst) : keys_(keys), largerFirst_(largerFirst) {}

  void Sort(std::vector<int>& order, int first, int step, int end) {
    const int length = first < end ? (end - first + step - 1) / step : 0;
    if (length < 2) return;
    if (length <= kInsertionLimit) {
      // Short chains (the first passes of the gap sort hold thousands of them): an
      // insertion pass in place, stable because only strictly misplaced rows move.
      for (int i = first + step; i < end; i += step) {
        const int row = order[static_cast<std::size_t>(i)];
        int j = i - step;
        for (; j >= first && Before(row, order[static_cast<std::size_t>(j)]); j -= step)
          order[static_cast<std::size_t>(j + step)] = order[static_cast<std::size_t>(j)];
        order[static_cast<std::size_t>(j + step)] = row;
      }
      return;
    }
    // Longer chains: sorted as (key, row) pairs, so comparisons read no other memory.
    rows_.clear();
    for (int i = first; i < end; i += step) {
      const int row = order[static_cast<std::size_t>(i)];
      rows_.emplace_back(largerFirst_ ? -keys_.Key(row) : keys_.Key(row), row);
    }
    std::stable_sort(rows_.begin(), rows_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t next = 0;
    for (int i = first; i < end; i += step) order[static_cast<std::size_t>(i)] = rows_[next++].second;
  }

 private:
  static constexpr int kInsertionLimit = 24;

  // Whether row a must stand before row b.
  bool Before(int a, int b) const { return largerFirst_ ? keys_.Key(b) < keys_.Key(a) : keys_.Key(a) < keys_.Key(b); }

  const RowKeys& keys_;
  bool largerFirst_;
  std::vector<std::pair<double, int>> rows_;  // reused between chains
};

bool IsDescending(std::string_view direction) noexcept { return direction == "D"; }

// Puts the texts in the computed order: row r takes what row order[r] held. Tags stay.
void ApplyOrder(Grid& grid, const std::vector<int>& order, bool keepColumn0) {
  grid.ReorderRowTexts(order, keepColumn0 ? 1 : 0);
}

bool TooFewRowsToCompare(const Grid& grid) noexcept { return grid.RowCount() < 3; }

}  // namespace

// An exchange sort that passes until nothing moves exchanges only neighbours that are out
// of order, so equal rows keep their order: its result is that of any stable sort.
void SortGridRows(Grid& grid, int column, std::string_view direction, bool asText, bool keepColumn0,
                  Dialogs& dialogs) {
  if (TooFewRowsToCompare(grid)) return;
  const RowKeys keys(grid, column, asText, dialogs);
  std::vector<int> order(static_cast<std::size_t>(grid.RowCount()));
  std::iota(order.begin(), order.end(), 0);
  ChainSorter(keys, IsDescending(direction)).Sort(order, 1, 1, grid.RowCount());
  ApplyOrder(grid, order, keepColumn0);
}

// Each pass of the gap sort walks every chain of rows `gap` apart (from row 1) as an
// insertion pass that exchanges only pairs out of order; once a new row stands in order
// the rest of its walk exchanges nothing. So a pass is a stable sort of each chain, and
// the passes are done chain by chain with a stable sort, giving the same rows in the same
// places as the walk.
void SortGridColumn(Grid& grid, int column, std::string_view direction, bool asText, bool keepColumn0,
                    Dialogs& dialogs) {
  const bool descending = IsDescending(direction);
  SetSortState(grid, column, descending);
  if (TooFewRowsToCompare(grid)) return;
  const RowKeys keys(grid, column, asText, dialogs);
  // Numbers: "D" largest first. Texts the other way round: "D" smallest first (A to Z).
  const bool largerFirst = asText ? !descending : descending;
  const int rows = grid.RowCount();
  std::vector<int> order(static_cast<std::size_t>(rows));
  std::iota(order.begin(), order.end(), 0);
  ChainSorter sorter(keys, largerFirst);
  for (int gap = rows / 2; gap > 0; gap /= 2) {
    // The chain through row 0 starts at `gap`: the heading never takes part.
    for (int start = 0; start < gap; ++start) sorter.Sort(order, start == 0 ? gap : start, gap, rows);
  }
  ApplyOrder(grid, order, keepColumn0);
}

}  // namespace quenchel
