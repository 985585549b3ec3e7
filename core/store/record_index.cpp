/*
 * Hash index from a record's key (cell 0, or cells 0 and 1, as key_ says) to the chain of records
 * that share that key. The table uses open addressing with linear probing over a power-of-two
 * size; each slot holds a key's hash and the first record of its chain, and the chain runs through
 * that key's IndexLinks in each record, in increasing order_. Insert and Erase read the key from
 * the record's current cells, so a record must be erased before its key cells change and inserted
 * again after.
 */
#include "store/record_index.h"

#include <bit>
#include <functional>

#include "store/record.h"

namespace quenchel {

namespace {
// Slots in use stay under 7/10 of the table, so a probe rarely walks far.
constexpr std::size_t kLoadTenths = 7;
// With the 7/10 load limit, this first table holds 11 keys before it grows.
constexpr std::size_t kSmallestTable = 16;
}  // namespace

std::size_t RecordIndex::Hash(std::string_view key0, std::string_view key1) const noexcept {
  const std::size_t first = std::hash<std::string_view>{}(key0);
  if (key_ == Key::Cell0) return first;
  const std::size_t second = std::hash<std::string_view>{}(key1);
  // Mixes the second hash with shifted copies of the first, so swapping the two cells usually
  // changes the hash.
  return first ^ (second + 0x9e3779b97f4a7c15ULL + (first << 6) + (first >> 2));
}

std::size_t RecordIndex::HashOf(const DSNode& node) const noexcept {
  return Hash(node.Cell(0), key_ == Key::Cell0 ? std::string_view() : node.Cell(1));
}

bool RecordIndex::HasKey(const DSNode& node, std::string_view key0, std::string_view key1) const noexcept {
  return node.Cell(0) == key0 && (key_ == Key::Cell0 || node.Cell(1) == key1);
}

std::size_t RecordIndex::Find(std::size_t hash, std::string_view key0, std::string_view key1) const noexcept {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    // Returns the key's slot or the first empty one; the load limit always leaves an empty slot,
    // so the walk ends.
    if (slot.first == nullptr || (slot.hash == hash && HasKey(*slot.first, key0, key1))) return at;
  }
}

DSNode* RecordIndex::First(std::string_view key0, std::string_view key1) const noexcept {
  // This also keeps Find off a table of size 0, whose mask would wrap.
  if (used_ == 0) return nullptr;
  return slots_[Find(Hash(key0, key1), key0, key1)].first;
}

void RecordIndex::Reserve(std::size_t keys) {
  // For 100 keys, 100 * 10 / 7 + 1 = 143, rounded up to 256 slots; a smaller request never shrinks
  // the table.
  const std::size_t needed = std::bit_ceil(std::max(kSmallestTable, keys * 10 / kLoadTenths + 1));
  if (needed > slots_.size()) Grow(needed);
}

void RecordIndex::Grow(std::size_t slots) {
  // The keys in the old table are distinct, so each slot only needs the first empty place from its
  // home; the chains go along untouched.
  std::vector<Slot> old(slots);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.first == nullptr) continue;
    std::size_t at = slot.hash & mask;
    while (slots_[at].first != nullptr) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

void RecordIndex::Insert(DSNode& node) {
  // An empty table (size 0) always grows to 16 here, before Find needs a slot.
  if ((used_ + 1) * 10 > slots_.size() * kLoadTenths) Grow(std::max(kSmallestTable, 2 * slots_.size()));
  const std::string_view key0 = node.Cell(0);
  const std::string_view key1 = key_ == Key::Cell0 ? std::string_view() : node.Cell(1);
  const std::size_t hash = Hash(key0, key1);
  Slot& slot = slots_[Find(hash, key0, key1)];
  DSNode::IndexLinks& links = node.indexLinks_[static_cast<int>(key_)];
  const auto linksOf = [this](DSNode* record) -> DSNode::IndexLinks& {
    return record->indexLinks_[static_cast<int>(key_)];
  };
  if (slot.first == nullptr) {
    slot = {hash, &node};
    // A lone record is its own last record.
    links = {nullptr, &node};
    ++used_;
    return;
  }
  // The chain runs in list order; the first record's `before` is the last record. A new
  // record nearly always goes last.
  DSNode* first = slot.first;
  DSNode* last = linksOf(first).before;
  // Appending: the new record follows the old last one, and the first record's before now names
  // it.
  if (last->order_ < node.order_) {
    linksOf(last).next = &node;
    links = {nullptr, last};
    linksOf(first).before = &node;
    return;
  }
  DSNode* after = last;  // a record known to come after the new one
  while (after != first && linksOf(after).before->order_ > node.order_) after = linksOf(after).before;
  if (after == first) {
    // The new first record takes over the last-record link that the old first record held.
    links = {first, last};
    linksOf(first).before = &node;
    slot.first = &node;
    return;
  }
  DSNode* before = linksOf(after).before;
  linksOf(before).next = &node;
  links = {after, before};
  // Chain orders 2, 5, 9 and a new 7: after stops at 9 and before is 5, giving 2, 5, 7, 9.
  linksOf(after).before = &node;
}

void RecordIndex::Erase(DSNode& node) noexcept {
  if (used_ == 0) return;
  const std::string_view key0 = node.Cell(0);
  const std::string_view key1 = key_ == Key::Cell0 ? std::string_view() : node.Cell(1);
  const std::size_t at = Find(Hash(key0, key1), key0, key1);
  Slot& slot = slots_[at];
  // No chain holds these cells, so there is nothing to unlink.
  if (slot.first == nullptr) return;
  const auto linksOf = [this](DSNode* record) -> DSNode::IndexLinks& {
    return record->indexLinks_[static_cast<int>(key_)];
  };
  DSNode::IndexLinks& links = linksOf(&node);
  DSNode* first = slot.first;
  if (&node == first) {
    if (links.next == nullptr) {
      // The last record with its key frees the slot.
      RemoveSlot(at);
    } else {
      // The next record becomes the first and takes over the last-record link.
      linksOf(links.next).before = links.before;  // the last record
      slot.first = links.next;
    }
  } else {
    linksOf(links.before).next = links.next;
    if (links.next != nullptr) linksOf(links.next).before = links.before;
    else linksOf(first).before = links.before;
  }
  links = {};
}

void RecordIndex::RemoveSlot(std::size_t at) noexcept {
  // Linear probing without markers: later slots of the run move back into the gap when
  // their home lies at or before it, so every key stays reachable from its home.
  const std::size_t mask = slots_.size() - 1;
  std::size_t gap = at;
  for (std::size_t next = (gap + 1) & mask; slots_[next].first != nullptr; next = (next + 1) & mask) {
    const std::size_t home = slots_[next].hash & mask;
    // Distance from home to next versus from gap to next, cyclically.
    if (((next - home) & mask) >= ((next - gap) & mask)) {
      slots_[gap] = slots_[next];
      gap = next;
    }
  }
  // The final gap is emptied, which ends the run there.
  slots_[gap] = Slot{};
  --used_;
}

void RecordIndex::Clear() noexcept {
  // Frees the table; the next Insert grows it back to 16 slots.
  slots_ = {};
  used_ = 0;
}

}  // namespace quenchel
