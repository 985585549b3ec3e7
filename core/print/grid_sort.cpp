#include "print/grid_sort.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

#include "print/grid.h"
#include "print/grid_utils.h"
#include "store/values.h"

namespace quenchel {

namespace {

// The sort key of every row, read once per sort. Row r's key is at index r; row 0 (the
// heading) has none that is ever compared.
class RowKeys {
 public:
  RowKeys(const Grid& grid, int column, bool asText, Dialogs& dialogs) : asText_(asText) {
    const int rows = grid.RowCount();
    if (asText_) {
      texts_.reserve(static_cast<std::size_t>(rows));
      for (int r = 0; r < rows; ++r) texts_.push_back(grid.Cell(column, r));
      return;
    }
    numbers_.reserve(static_cast<std::size_t>(rows));
    bool unreadable = false;
    for (int r = 0; r < rows; ++r) {
      const std::optional<double> value = r == 0 ? 0.0 : TryScoreValue(grid.Cell(column, r));
      unreadable = unreadable || !value;
      numbers_.push_back(value.value_or(0.0));
    }
    // A text that is not a number sorts as 0 and is reported once per sort.
    if (unreadable) ShowNotAValidInput(dialogs);
  }

  // Whether row a's key sorts strictly before row b's: bytes for texts (as unsigned
  // characters), values for numbers.
  bool Less(int a, int b) const {
    if (asText_) return texts_[static_cast<std::size_t>(a)] < texts_[static_cast<std::size_t>(b)];
    return numbers_[static_cast<std::size_t>(a)] < numbers_[static_cast<std::size_t>(b)];
  }

 private:
  bool asText_;
  std::vector<std::string_view> texts_;  // views into the grid, which does not change while sorting
  std::vector<double> numbers_;
};

bool IsDescending(std::string_view direction) noexcept { return direction == "D"; }

// Stable-sorts the rows at the given positions of `order` (positions into the row order)
// so that, with `largerFirst`, larger keys come first.
void StableSortPositions(std::vector<int>& order, const std::vector<int>& positions, const RowKeys& keys,
                         bool largerFirst) {
  std::vector<int> rows;
  rows.reserve(positions.size());
  for (const int position : positions) rows.push_back(order[static_cast<std::size_t>(position)]);
  if (largerFirst)
    std::stable_sort(rows.begin(), rows.end(), [&keys](int a, int b) { return keys.Less(b, a); });
  else
    std::stable_sort(rows.begin(), rows.end(), [&keys](int a, int b) { return keys.Less(a, b); });
  for (std::size_t i = 0; i < positions.size(); ++i) order[static_cast<std::size_t>(positions[i])] = rows[i];
}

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
  std::vector<int> dataRows(order.begin() + 1, order.end());
  StableSortPositions(order, dataRows, keys, IsDescending(direction));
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
  std::vector<int> chain;
  for (int gap = rows / 2; gap > 0; gap /= 2) {
    for (int start = 0; start < gap; ++start) {
      chain.clear();
      for (int position = start; position < rows; position += gap)
        if (position >= 1) chain.push_back(position);
      if (chain.size() > 1) StableSortPositions(order, chain, keys, largerFirst);
    }
  }
  ApplyOrder(grid, order, keepColumn0);
}

}  // namespace quenchel
