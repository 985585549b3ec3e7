#pragma once
// Where AddSorted would place a run of records, computed in O(n log n) instead of a walk
// from the head per record.

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace quenchel {

// Inserting records keyed keys[0], keys[1], ... one after another with AddSorted into an
// empty list leaves them in the order answered (indices into `keys`).
std::vector<std::size_t> AddSortedOrder(std::span<const std::string_view> keys);

}  // namespace quenchel
