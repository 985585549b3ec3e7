#pragma once
// DSList: an ordered list of records kept in order of cell 0, with three captions and two
// heading rows. Records handed back are the stored records and may be edited in place.
//
// The order rules are those of a plain walk from the head (see AddSorted). To keep large
// competitions fast, the list also keeps an index of its keys and upper bounds of its
// largest keys; records tell their list when cell 0 or 1 changes, so the index never
// goes stale even when callers edit keys in place.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/record.h"
#include "store/record_index.h"
#include "store/record_memory.h"

namespace quenchel {

class Dialogs;

class DSList {
 public:
  DSList();
  ~DSList();
  DSList(const DSList&) = delete;
  DSList& operator=(const DSList&) = delete;

  // --- walking -------------------------------------------------------------------------
  DSNode* First() const noexcept { return head_; }
  // The record after the given one; with none given, the first record.
  DSNode* Next(const DSNode* record) const noexcept;
  // The record before the given one (none for the first); with none given, none.
  DSNode* Before(const DSNode* record) const noexcept { return record == nullptr ? nullptr : record->before_; }
  int Count() const noexcept { return count_; }
  bool Empty() const noexcept { return head_ == nullptr; }
  DSNode* Last() const noexcept { return tail_; }

  // --- look-ups (first match in list order) --------------------------------------------
  DSNode* Find(const DSNode& pattern) const;
  DSNode* Find2(const DSNode& pattern) const;
  DSNode* FindKey(std::string_view key) const;
  DSNode* FindKey2(std::string_view key0, std::string_view key1) const;
  bool Exists(const DSNode* pattern) const;
  bool Exists2(const DSNode* pattern) const;
  // Records whose cells 1 and 5 both equal the pattern's.
  int CountSame(const DSNode& pattern) const;

  // --- the ordering rule ---------------------------------------------------------------
  // A key as the ordering rule reads it: its text and the number it reads (0 for text).
  struct SortKey {
    explicit SortKey(std::string_view key) noexcept;
    std::string_view text;
    long long number;
  };
  // True when a record keyed `key` is "greater" than a record about to be inserted with
  // `newKey`. The new key decides the rule: when it reads a number other than 0 the keys
  // compare as numbers, otherwise bytewise as unsigned characters. The rule is not an
  // order: each of "" and "-3" is greater than the other under the other's rule.
  static bool IsGreater(const SortKey& key, const SortKey& newKey) noexcept;
  static bool IsGreater(std::string_view key, std::string_view newKey) noexcept;

  // --- changes -------------------------------------------------------------------------
  // Inserts a copy before the first record greater than it (IsGreater); after all records
  // when none is. Returns the stored copy.
  DSNode& AddSorted(const DSNode& record);
  // Stores a copy after the last record, whatever its key. Returns the stored copy.
  DSNode& Append(const DSNode& record);

  // A record made in this list's memory but not yet in the list, for the file reader,
  // which makes each record once and places it later. Dropped unplaced, its memory goes
  // back to the list; it must not outlive the list or a Clear of it.
  struct ReleaseUnplaced {
    DSList* list = nullptr;
    void operator()(DSNode* record) const noexcept;
  };
  using UnplacedRecord = std::unique_ptr<DSNode, ReleaseUnplaced>;
  UnplacedRecord MakeUnplaced();
  // Places an unplaced record after the last record, whatever its key; one made by
  // another list is copied. Returns the stored record.
  DSNode& Append(UnplacedRecord record);
  // Makes room in the index for this many more records.
  void Reserve(std::size_t records);
  // Overwrites cells 1..25 of the first record with the same cell 0 and returns it;
  // none found: AddSorted and nullptr.
  DSNode* Update(const DSNode& record);
  // Overwrites all cells of the first record with the same cells 0 and 1 and returns it;
  // none found: AddSorted and nullptr.
  DSNode* Update2(const DSNode& record);
  bool Delete(const DSNode* pattern);
  bool Delete2(const DSNode* pattern);
  // Removes exactly this stored record; false when it is not one of this list's.
  bool Remove(DSNode* record);
  // Removes every record. Their memory goes back in a few blocks, not record by record.
  void Clear();
  // Exchanges everything with `other`: records, captions, headings and column count.
  // The records stay where they are in memory and now belong to the other list.
  void Swap(DSList& other);
  // Mode 'b': stable reorder by cell 1, bytewise; any other mode changes nothing.
  bool SortByCell1(char mode);

  // --- marks ---------------------------------------------------------------------------
  bool SetMarked(const DSNode* record);
  DSNode* GetMarked() const noexcept;

  // --- captions and headings -----------------------------------------------------------
  // Numbers other than 1..3 show "Title Error" / "Value != 1 2 3 " through the dialogs.
  void SetTitle(int which, std::string_view text, Dialogs& dialogs);
  std::string GetTitle(int which, Dialogs& dialogs) const;
  // Direct access to the three captions (index 1..3) where no message can arise.
  const std::string& Title(int which) const;
  void SetTitleText(int which, std::string_view text);
  void SetColumnCount(int count) noexcept;
  int GetColumnCount() const noexcept { return columnCount_; }
  void SetTitleRow(const DSNode& record, int which) noexcept;
  const DSNode& TitleRow(int which) const noexcept { return titleRow_[which == 1 ? 1 : 0]; }

  // Empties `items`, then adds cell (letter - 'a') of every record for 'a'..'e', or
  // "out of range" once per record for any other letter.
  void FillItems(std::vector<std::string>& items, char letter) const;

  // --- range-for over the records ------------------------------------------------------
  class Iterator {
   public:
    explicit Iterator(DSNode* node) noexcept : node_(node) {}
    DSNode& operator*() const noexcept { return *node_; }
    DSNode* operator->() const noexcept { return node_; }
    Iterator& operator++() noexcept;
    bool operator==(const Iterator& other) const noexcept = default;

   private:
    DSNode* node_;
  };
  Iterator begin() const noexcept { return Iterator(head_); }
  Iterator end() const noexcept { return Iterator(nullptr); }

 private:
  friend class DSNode;

  void KeyWillChange(DSNode& node);
  void KeyChanged(DSNode& node);
  void IndexInsert(DSNode& node);
  void IndexErase(DSNode& node);
  void RaiseKeyBounds(std::string_view key);
  DSNode& Adopt(const DSNode& record);
  DSNode& Link(DSNode& node, DSNode* successor);
  void Destroy(DSNode* node) noexcept;
  void LinkBefore(DSNode& node, DSNode* successor);
  void Unlink(DSNode& node);
  void AssignOrder(DSNode& node);
  void Renumber();
  void RebuildIndex();
  DSNode* FirstGreater(const SortKey& newKey) const;

  // The records and their texts live in `memory_`; the list never destroys them one by
  // one when it is cleared or destroyed, as they own nothing else. It is held apart from
  // the list so that Swap hands it over with the records whose texts point to it.
  std::unique_ptr<RecordMemory> memory_ = std::make_unique<RecordMemory>();
  DSNode* head_ = nullptr;
  DSNode* tail_ = nullptr;
  int count_ = 0;
  RecordIndex byKey_{RecordIndex::Key::Cell0};
  RecordIndex byKeyPair_{RecordIndex::Key::Cells0And1};
  // Upper bounds of the largest key, numerically and as text, over all records; they
  // allow AddSorted to append without a walk when a key sorts after every record.
  long long numericKeyBound_ = 0;
  std::string textKeyBound_;
  bool boundsKnown_ = false;

  std::array<DSNode, 2> titleRow_;
  int columnCount_ = 26;
  std::array<std::string, 3> titles_;
};

// Inline: walking a list is the inner loop of saving, printing and every report.
inline DSList::Iterator& DSList::Iterator::operator++() noexcept {
  node_ = node_->next_;
  return *this;
}

}  // namespace quenchel
