/*
 * Keeps records in a doubly linked chain whose nodes, texts included, live in a RecordMemory
 * arena, next to two RecordIndex tables keyed by cell 0 and by cells 0 and 1. Each insertion
 * copies the record into the arena (Adopt), then Link chains it, numbers it, indexes it and raises
 * the key bounds. Remove undoes the chain, index and count before destroying the node. Order
 * numbers rise along the chain, spaced by kOrderGap and halved into gaps on insertion. Key edits
 * must be bracketed by KeyWillChange and KeyChanged.
 */
#include "store/dslist.h"

#include <algorithm>
#include <new>
#include <utility>

#include "platform/dialogs.h"
#include "store/cell_text.h"

namespace quenchel {

namespace {
// 2^20 = 1,048,576 lies between fresh order numbers, so about twenty inserts can halve the same
// gap before a Renumber is needed.
constexpr std::uint64_t kOrderGap = std::uint64_t{1} << 20;
}  // namespace

// Heading row 0 starts as one letter per cell: 'a', 'b', and so on. Row 1 is the same except cell
// 0, which reads "a1".
DSList::DSList() {
  for (int i = 0; i < DSNode::kCellCount; ++i) {
    const char letter = static_cast<char>('a' + i);
    titleRow_[0].SetCell(i, std::string(1, letter));
    titleRow_[1].SetCell(i, i == 0 ? std::string("a1") : std::string(1, letter));
  }
  titles_ = {"Title1", "Title2", "Title3"};
}

// The records go with their memory, without their destructors: they hold nothing but
// memory of that same store.
DSList::~DSList() = default;

DSNode* DSList::Next(const DSNode* record) const noexcept {
  return record == nullptr ? head_ : record->next_;
}

// --- index -----------------------------------------------------------------------------

void DSList::IndexInsert(DSNode& node) {
  byKey_.Insert(node);
  byKeyPair_.Insert(node);
}

void DSList::IndexErase(DSNode& node) {
  byKey_.Erase(node);
  byKeyPair_.Erase(node);
}

void DSList::RebuildIndex() {
  byKey_.Clear();
  byKeyPair_.Clear();
  byKeyPair_.Reserve(static_cast<std::size_t>(count_));
  for (DSNode& node : *this) IndexInsert(node);
}

void DSList::Reserve(std::size_t records) {
  const std::size_t total = static_cast<std::size_t>(count_) + records;
  byKeyPair_.Reserve(total);
  // Records often share cell 0 (a competitor's scores), so its table grows as needed.
}

// The first key sets both bounds; later keys only raise them and removals never lower them. They
// therefore stay upper bounds that may exceed the largest stored key.
void DSList::RaiseKeyBounds(std::string_view key) {
  const long long number = ReadLong(key);
  if (!boundsKnown_) {
    numericKeyBound_ = number;
    textKeyBound_.assign(key);
    boundsKnown_ = true;
    return;
  }
  numericKeyBound_ = std::max(numericKeyBound_, number);
  if (textKeyBound_ < key) textKeyBound_.assign(key);
}

// Must run before the key cells change, so the index can still find the node under its old key.
void DSList::KeyWillChange(DSNode& node) { IndexErase(node); }

void DSList::KeyChanged(DSNode& node) {
  IndexInsert(node);
  RaiseKeyBounds(node.Cell(0));
}

// --- chain -----------------------------------------------------------------------------

void DSList::Renumber() {
  // The first record gets 2^20, the next 2^21, and so on in steps of 2^20; afterwards there are no
  // ties and every gap is full width.
  std::uint64_t order = 0;
  for (DSNode* node = head_; node != nullptr; node = node->next_) node->order_ = (order += kOrderGap);
}

void DSList::AssignOrder(DSNode& node) {
  // The node is already chained. For the head, the lower neighbour counts as 0.
  const std::uint64_t low = node.before_ != nullptr ? node.before_->order_ : 0;
  if (node.next_ == nullptr) {
    // At the tail the node sits one gap past its predecessor, unless that would overflow 64 bits.
    if (low <= UINT64_MAX - kOrderGap) {
      node.order_ = low + kOrderGap;
      return;
    }
  } else {
    const std::uint64_t high = node.next_->order_;
    // A value strictly between the neighbours needs a difference of at least 2: low 10 and high 14
    // give 12, while low 10 and high 11 force a renumber.
    if (high - low >= 2) {
      node.order_ = low + (high - low) / 2;
      return;
    }
  }
  // No room left between the neighbours: spread the whole chain out again. The relative
  // order is unchanged, so the index stays sorted.
  Renumber();
}

// A null successor appends at the tail. Otherwise the node goes just before the successor and
// becomes the head when the successor had no predecessor.
void DSList::LinkBefore(DSNode& node, DSNode* successor) {
  if (successor == nullptr) {
    node.before_ = tail_;
    node.next_ = nullptr;
    if (tail_ != nullptr) tail_->next_ = &node;
    else head_ = &node;
    tail_ = &node;
  } else {
    node.next_ = successor;
    node.before_ = successor->before_;
    if (successor->before_ != nullptr) successor->before_->next_ = &node;
    else head_ = &node;
    successor->before_ = &node;
  }
  AssignOrder(node);
}

void DSList::Unlink(DSNode& node) {
  if (node.before_ != nullptr) node.before_->next_ = node.next_;
  else head_ = node.next_;
  if (node.next_ != nullptr) node.next_->before_ = node.before_;
  else tail_ = node.before_;
  node.next_ = node.before_ = nullptr;
}

// --- insertion -------------------------------------------------------------------------

DSList::SortKey::SortKey(std::string_view key) noexcept : text(key), number(ReadLong(key)) {}

// Only newKey chooses the rule. With newKey "5", key "12" compares 12 > 5 and is greater. With
// newKey "abc", key "12" compares as text, and '1' sorts before 'a', so it is not greater.
bool DSList::IsGreater(const SortKey& key, const SortKey& newKey) noexcept {
  // char_traits<char> compares as unsigned bytes.
  return newKey.number != 0 ? key.number > newKey.number : key.text > newKey.text;
}

bool DSList::IsGreater(std::string_view key, std::string_view newKey) noexcept {
  return IsGreater(SortKey(key), SortKey(newKey));
}

DSNode* DSList::FirstGreater(const SortKey& newKey) const {
  for (DSNode* node = head_; node != nullptr; node = node->next_)
    if (IsGreater(SortKey(node->Cell(0)), newKey)) return node;
  return nullptr;
}

// The copy is handed memory_, so its texts are stored in the same arena as the node.
DSNode& DSList::Adopt(const DSNode& record) {
  DSNode* node = ::new (memory_->allocate(sizeof(DSNode), alignof(DSNode))) DSNode(record, memory_.get());
  return *node;
}

// The destructor is called by hand because the node came from placement new; the block then goes
// back to the arena.
void DSList::Destroy(DSNode* node) noexcept {
  node->~DSNode();  // its text goes back to memory_
  memory_->deallocate(node, sizeof(DSNode), alignof(DSNode));
}

DSNode& DSList::Link(DSNode& node, DSNode* successor) {
  // A copied record brings no mark into the list. Setting the owner lets the node's key
  // notifications reach this list.
  node.marked_ = false;
  node.inList_ = true;
  node.owner_ = this;
  ++count_;
  LinkBefore(node, successor);
  IndexInsert(node);
  RaiseKeyBounds(node.Cell(0));
  return node;
}

DSNode& DSList::AddSorted(const DSNode& record) {
  DSNode& node = Adopt(record);
  const SortKey key(node.Cell(0));
  DSNode* successor = nullptr;
  if (boundsKnown_) {
    // A bound at or below the key means no stored key can be greater under the rule newKey
    // selects. Equal keys are not greater, so with 3 and 7 stored, a new 7 goes after the old 7
    // without a walk.
    const bool sortsLast = key.number != 0 ? numericKeyBound_ <= key.number : textKeyBound_ <= key.text;
    if (!sortsLast) {
      successor = FirstGreater(key);
      if (successor == nullptr) {
        // The walk saw every record: the bound is exact now.
        if (key.number != 0) numericKeyBound_ = key.number;
        else textKeyBound_.assign(key.text);
      }
    }
  }
  return Link(node, successor);
}

DSNode& DSList::Append(const DSNode& record) { return Link(Adopt(record), nullptr); }

DSList::UnplacedRecord DSList::MakeUnplaced() {
  // The node is not counted, chained or indexed until Append; if it is never placed, the deleter
  // returns it to this list's arena.
  DSNode* node = ::new (memory_->allocate(sizeof(DSNode), alignof(DSNode))) DSNode(memory_.get());
  return UnplacedRecord(node, ReleaseUnplaced{this});
}

void DSList::ReleaseUnplaced::operator()(DSNode* record) const noexcept { list->Destroy(record); }

DSNode& DSList::Append(UnplacedRecord record) {
  // A record from another list is copied into this arena; the original goes back to its own list
  // when `record` is destroyed on return.
  if (record.get_deleter().list != this) return Append(*record);
  // release() stops the deleter from freeing the node now that the chain holds it.
  return Link(*record.release(), nullptr);
}

DSNode* DSList::Update(const DSNode& record) {
  DSNode* found = Find(record);
  // A missing key adds a copy but still answers nullptr, so nullptr means the record was added.
  if (found == nullptr) {
    AddSorted(record);
    return nullptr;
  }
  if (found != &record)
    for (int i = 1; i < DSNode::kCellCount; ++i) found->SetCell(i, record.Cell(i));
  return found;
}

DSNode* DSList::Update2(const DSNode& record) {
  DSNode* found = Find2(record);
  if (found == nullptr) {
    AddSorted(record);
    return nullptr;
  }
  if (found != &record) *found = record;
  return found;
}

// --- look-ups --------------------------------------------------------------------------

DSNode* DSList::FindKey(std::string_view key) const { return byKey_.First(key); }

DSNode* DSList::FindKey2(std::string_view key0, std::string_view key1) const {
  return byKeyPair_.First(key0, key1);
}

DSNode* DSList::Find(const DSNode& pattern) const { return FindKey(pattern.Cell(0)); }
DSNode* DSList::Find2(const DSNode& pattern) const { return FindKey2(pattern.Cell(0), pattern.Cell(1)); }
bool DSList::Exists(const DSNode* pattern) const { return pattern != nullptr && Find(*pattern) != nullptr; }
bool DSList::Exists2(const DSNode* pattern) const { return pattern != nullptr && Find2(*pattern) != nullptr; }

int DSList::CountSame(const DSNode& pattern) const {
  int count = 0;
  for (const DSNode& node : *this)
    if (node.Cell(1) == pattern.Cell(1) && node.Cell(5) == pattern.Cell(5)) ++count;
  return count;
}

// --- removal ---------------------------------------------------------------------------

bool DSList::Remove(DSNode* record) {
  // The owner_ test rejects nullptr and records of another list. The chain and the index drop the
  // node before its memory is freed.
  if (record == nullptr || record->owner_ != this) return false;
  Unlink(*record);
  IndexErase(*record);
  --count_;
  Destroy(record);
  return true;
}

bool DSList::Delete(const DSNode* pattern) { return pattern != nullptr && Remove(Find(*pattern)); }
bool DSList::Delete2(const DSNode* pattern) { return pattern != nullptr && Remove(Find2(*pattern)); }

void DSList::Clear() {
  // No destructors run: Release hands back every block at once. With the bounds unknown, the next
  // AddSorted appends without a walk.
  head_ = tail_ = nullptr;
  count_ = 0;
  byKey_.Clear();
  byKeyPair_.Clear();
  memory_->Release();
  boundsKnown_ = false;
  numericKeyBound_ = 0;
  textKeyBound_.clear();
}

void DSList::Swap(DSList& other) {
  std::swap(head_, other.head_);
  std::swap(tail_, other.tail_);
  memory_.swap(other.memory_);  // the records' memory goes with them
  std::swap(count_, other.count_);
  byKey_.Swap(other.byKey_);
  byKeyPair_.Swap(other.byKeyPair_);
  std::swap(numericKeyBound_, other.numericKeyBound_);
  textKeyBound_.swap(other.textKeyBound_);
  std::swap(boundsKnown_, other.boundsKnown_);
  for (std::size_t row = 0; row < titleRow_.size(); ++row) {
    const DSNode mine = titleRow_[row];
    titleRow_[row] = other.titleRow_[row];
    other.titleRow_[row] = mine;
  }
  std::swap(columnCount_, other.columnCount_);
  titles_.swap(other.titles_);
  // Records tell their list when their keys change, so they must know their new list.
  for (DSNode& node : *this) node.owner_ = this;
  for (DSNode& node : other) node.owner_ = &other;
}

bool DSList::SortByCell1(char mode) {
  // Modes other than 'b', and an empty list, leave the chain untouched. Every path answers true.
  if (mode != 'b' || head_ == nullptr) return true;
  // Exchanging neighbours that are strictly out of order, as a bubble sort does, ends in
  // the stable order by cell 1; a stable sort reaches the same order directly.
  std::vector<DSNode*> chain;
  chain.reserve(static_cast<std::size_t>(count_));
  for (DSNode& node : *this) chain.push_back(&node);
  std::stable_sort(chain.begin(), chain.end(),
                   [](const DSNode* a, const DSNode* b) { return a->Cell(1) < b->Cell(1); });
  // The chain is rebuilt from the sorted pointers. Order numbers, then the index, must be redone
  // in that order, because the old numbers no longer rise along the chain.
  head_ = tail_ = nullptr;
  for (DSNode* node : chain) {
    node->before_ = tail_;
    node->next_ = nullptr;
    if (tail_ != nullptr) tail_->next_ = node;
    else head_ = node;
    tail_ = node;
  }
  Renumber();
  RebuildIndex();
  return true;
}

// --- marks -----------------------------------------------------------------------------

bool DSList::SetMarked(const DSNode* record) {
  // Every other record loses its mark. nullptr or a foreign record clears all marks and answers
  // false.
  const bool found = record != nullptr && record->owner_ == this;
  for (DSNode& node : *this) node.marked_ = &node == record;
  return found;
}

DSNode* DSList::GetMarked() const noexcept {
  for (DSNode* node = head_; node != nullptr; node = node->next_)
    if (node->marked_) return node;
  return nullptr;
}

// --- captions and headings -------------------------------------------------------------

void DSList::SetTitle(int which, std::string_view text, Dialogs& dialogs) {
  if (which < 1 || which > 3) {
    dialogs.ShowInfo("Title Error", "Value != 1 2 3 ");
    return;
  }
  titles_[static_cast<std::size_t>(which - 1)].assign(text);
}

std::string DSList::GetTitle(int which, Dialogs& dialogs) const {
  if (which < 1 || which > 3) {
    dialogs.ShowInfo("Title Error", "Value != 1 2 3 ");
    return "No Title";
  }
  return titles_[static_cast<std::size_t>(which - 1)];
}

const std::string& DSList::Title(int which) const {
  // Numbers outside 1..3 are clamped: 0 or less reads caption 1, and 4 or more reads caption 3.
  return titles_[static_cast<std::size_t>(std::clamp(which, 1, 3) - 1)];
}

void DSList::SetTitleText(int which, std::string_view text) {
  if (which >= 1 && which <= 3) titles_[static_cast<std::size_t>(which - 1)].assign(text);
}

void DSList::SetColumnCount(int count) noexcept {
  if (count >= 1 && count <= DSNode::kCellCount) columnCount_ = count;
}

void DSList::SetTitleRow(const DSNode& record, int which) noexcept {
  // Only 0 and 1 are accepted here, whereas TitleRow maps every number except 1 to row 0.
  if (which != 0 && which != 1) return;
  DSNode& row = titleRow_[static_cast<std::size_t>(which)];
  for (int i = 0; i < DSNode::kCellCount; ++i) row.SetCell(i, record.Cell(i));
}

void DSList::FillItems(std::vector<std::string>& items, char letter) const {
  items.clear();
  const bool inRange = letter >= 'a' && letter <= 'e';
  for (const DSNode& node : *this) items.emplace_back(inRange ? node.Cell(letter - 'a') : "out of range");
}

}  // namespace quenchel
