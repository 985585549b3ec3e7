#include "store/add_sorted_order.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

#include "store/dslist.h"

namespace quenchel {

namespace {

using Index = std::uint32_t;
constexpr Index kNone = UINT32_MAX;

// A key reduced to two integers: the number it reads and the rank of its text among all
// the keys (equal texts share a rank). Comparing ranks is comparing texts bytewise, so
// the rule of DSList::IsGreater holds unchanged, without comparing strings in the tree.
struct RankedKey {
  long long number;
  Index textRank;
};

bool IsGreater(const RankedKey& key, const RankedKey& newKey) noexcept {
  return newKey.number != 0 ? key.number > newKey.number : key.textRank > newKey.textRank;
}

std::vector<RankedKey> RankKeys(std::span<const std::string_view> keys) {
  std::vector<Index> byText(keys.size());
  std::iota(byText.begin(), byText.end(), Index{0});
  std::sort(byText.begin(), byText.end(), [&keys](Index a, Index b) { return keys[a] < keys[b]; });
  std::vector<RankedKey> ranked(keys.size());
  Index rank = 0;
  for (std::size_t i = 0; i < byText.size(); ++i) {
    if (i > 0 && keys[byText[i - 1]] != keys[byText[i]]) ++rank;
    ranked[byText[i]] = {DSList::SortKey(keys[byText[i]]).number, rank};
  }
  return ranked;
}

// The list as an implicit treap: its in-order walk is the list order, and every subtree
// knows the largest number and the largest text rank among its records. Under the
// numeric rule a subtree holds a record greater than the new key exactly when its largest
// number is greater, under the text rule exactly when its largest text is; so the first
// greater record is found by descending the tree.
class OrderTree {
 public:
  explicit OrderTree(std::vector<RankedKey> keys) : keys_(std::move(keys)) { nodes_.reserve(keys_.size()); }

  // Places record `index` as AddSorted does: before the first greater record, else last.
  void Insert(Index index) {
    const RankedKey& key = keys_[index];
    nodes_.push_back(Node{.priority = NextPriority(), .largestNumber = key.number, .largestRank = key.textRank});
    root_ = InsertInto(root_, index);
  }

  std::vector<std::size_t> InOrder() const {
    std::vector<std::size_t> order;
    order.reserve(nodes_.size());
    std::vector<Index> path;
    Index node = root_;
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
    std::uint32_t priority = 0;
    Index left = kNone;
    Index right = kNone;
    long long largestNumber;
    Index largestRank;
  };

  std::uint32_t NextPriority() noexcept {
    // xorshift32: a fixed seed keeps runs repeatable; the shape only affects speed.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return seed_;
  }

  bool HoldsGreater(Index subtree, const RankedKey& newKey) const noexcept {
    if (subtree == kNone) return false;
    const Node& node = nodes_[subtree];
    return IsGreater(RankedKey{node.largestNumber, node.largestRank}, newKey);
  }

  void Update(Index index) noexcept {
    Node& node = nodes_[index];
    node.largestNumber = keys_[index].number;
    node.largestRank = keys_[index].textRank;
    for (const Index child : {node.left, node.right}) {
      if (child == kNone) continue;
      node.largestNumber = std::max(node.largestNumber, nodes_[child].largestNumber);
      node.largestRank = std::max(node.largestRank, nodes_[child].largestRank);
    }
  }

  // Splits a subtree into the records before its first record greater than `newKey` and
  // the records from that one on.
  std::pair<Index, Index> SplitBeforeFirstGreater(Index subtree, const RankedKey& newKey) {
    if (subtree == kNone) return {kNone, kNone};
    Node& node = nodes_[subtree];
    if (HoldsGreater(node.left, newKey)) {
      const auto [before, from] = SplitBeforeFirstGreater(node.left, newKey);
      node.left = from;
      Update(subtree);
      return {before, subtree};
    }
    if (IsGreater(keys_[subtree], newKey)) {
      const Index before = node.left;
      node.left = kNone;
      Update(subtree);
      return {before, subtree};
    }
    const auto [before, from] = SplitBeforeFirstGreater(node.right, newKey);
    node.right = before;
    Update(subtree);
    return {subtree, from};
  }

  // Inserts record `index` into a subtree in one descent: it becomes the root of the
  // subtree it outranks, which is split around it, and otherwise goes left when the first
  // greater record is the node or lies before it, right when it lies after.
  Index InsertInto(Index subtree, Index index) {
    if (subtree == kNone) return index;
    const RankedKey& newKey = keys_[index];
    Node& node = nodes_[subtree];
    if (nodes_[index].priority > node.priority) {
      const auto [before, from] = SplitBeforeFirstGreater(subtree, newKey);
      nodes_[index].left = before;
      nodes_[index].right = from;
      Update(index);
      return index;
    }
    if (HoldsGreater(node.left, newKey) || IsGreater(keys_[subtree], newKey)) node.left = InsertInto(node.left, index);
    else node.right = InsertInto(node.right, index);
    Update(subtree);
    return subtree;
  }

  std::vector<RankedKey> keys_;
  std::vector<Node> nodes_;
  Index root_ = kNone;
  std::uint32_t seed_ = 0x5EEDu;
};

}  // namespace

std::vector<std::size_t> AddSortedOrder(std::span<const std::string_view> keys) {
  // When every key reads a number other than 0, every insertion compares numbers; when
  // none does, every insertion compares texts. Either way each record goes after the
  // records not greater than it, so the list stays sorted with equal keys in the order
  // they came: a stable sort gives the same order without the tree.
  std::vector<RankedKey> ranked = RankKeys(keys);
  const bool allNumbers = std::all_of(ranked.begin(), ranked.end(), [](const RankedKey& k) { return k.number != 0; });
  const bool noNumbers = std::all_of(ranked.begin(), ranked.end(), [](const RankedKey& k) { return k.number == 0; });
  if (allNumbers || noNumbers) {
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (allNumbers)
      std::stable_sort(order.begin(), order.end(),
                       [&ranked](std::size_t a, std::size_t b) { return ranked[a].number < ranked[b].number; });
    else
      std::stable_sort(order.begin(), order.end(),
                       [&ranked](std::size_t a, std::size_t b) { return ranked[a].textRank < ranked[b].textRank; });
    return order;
  }
  OrderTree tree(std::move(ranked));
  for (Index i = 0; i < keys.size(); ++i) tree.Insert(i);
  return tree.InOrder();
}

}  // namespace quenchel
