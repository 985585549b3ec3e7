// The placement of a whole run of records computed at once must be exactly where the
// literal list's AddSorted, walking from the head for every record, puts them.

#include "store/add_sorted_order.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/literal_dslist.h"
#include "support/random_keys.h"

namespace quenchel {
namespace {

using literal::AddSortedOrderOf;

std::vector<std::size_t> FastOrder(const std::vector<std::string>& keys) {
  const std::vector<std::string_view> views(keys.begin(), keys.end());
  return AddSortedOrder(views);
}

TEST(AddSortedOrderOf, SmallRunsAsTheListPlacesThem) {
  const std::vector<std::vector<std::string>> runs = {
      {},
      {"7"},
      {"10", "9", "2"},
      {"B", "10", "A", "2"},
      {"", "-3"},
      {"-3", ""},
      {"5", "A", "3"},
      {"", "A", "", "0", "-0", " 7"},
      {"5", "4", "3", "2", "1", "5", "4"},
  };
  for (const auto& keys : runs) {
    SCOPED_TRACE(testing::PrintToString(keys));
    EXPECT_EQ(FastOrder(keys), AddSortedOrderOf(keys));
  }
}

TEST(AddSortedOrderOf, RandomRunsAsTheListPlacesThem) {
  constexpr int kCases = 4000;
  int wrong = 0;
  for (std::uint32_t seed = 1; seed <= kCases; ++seed) {
    testsupport::RandomKeys random(seed);
    std::vector<std::string> keys(random.Pick(seed % 10 == 0 ? 300 : 40));
    for (std::string& key : keys) key = random.Next();
    if (FastOrder(keys) != AddSortedOrderOf(keys) && ++wrong <= 3)
      ADD_FAILURE() << "seed " << seed << ": " << testing::PrintToString(keys);
  }
  EXPECT_EQ(wrong, 0);
}

// Runs whose keys all read a number other than 0, or all read 0, are placed by a stable
// sort; runs that mix the two by the tree.
TEST(AddSortedOrderOf, RunsOfOneKindAsTheListPlacesThem) {
  const std::vector<std::string> numbers = {"7", "-3", " 12", "7x", "100", "-3", "2", "0012", "+5", "9"};
  const std::vector<std::string> texts = {"", "0", "-0", "abc", "Abc", " x", "abc", "zz", "x1", "0.0"};
  int wrong = 0;
  for (std::uint32_t seed = 1; seed <= 500; ++seed) {
    testsupport::RandomKeys random(seed);
    const std::vector<std::string>& pool = seed % 2 == 0 ? numbers : texts;
    std::vector<std::string> keys(random.Pick(60));
    for (std::string& key : keys) key = pool[random.Pick(pool.size())];
    if (FastOrder(keys) != AddSortedOrderOf(keys) && ++wrong <= 3)
      ADD_FAILURE() << "seed " << seed << ": " << testing::PrintToString(keys);
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace quenchel
