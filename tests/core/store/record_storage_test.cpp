// How records are stored: all cells laid out at once, records made in a list's memory and
// placed later, and look-ups that stay right through many removals and a Clear.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "store/dslist.h"
#include "store/record.h"

namespace quenchel {
namespace {

using Cells = std::array<std::string_view, DSNode::kCellCount>;

// Reads every cell through CellString, so whole records can be compared with one check.
std::vector<std::string> AllCells(const DSNode& record) {
  std::vector<std::string> cells;
  for (int i = 0; i < DSNode::kCellCount; ++i) cells.push_back(record.CellString(i));
  return cells;
}

TEST(DSNodeSetCells, StoresEveryCellAsSetCellWould) {
  // Longer than a cell holds, so it is expected to be cut to kCellCapacity bytes.
  const std::string longer(61, 'L');
  // A cell stops at an embedded NUL, so this stores "ab" and cell 25's "\0x" stores nothing.
  const std::string withNul("ab\0cd", 5);
  Cells cells{};
  cells[0] = "501";
  cells[1] = longer;
  cells[2] = withNul;
  cells[24] = "last but one";
  cells[25] = std::string_view("\0x", 2);
  DSNode together;
  // SetCells must overwrite every cell. This cell is empty in the array, so it must end up empty.
  together.SetCell(7, "was here");
  together.SetCells(cells);
  DSNode oneByOne;
  for (int i = 0; i < DSNode::kCellCount; ++i) oneByOne.SetCell(i, cells[static_cast<std::size_t>(i)]);

  EXPECT_EQ(AllCells(together), AllCells(oneByOne));
  EXPECT_EQ(together.Cell(1).size(), DSNode::kCellCapacity);
  EXPECT_EQ(together.Cell(2), "ab");
  EXPECT_EQ(together.Cell(7), "");
}

// The views point into the record itself, so SetCells has to read them all before it writes. Cell
// i takes cell (i + 1) % 3: cell 0 gets "bb", cell 2 gets "a", cell 3 gets "bb".
TEST(DSNodeSetCells, CellsMayComeFromTheRecordItself) {
  DSNode record = MakeRecord({"a", "bb", "ccc"});
  Cells rotated{};
  for (std::size_t i = 0; i < rotated.size(); ++i) rotated[i] = record.Cell(static_cast<int>((i + 1) % 3));
  record.SetCells(rotated);
  EXPECT_EQ(record.Cell(0), "bb");
  EXPECT_EQ(record.Cell(1), "ccc");
  EXPECT_EQ(record.Cell(2), "a");
  EXPECT_EQ(record.Cell(3), "bb");
}

// SetCells on a stored record must update the list's look-ups. Key "8" vanishes, and "7"/"A" now
// matches two records, of which the earlier in list order is found.
TEST(DSNodeSetCells, NewKeysOfAStoredRecordAreFoundAndTheOldOnesNot) {
  DSList list;
  list.AddSorted(MakeRecord({"7", "A"}));
  DSNode& second = list.AddSorted(MakeRecord({"7", "B"}));
  DSNode& third = list.AddSorted(MakeRecord({"8", "C"}));

  Cells cells{};
  cells[0] = "7";
  cells[1] = "A";
  third.SetCells(cells);
  EXPECT_EQ(list.FindKey("8"), nullptr);
  EXPECT_EQ(list.FindKey2("7", "A"), list.First());  // the first in list order
  list.Remove(list.First());
  EXPECT_EQ(list.FindKey("7"), &second);
  EXPECT_EQ(list.FindKey2("7", "A"), &third);
}

// An unplaced record dropped without being appended adds nothing to the list and no key.
TEST(DSListUnplaced, IsPlacedItselfOrGoesBackWhenDropped) {
  DSList list;
  DSList other;
  Cells cells{};
  cells[0] = "12";
  {
    DSList::UnplacedRecord dropped = list.MakeUnplaced();
    dropped->SetCells(cells);
  }
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.FindKey("12"), nullptr);

  DSList::UnplacedRecord record = list.MakeUnplaced();
  record->SetCells(cells);
  const DSNode* made = record.get();
  // A record made by this list is stored as that very object, gets Buf set to kBufText and belongs
  // to the list.
  DSNode& stored = list.Append(std::move(record));
  EXPECT_EQ(&stored, made);
  EXPECT_EQ(stored.Buf(), DSNode::kBufText);
  EXPECT_TRUE(stored.BelongsTo(list));
  EXPECT_EQ(list.FindKey("12"), &stored);

  // Made by another list: stored as a copy.
  DSList::UnplacedRecord foreign = other.MakeUnplaced();
  foreign->SetCell(0, "13");
  DSNode& copied = list.Append(std::move(foreign));
  EXPECT_TRUE(copied.BelongsTo(list));
  EXPECT_EQ(list.FindKey("13"), &copied);
  EXPECT_EQ(other.Count(), 0);
}

// Thousands of keys, each on two records, removed in random order: the first remaining
// record of every key is found, removed keys are not, and a cleared list starts afresh.
TEST(DSListLookUps, StayRightThroughManyRemovalsAndAClear) {
  // Records 0 to 2999 are round 0 and 3000 to 5999 round 1, so key k sits at k and k + 3000.
  DSList list;
  constexpr int kKeys = 3000;
  std::vector<DSNode*> stored;
  for (int round = 0; round < 2; ++round)
    for (int key = 0; key < kKeys; ++key)
      stored.push_back(&list.Append(MakeRecord({std::to_string(key), std::to_string(round)})));
  std::vector<std::size_t> removed(stored.size());
  for (std::size_t i = 0; i < removed.size(); ++i) removed[i] = i;
  // The fixed seed keeps the removal order the same on every run.
  std::shuffle(removed.begin(), removed.end(), std::mt19937(7));
  // Two thirds of the 6000 indices, 4000, are removed, leaving 2000.
  removed.resize(removed.size() * 2 / 3);
  std::vector<bool> gone(stored.size(), false);
  for (const std::size_t i : removed) {
    ASSERT_TRUE(list.Remove(stored[i]));
    gone[i] = true;
  }
  for (int key = 0; key < kKeys; ++key) {
    const std::size_t first = static_cast<std::size_t>(key);
    const std::size_t second = first + kKeys;
    // A key's first remaining record is its round 0 record if still present, else its round 1
    // record, else none.
    DSNode* expected = !gone[first] ? stored[first] : !gone[second] ? stored[second] : nullptr;
    const std::string text = std::to_string(key);
    ASSERT_EQ(list.FindKey(text), expected) << "key " << key;
    // Second cell "1" selects only the round 1 record.
    ASSERT_EQ(list.FindKey2(text, "1"), gone[second] ? nullptr : stored[second]) << "key " << key;
  }
  EXPECT_EQ(list.Count(), static_cast<int>(stored.size() - removed.size()));

  // After Clear, old keys must not be found, and new records must be indexed from scratch.
  list.Clear();
  EXPECT_EQ(list.FindKey("1"), nullptr);
  DSNode& again = list.AddSorted(MakeRecord({"1", "new"}));
  EXPECT_EQ(list.FindKey2("1", "new"), &again);
  EXPECT_EQ(list.Count(), 1);
}

// Swapped records keep their texts, and each list tracks its own records' key edits and
// releases only its own memory.
TEST(DSListSwap, RecordsAndTheirMemoryChangeListsTogether) {
  DSList first;
  DSList second;
  DSNode& moved = first.AddSorted(MakeRecord({"1", "moved"}));
  second.AddSorted(MakeRecord({"2", "stays"}));
  // After the swap, the record made in first belongs to second.
  first.Swap(second);

  // The key edit must be picked up by the list now holding the record, not by the one that made
  // it.
  moved.SetCell(0, "10");
  EXPECT_EQ(second.FindKey("10"), &moved);
  EXPECT_EQ(first.FindKey("10"), nullptr);
  // Clearing first must not free the record that moved to second.
  first.Clear();
  EXPECT_EQ(second.FindKey2("10", "moved"), &moved);
  EXPECT_EQ(second.AddSorted(MakeRecord({"11"})).Cell(0), "11");
}

}  // namespace
}  // namespace quenchel
