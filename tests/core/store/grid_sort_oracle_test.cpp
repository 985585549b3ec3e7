// The grid sorts against their literal versions on random grids: the same texts in the
// same rows, the same tags, the same sort state.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/scripted_dialogs.h"
#include "store/grid.h"
#include "store/grid_sort.h"
#include "store/grid_utils.h"
#include "support/literal_grid_sort.h"

namespace quenchel {
namespace {

// Texts that sort in every interesting way: numbers with ties, signs and decimals,
// blanks, did-not-finish, words of either case, texts that are not numbers.
std::string RandomText(std::mt19937& random) {
  static const char* const kPool[] = {"",    " ",    "0",  "1",   "2",   "2.0", "10",  "-1",  "3.5",  "DNF",
                                      "dnf", "NULL", "a",  "A",   "Abc", "abc", "x1",  "1x",  "  7",  "7,5",
                                      "9",   "99",   "-0", "1e2", "Zed", "zed", "\xE9", "100", "0.25", "5"};
  return kPool[std::uniform_int_distribution<std::size_t>(0, std::size(kPool) - 1)(random)];
}

Grid RandomGrid(std::mt19937& random, int rows, int columns) {
  Grid grid(columns, rows);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      // Column 0 keeps a row label so moves of whole rows show.
      grid.SetCell(c, r, c == 0 ? "row" + std::to_string(r) : RandomText(random));
      grid.SetTag(c, r, static_cast<std::uint32_t>(random()));
    }
  return grid;
}

void ExpectSameGrid(const Grid& actual, const Grid& expected) {
  ASSERT_EQ(actual.RowCount(), expected.RowCount());
  ASSERT_EQ(actual.ColCount(), expected.ColCount());
  for (int r = 0; r < actual.RowCount(); ++r)
    for (int c = 0; c < actual.ColCount(); ++c) {
      ASSERT_EQ(actual.Cell(c, r), expected.Cell(c, r)) << "column " << c << " row " << r;
      ASSERT_EQ(actual.Tag(c, r), expected.Tag(c, r)) << "column " << c << " row " << r;
    }
}

TEST(GridSortOracle, BothSortsMatchTheLiteralSortsOnRandomGrids) {
  std::mt19937 random(20261213);
  const char* const directions[] = {"D", "A", "x"};
  for (int trial = 0; trial < 600; ++trial) {
    const int rows = std::uniform_int_distribution<int>(1, 70)(random);
    const int columns = std::uniform_int_distribution<int>(2, 5)(random);
    const Grid original = RandomGrid(random, rows, columns);
    const char* direction = directions[trial % 3];
    const bool asText = (trial / 3) % 2 == 0;
    const bool keepColumn0 = (trial / 6) % 2 == 0;
    // Sorting on a column that is kept in place never moves what it compares, so the
    // literal exchange sort would pass forever: with column 0 kept, sort another.
    const int column = std::uniform_int_distribution<int>(keepColumn0 ? 1 : 0, columns - 1)(random);
    SCOPED_TRACE("trial " + std::to_string(trial));

    ScriptedDialogs fastDialogs, literalDialogs;
    Grid fast = original, slow = original;
    SortGridRows(fast, column, direction, asText, keepColumn0, fastDialogs);
    literal::SortGridRows(slow, column, direction, asText, keepColumn0, literalDialogs);
    ExpectSameGrid(fast, slow);
    // A text that is not a number is reported once per sort instead of at every comparison.
    EXPECT_EQ(fastDialogs.Messages().size(), literalDialogs.Messages().empty() ? 0u : 1u);

    ScriptedDialogs fastGap, literalGap;
    Grid fastColumn = original, slowColumn = original;
    SortGridColumn(fastColumn, column, direction, asText, keepColumn0, fastGap);
    literal::SortGridColumn(slowColumn, column, direction, asText, keepColumn0, literalGap);
    ExpectSameGrid(fastColumn, slowColumn);
    EXPECT_EQ(fastGap.Messages().size(), literalGap.Messages().empty() ? 0u : 1u);
  }
}

}  // namespace
}  // namespace quenchel
