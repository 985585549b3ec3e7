/*
 * Keeps the foot cells of horse records. FootText builds the name of a foot, and HorseOfFoot and
 * FootCellOf parse it back into a horse record and a cell, relying on the fixed layout FootText
 * produces. ListFreeFeet walks a class's horses to collect the feet whose cell reads 0. TakeFoot
 * writes a competitor number into a free foot cell, and FreeFoot and FreeFootOf empty it, the
 * latter only for its holder. Every write sets the competition's unsaved-data flag.
 */
#include "schedule/horse_feet.h"

#include <cstdio>
#include <string>
#include <utility>

#include "platform/dialogs.h"
#include "platform/random_numbers.h"
#include "schedule/schedule_lookups.h"
#include "schedule/schedule_cells.h"
#include "store/cell_text.h"
#include "store/competition.h"

namespace quenchel {

std::string FootText(int horse, int foot, std::string_view horseName) {
  char number[16];
  // %2d pads a single-digit horse to two characters, so horse 7 gives " 7"; with the blank after
  // it, the foot code sits at offsets 3 and 4.
  std::snprintf(number, sizeof number, "%2d", horse);
  std::string text = number;
  text += ' ';
  // at() throws std::out_of_range for a foot outside 0..3.
  text += kFootCodes.at(static_cast<std::size_t>(foot));
  text += ' ';
  text += horseName;
  return text;
}

DSNode* HorseOfFoot(Competition& competition, int classNo, std::string_view footText) {
  if (footText.empty()) return nullptr;
  // ReadInt takes the leading integer, so " 7 LF Grey" looks up horse key "7" of the class.
  return competition.HorseList.FindKey2(std::to_string(classNo), std::to_string(ReadInt(footText)));
}

std::optional<int> FootCellOf(std::string_view footText) noexcept {
  // A text shorter than five characters cannot hold the code at offsets 3 and 4.
  if (footText.size() < 5) return std::nullopt;
  const std::string_view code = footText.substr(3, 2);
  for (std::size_t i = 0; i < kFootCodes.size(); ++i)
    if (code == kFootCodes[i]) return horse_cell::kFirstFoot + static_cast<int>(i);
  return std::nullopt;
}

std::vector<std::string> ListFreeFeet(const Competition& competition, RandomNumbers& random, int classNo, int fire,
                                      bool thisFireOnly) {
  std::vector<std::string> feet;
  const std::string classText = std::to_string(classNo);
  const DSNode* classRecord = ClassRecord(competition, classNo);
  const int horses = classRecord == nullptr ? 0 : ReadInt(classRecord->Cell(class_setting_cell::kHorses));
  // Numbers up to the class's horse count are tried even where records are missing; past that
  // count the walk goes on only while records exist and stops at the first gap. E.g. with 3 horses
  // and records 1, 3, 4, 5, 7 it lists horses 1, 3, 4 and 5 and stops at 6.
  for (int h = 1;; ++h) {
    const DSNode* horse = competition.HorseList.FindKey2(classText, std::to_string(h));
    if (horse == nullptr) {
      if (h > horses) break;
      continue;
    }
    if (thisFireOnly && ReadInt(horse->Cell(horse_cell::kFire)) != fire) continue;
    for (int foot = 0; foot < static_cast<int>(kFootCodes.size()); ++foot)
      if (ReadInt(horse->Cell(horse_cell::kFirstFoot + foot)) == 0)
        feet.push_back(FootText(h, foot, horse->Cell(horse_cell::kName)));
  }
  const bool shuffled = classRecord != nullptr && classRecord->Cell(class_setting_cell::kSortFeet) == "N";
  if (shuffled && !feet.empty()) {
    // Each horse's feet are pushed together, so the entries of the first listed horse are the
    // first k, and the swaps stay among them. E.g. free LF, LH and RH of horse 1 give k = 3.
    const int firstHorse = ReadInt(feet.front());
    int k = 0;
    for (const std::string& entry : feet) k += ReadInt(entry) == firstHorse ? 1 : 0;
    // A single entry has nothing to exchange, so only k > 1 is shuffled.
    if (k > 1) {
      for (int i = 0; i < 10; ++i) {
        const int a = random.Below(k);
        const int b = random.Below(k);
        std::swap(feet[static_cast<std::size_t>(a)], feet[static_cast<std::size_t>(b)]);
      }
    }
  }
  return feet;
}

std::string FirstFreeFoot(const Competition& competition, RandomNumbers& random, int classNo, int fire) {
  std::vector<std::string> feet = ListFreeFeet(competition, random, classNo, fire, true);
  // The front entry is moved out, since the vector is discarded afterwards.
  return feet.empty() ? std::string() : std::move(feet.front());
}

void TakeFoot(Competition& competition, Dialogs& dialogs, int classNo, std::string_view footText,
              int competitorNo) {
  DSNode* horse = HorseOfFoot(competition, classNo, footText);
  const std::optional<int> cell = FootCellOf(footText);
  if (horse == nullptr || !cell) return;
  // An occupied foot is refused with its text in the box rather than overwritten.
  if (ReadInt(horse->Cell(*cell)) != 0) {
    dialogs.ShowInfo("Error", footText);
    return;
  }
  horse->SetCell(*cell, std::to_string(competitorNo));
  competition.state.UnsavedData = true;
}

namespace {

void FreeFootIf(Competition& competition, std::string_view footText, int classNo,
                const std::optional<int>& onlyFor) {
  DSNode* horse = HorseOfFoot(competition, classNo, footText);
  const std::optional<int> cell = FootCellOf(footText);
  // An already empty cell returns before the unsaved flag is set, so freeing a free foot marks
  // nothing as changed.
  if (horse == nullptr || !cell || horse->Cell(*cell).empty()) return;
  // With onlyFor, a different competitor's number in the cell keeps the foot held.
  if (onlyFor && ReadInt(horse->Cell(*cell)) != *onlyFor) return;
  horse->SetCell(*cell, "");
  competition.state.UnsavedData = true;
}

}  // namespace

void FreeFoot(Competition& competition, std::string_view footText, int classNo) {
  FreeFootIf(competition, footText, classNo, std::nullopt);
}

void FreeFootOf(Competition& competition, std::string_view footText, int classNo, int competitorNo) {
  FreeFootIf(competition, footText, classNo, competitorNo);
}

}  // namespace quenchel
