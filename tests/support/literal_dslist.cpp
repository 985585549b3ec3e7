/*
 * A plain std::list of DSNode records, searched from the head on every call, keyed by cell 0 or,
 * in the "2" variants, by cells 0 and 1. AddSorted inserts a copy of the record before the first
 * record whose key is greater. Update and Update2 overwrite a found record, or add the record in
 * key order and return nullptr. SortByCell1 is a bubble sort on cell 1 that restarts from the head
 * after each exchange.
 */
#include "support/literal_dslist.h"

#include <iterator>

#include "store/cell_text.h"

namespace quenchel::literal {

DSNode* LiteralList::Find(const DSNode& pattern) {
  for (DSNode& node : chain_)
    if (node.Cell(0) == pattern.Cell(0)) return &node;
  return nullptr;
}

DSNode* LiteralList::Find2(const DSNode& pattern) {
  for (DSNode& node : chain_)
    if (node.Cell(0) == pattern.Cell(0) && node.Cell(1) == pattern.Cell(1)) return &node;
  return nullptr;
}

DSNode& LiteralList::AddSorted(const DSNode& record) {
  const std::string_view key = record.Cell(0);
  const long long number = ReadLong(key);
  auto at = chain_.begin();
  for (; at != chain_.end(); ++at) {
    // A key that reads as a nonzero number compares by number, any other by text. Example:
    // inserting "10" among "9" and "20": 9 > 10 is false and 20 > 10 is true, so it lands between
    // them. An equal key is not greater, so a duplicate goes after the records it equals.
    const bool greater = number != 0 ? ReadLong(at->Cell(0)) > number : at->Cell(0) > key;
    if (greater) break;
  }
  DSNode copy(record);
  return *chain_.insert(at, copy);
}

DSNode* LiteralList::Update(const DSNode& record) {
  DSNode* found = Find(record);
  if (found == nullptr) {
    AddSorted(record);
    return nullptr;
  }
  // Cell 0, the key, stays; cells 1 onward take the new values. Update2 instead replaces the whole
  // record.
  for (int i = 1; i < DSNode::kCellCount; ++i) found->SetCell(i, record.Cell(i));
  return found;
}

DSNode* LiteralList::Update2(const DSNode& record) {
  DSNode* found = Find2(record);
  if (found == nullptr) {
    AddSorted(record);
    return nullptr;
  }
  *found = record;
  return found;
}

bool LiteralList::Delete(const DSNode* pattern) {
  if (pattern == nullptr) return false;
  for (auto at = chain_.begin(); at != chain_.end(); ++at)
    if (at->Cell(0) == pattern->Cell(0)) {
      chain_.erase(at);
      return true;
    }
  return false;
}

bool LiteralList::Delete2(const DSNode* pattern) {
  if (pattern == nullptr) return false;
  for (auto at = chain_.begin(); at != chain_.end(); ++at)
    if (at->Cell(0) == pattern->Cell(0) && at->Cell(1) == pattern->Cell(1)) {
      chain_.erase(at);
      return true;
    }
  return false;
}

bool LiteralList::SortByCell1(char mode) {
  // Any mode other than 'b', or an empty list, leaves the order untouched and still reports
  // success.
  if (mode != 'b' || chain_.empty()) return true;
  auto first = chain_.begin();
  while (true) {
    const auto second = std::next(first);
    if (second == chain_.end()) return true;
    if (first->Cell(1) > second->Cell(1)) {
      // Moving `second` before `first` swaps the adjacent pair without copying records.
      chain_.splice(first, chain_, second);  // exchange the pair
      first = chain_.begin();               // and start again from the head
    } else {
      first = second;
    }
  }
}

std::vector<std::size_t> AddSortedOrderOf(const std::vector<std::string>& keys) {
  LiteralList list;
  // Cell 1 of each record carries its index into `keys`, so the index can be read back after
  // sorting.
  for (std::size_t i = 0; i < keys.size(); ++i) list.AddSorted(MakeRecord({keys[i], std::to_string(i)}));
  std::vector<std::size_t> order;
  for (const DSNode& record : list.Records()) order.push_back(std::stoul(record.CellString(1)));
  return order;
}

}  // namespace quenchel::literal
