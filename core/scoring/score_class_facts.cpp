/*
 * Reads what scoring needs about a class: its score field count from the ClassList or FieldList
 * record, found by class number as text, and the field titles from FieldList. Counts are held to
 * 0..16, so a stored value never leads past the field cells.
 */
#include "scoring/score_class_facts.h"

#include <algorithm>
#include <string>

#include "store/cell_text.h"
#include "store/competition.h"

namespace quenchel {

int HeldFieldCount(int count) noexcept { return std::clamp(count, 0, kMaxScoreFields); }

int ClassFieldCount(const Competition& competition, int classNo) {
  const DSNode* record = competition.ClassList.FindKey(std::to_string(classNo));
  return record == nullptr ? 0 : HeldFieldCount(ReadInt(record->Cell(2)));
}

int FieldListFieldCount(const Competition& competition, int classNo) {
  const DSNode* record = competition.FieldList.FindKey(std::to_string(classNo));
  return record == nullptr ? 0 : HeldFieldCount(ReadInt(record->Cell(1)));
}

std::string ScoreFieldTitle(const Competition& competition, int classNo, int field) {
  if (field < 1 || field > kMaxScoreFields) return {};
  const DSNode* record = competition.FieldList.FindKey(std::to_string(classNo));
  // Field titles sit one cell after their number: field 1 in cell 2, field 16 in cell 17.
  return record == nullptr ? std::string() : record->CellString(field + 1);
}

}  // namespace quenchel
