#include "store/record.h"

#include <algorithm>
#include <functional>

#include "store/dslist.h"

namespace quenchel {

// A copy's text is on the heap whatever list the original is in.
DSNode::DSNode(const DSNode& other) : offsets_(other.offsets_), marked_(other.marked_), text_(other.text_) {}

DSNode::DSNode(const DSNode& other, std::pmr::memory_resource* memory)
    : offsets_(other.offsets_), marked_(other.marked_), text_(other.text_, memory) {}

DSNode& DSNode::operator=(const DSNode& other) {
  if (this == &other) return *this;
  std::array<std::string_view, kCellCount> cells;
  for (int i = 0; i < kCellCount; ++i) cells[static_cast<std::size_t>(i)] = other.Cell(i);
  SetCells(cells);
  return *this;
}

std::string_view DSNode::CutToCell(std::string_view text) noexcept {
  // A NUL ends the text; cells are short, so a plain walk is quicker than a search call.
  const std::size_t limit = std::min(text.size(), kCellCapacity);
  std::size_t end = 0;
  while (end < limit && text[end] != '\0') ++end;
  return text.substr(0, end);
}

void DSNode::AssignCell(int i, std::string_view text) {
  // The text may be a view into this record's own cells; take a copy before changing them.
  const std::less<const char*> before;
  const bool aliases = !text.empty() && !before(text.data(), text_.data()) &&
                       before(text.data(), text_.data() + text_.size());
  const std::string copy = aliases ? std::string(text) : std::string();
  if (aliases) text = copy;

  const std::size_t at = static_cast<std::size_t>(i);
  const std::size_t oldSize = offsets_[at + 1] - offsets_[at];
  text_.replace(offsets_[at], oldSize, text);
  const int shift = static_cast<int>(text.size()) - static_cast<int>(oldSize);
  for (std::size_t next = at + 1; next < offsets_.size(); ++next)
    offsets_[next] = static_cast<std::uint16_t>(offsets_[next] + shift);
}

void DSNode::SetCell(int i, std::string_view text) {
  if (i < 0 || i >= kCellCount) return;
  text = CutToCell(text);
  if (owner_ != nullptr && i <= 1) {
    if (Cell(i) == text) return;
    owner_->KeyWillChange(*this);
    AssignCell(i, text);
    owner_->KeyChanged(*this);
    return;
  }
  AssignCell(i, text);
}

void DSNode::LayOutCells(const std::array<std::string_view, kCellCount>& cells) {
  std::size_t size = 0;
  for (const std::string_view cell : cells) size += cell.size();
  // Built beside the old text, which the cells may point into, then swapped in.
  std::pmr::string text(size, '\0', text_.get_allocator());
  std::size_t at = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    offsets_[i] = static_cast<std::uint16_t>(at);
    cells[i].copy(text.data() + at, cells[i].size());
    at += cells[i].size();
  }
  offsets_[cells.size()] = static_cast<std::uint16_t>(at);
  text_.swap(text);
}

void DSNode::SetCells(const std::array<std::string_view, kCellCount>& cells) {
  std::array<std::string_view, kCellCount> cut;
  for (std::size_t i = 0; i < cells.size(); ++i) cut[i] = CutToCell(cells[i]);
  if (owner_ != nullptr && (Cell(0) != cut[0] || Cell(1) != cut[1])) {
    owner_->KeyWillChange(*this);
    LayOutCells(cut);
    owner_->KeyChanged(*this);
    return;
  }
  LayOutCells(cut);
}

DSNode MakeRecord(std::initializer_list<std::string_view> cells) {
  DSNode record;
  int i = 0;
  for (std::string_view text : cells) record.SetCell(i++, text);
  return record;
}

}  // namespace quenchel
