/*
 * Reads a class's round, forge and per-fire counts from its settings record, a forge's title from
 * ForgeList keyed by class and fire, and a competitor's team as text to append to a name.
 */
#include "sheets/sheet_lookups.h"

#include <algorithm>

#include "schedule/schedule_lookups.h"
#include "store/cell_text.h"
#include "store/competition.h"

namespace quenchel {

namespace {
constexpr int kForgeTitleCell = 2;  // ForgeList
}  // namespace

ClassShapeCounts ClassShapeOf(const Competition& competition, int classNo) {
  const DSNode* record = ClassRecord(competition, classNo);
  if (record == nullptr) return {};
  // Negative or unreadable counts become 0, so a stored "-2" rounds counts as no rounds.
  const auto count = [record](int cell) { return std::max(0, ReadInt(record->Cell(cell))); };
  return {count(class_setting_cell::kRounds), count(class_setting_cell::kForges),
          count(class_setting_cell::kCompsPerFire)};
}

std::string ForgeTitleOf(const Competition& competition, int classNo, int fire) {
  const DSNode* forge = competition.ForgeList.FindKey2(std::to_string(classNo), std::to_string(fire));
  // A fire without a forge record gets the fixed text instead of an empty title.
  return forge == nullptr ? std::string("Unallocated in Schedule") : forge->CellString(kForgeTitleCell);
}

std::string TeamSuffix(const Competition& competition, int competitorNo) {
  const std::string team = FindCompTeam(competition, competitorNo);
  // A team "A" gives " (A)"; an empty team adds nothing.
  return team.empty() ? std::string() : " (" + team + ")";
}

}  // namespace quenchel
