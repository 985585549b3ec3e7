#include "store/add_sorted_order.h"

#include <cstdint>
#include <utility>

#include "store/dslist.h"

namespace quenchel {

namespace {

using SortKey = DSList::SortKey;
constexpr std::size_t kNone = SIZE_MAX;

// The list as an implicit treap: its in-order walk is the list order, and every subtree
// knows its record with the largest number and its record with the largest text. Under
// the numeric rule a subtree holds a record greater than the new key exactly when its
// largest number is greater, under the text rule exactly when its largest text is, and
// neither record can be greater when the other rule's record is not; so asking both
// records is right under either rule, and the first greater record is found by
// descending the tree.
class OrderTree {
 public:
  explicit OrderTree(std::span<const std::string_view> keys) {
    keys_.reserve(keys.size());
    nodes_.reserve(keys.size());
    for (const std::string_view key : keys) keys_.emplace_back(key);
  }

  // Places record `index` as AddSorted does: before the first greater record, else last.
  void Insert(std::size_t index) {
    nodes_.push_back(Node{.priority = NextPriority(), .largestNumber = index, .largestText = index});
    const auto [before, from] = SplitBeforeFirstGreater(root_, keys_[index]);
    root_ = Merge(Merge(before, index), from);
  }

  std::vector<std::size_t> InOrder() const {
    std::vector<std::size_t> order;
    order.reserve(nodes_.size());
    std::vector<std::size_t> path;
    std::size_t node = root_;
    while (node != kNone || !path.empty()) {
      for (; node != kNone; node = nodes_[node].left) path.push_back(node);
      node = path.back();
      path.pop_back();
      order.push_back(node);
      node = nodes_[node].right;
    }
    return order;
  }

 private:
  struct Node {
    std::uint64_t priority = 0;
    std::size_t left = kNone;
    std::size_t right = kNone;
    std::size_t largestNumber;
    std::size_t largestText;
  };

  std::uint64_t NextPriority() noexcept {
    // splitmix64: a fixed seed keeps runs repeatable; the shape only affects speed.
    std::uint64_t z = (seed_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  bool HoldsGreater(std::size_t subtree, const SortKey& newKey) const noexcept {
    if (subtree == kNone) return false;
    const Node& node = nodes_[subtree];
    return DSList::IsGreater(keys_[node.largestNumber], newKey) || DSList::IsGreater(keys_[node.largestText], newKey);
  }

  void Update(std::size_t index) noexcept {
    Node& node = nodes_[index];
    node.largestNumber = node.largestText = index;
    for (const std::size_t child : {node.left, node.right}) {
      if (child == kNone) continue;
      const Node& sub = nodes_[child];
      if (keys_[sub.largestNumber].number > keys_[node.largestNumber].number) node.largestNumber = sub.largestNumber;
      if (keys_[sub.largestText].text > keys_[node.largestText].text) node.largestText = sub.largestText;
    }
  }

  // Splits a subtree into the records before its first record greater than `newKey` and
  // the records from that one on.
  std::pair<std::size_t, std::size_t> SplitBeforeFirstGreater(std::size_t subtree, const SortKey& newKey) {
    if (subtree == kNone) return {kNone, kNone};
    Node& node = nodes_[subtree];
    if (HoldsGreater(node.left, newKey)) {
      const auto [before, from] = SplitBeforeFirstGreater(node.left, newKey);
      nodes_[subtree].left = from;
      Update(subtree);
      return {before, subtree};
    }
    if (DSList::IsGreater(keys_[subtree], newKey)) {
      const std::size_t before = node.left;
      node.left = kNone;
      Update(subtree);
      return {before, subtree};
    }
    const auto [before, from] = SplitBeforeFirstGreater(node.right, newKey);
    nodes_[subtree].right = before;
    Update(subtree);
    return {subtree, from};
  }

  // Joins two subtrees, every record of `first` before every record of `second`.
  std::size_t Merge(std::size_t first, std::size_t second) {
    if (first == kNone) return second;
    if (second == kNone) return first;
    if (nodes_[first].priority > nodes_[second].priority) {
      nodes_[first].right = Merge(nodes_[first].right, second);
      Update(first);
      return first;
    }
    nodes_[second].left = Merge(first, nodes_[second].left);
    Update(second);
    return second;
  }

  std::vector<SortKey> keys_;
  std::vector<Node> nodes_;
  std::size_t root_ = kNone;
  std::uint64_t seed_ = 0x5EED;
};

}  // namespace

std::vector<std::size_t> AddSortedOrder(std::span<const std::string_view> keys) {
  OrderTree tree(keys);
  for (std::size_t i = 0; i < keys.size(); ++i) tree.Insert(i);
  return tree.InOrder();
}

}  // namespace quenchel
