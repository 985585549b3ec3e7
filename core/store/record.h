#pragma once
// One record of a record list: 26 text cells of at most 59 bytes each.

#include <array>
#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>

namespace quenchel {

class DSList;
class RecordIndex;

class DSNode {
 public:
  static constexpr int kCellCount = 26;
  static constexpr std::size_t kCellCapacity = 59;  // bytes; the file format's cell line limit
  static constexpr std::string_view kBufText = "0123456789012345678";

  DSNode() = default;
  // A copy is always free-standing: it takes the cells (and mark), never the links.
  DSNode(const DSNode& other);
  // Assigning to a stored record overwrites its cells in place; its list keeps track of
  // key changes, so look-ups stay right.
  DSNode& operator=(const DSNode& other);
  ~DSNode() = default;

  // Cell i (0..25); an index outside that range reads as the empty text.
  std::string_view Cell(int i) const noexcept {
    if (i < 0 || i >= kCellCount) return {};
    const std::size_t at = static_cast<std::size_t>(i);
    return std::string_view(text_.data() + offsets_[at], offsets_[at + 1] - offsets_[at]);
  }
  std::string CellString(int i) const { return std::string(Cell(i)); }
  // The bytes of all 26 cells together.
  std::size_t CellsSize() const noexcept { return offsets_[kCellCount] - offsets_[0]; }
  // Stores the text, cut to 59 bytes (and at an embedded NUL, as the text ends there).
  // An index outside 0..25 is ignored.
  void SetCell(int i, std::string_view text);
  // Stores all 26 cells at once (each cut as SetCell cuts it), laying the text out once
  // instead of moving it for every cell: how the file reader fills a record.
  void SetCells(const std::array<std::string_view, kCellCount>& cells);
  bool CellIs(int i, std::string_view text) const noexcept { return Cell(i) == text; }

  bool Marked() const noexcept { return marked_; }
  // The diagnostic text set when the record is placed in a list; empty otherwise.
  std::string_view Buf() const noexcept { return inList_ ? kBufText : std::string_view(); }
  // True when this record is stored in the given list (identity, not content).
  bool BelongsTo(const DSList& list) const noexcept { return owner_ == &list; }

 private:
  friend class DSList;
  friend class RecordIndex;

  // A copy whose text lives in a list's memory.
  DSNode(const DSNode& other, std::pmr::memory_resource* memory);
  explicit DSNode(std::pmr::memory_resource* memory) : text_(memory) {}

  static std::string_view CutToCell(std::string_view text) noexcept;
  void AssignCell(int i, std::string_view text);  // text already cut
  void LayOutCells(const std::array<std::string_view, kCellCount>& cells);  // texts already cut

  // The cells are kept packed one after another in `text_`; cell i is the bytes from
  // offsets_[i] to offsets_[i + 1]. Most cells are short or empty, so a record takes a
  // small fraction of 26 fixed 60-byte slots, which matters for large competitions. A
  // stored record's text lives in its list's memory, a free-standing one's on the heap.
  std::array<std::uint16_t, kCellCount + 1> offsets_{};
  bool marked_ = false;
  bool inList_ = false;
  std::pmr::string text_;
  // Links and book-keeping of the owning list; null for a free-standing record.
  DSList* owner_ = nullptr;
  DSNode* next_ = nullptr;
  DSNode* before_ = nullptr;
  std::uint64_t order_ = 0;  // increases along the chain; orders the index chains
  // The other records with the same cell 0 ([0]) and with the same cells 0 and 1 ([1]),
  // in list order; the first record's `before` is the last of its chain.
  struct IndexLinks {
    DSNode* next = nullptr;
    DSNode* before = nullptr;
  };
  std::array<IndexLinks, 2> indexLinks_{};
};

// A free-standing record with all cells empty.
inline DSNode NewRecord() { return DSNode(); }

// Convenience for building records in code: cells 0.. in order.
DSNode MakeRecord(std::initializer_list<std::string_view> cells);

}  // namespace quenchel
