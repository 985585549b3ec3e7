#pragma once
// Finds the first record, in list order, with a given key: cell 0 alone, or cells 0 and 1.
// The records of one key are chained in list order through links kept in the records
// themselves, and a flat open-addressing table holds the first record of every chain. So
// indexing a record allocates nothing, and the whole index is released at once.

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace quenchel {

class DSNode;

class RecordIndex {
 public:
  enum class Key { Cell0 = 0, Cells0And1 = 1 };
  explicit RecordIndex(Key key) noexcept : key_(key) {}

  // The first record keyed `key0` (and `key1` for Cells0And1); null when there is none.
  DSNode* First(std::string_view key0, std::string_view key1 = {}) const noexcept;
  // Chains a record of the list under its current key, at its place in list order (its
  // order number); it must not be indexed already.
  void Insert(DSNode& node);
  // Unchains an indexed record; call it before the record's key changes.
  void Erase(DSNode& node) noexcept;
  void Clear() noexcept;
  // Exchanges the contents with an index of the same key.
  void Swap(RecordIndex& other) noexcept {
    slots_.swap(other.slots_);
    std::swap(used_, other.used_);
  }
  // Room for this many keys without growing the table.
  void Reserve(std::size_t keys);

 private:
  struct Slot {
    std::size_t hash = 0;
    DSNode* first = nullptr;  // null: an empty slot
  };

  std::size_t Hash(std::string_view key0, std::string_view key1) const noexcept;
  std::size_t HashOf(const DSNode& node) const noexcept;
  bool HasKey(const DSNode& node, std::string_view key0, std::string_view key1) const noexcept;
  // The slot of the key, or the empty slot where it would go.
  std::size_t Find(std::size_t hash, std::string_view key0, std::string_view key1) const noexcept;
  void RemoveSlot(std::size_t at) noexcept;
  void Grow(std::size_t slots);

  Key key_;
  std::vector<Slot> slots_;  // a power of two in size, or empty
  std::size_t used_ = 0;
};

}  // namespace quenchel
