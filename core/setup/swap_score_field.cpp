/*
 * Reorders the score fields of a class. The form shows the active class's scores with one column
 * per field. MoveColumn moves a field column and keeps order_ as the list of original 1-based
 * field numbers in their new places. On a confirmed OK, ApplyScoreFieldOrder rewrites the class's
 * field-titles record and each of its score records in that order, marks the data unsaved, and the
 * fields-changed callback runs.
 */
#include "setup/swap_score_field.h"

#include <algorithm>

#include "platform/dialogs.h"
#include "schedule/schedule_lookups.h"
#include "scoring/score_class_facts.h"
#include "store/competition.h"
#include "store/values.h"

namespace quenchel {

namespace {

// Rewrites cells first .. first+n-1 of the record in the new order.
void ReorderCells(DSNode& record, int firstCell, std::span<const int> order) {
  // All old values are copied first, because writing in place would overwrite sources still
  // needed. With order {2,1}, the first cell gets the old second value and the second cell gets
  // the old first.
  std::vector<std::string> old;
  for (std::size_t i = 0; i < order.size(); ++i) old.push_back(record.CellString(firstCell + static_cast<int>(i)));
  for (std::size_t i = 0; i < order.size(); ++i)
    record.SetCell(firstCell + static_cast<int>(i), old[static_cast<std::size_t>(order[i] - 1)]);
}

// Moves element `from` to place `to`; those between shift one place towards `from`.
template <typename T>
void MoveElement(std::vector<T>& items, std::size_t from, std::size_t to) {
  const auto at = [&items](std::size_t i) { return items.begin() + static_cast<std::ptrdiff_t>(i); };
  // When from < to, [from, to] rotates left by one: {1,2,3,4} with 0→2 gives {2,3,1,4}. Otherwise
  // [to, from] rotates right by one: 2→0 gives {3,1,2,4}.
  if (from < to)
    std::rotate(at(from), at(from + 1), at(to + 1));
  else
    std::rotate(at(to), at(from), at(from + 1));
}

}  // namespace

bool IsFieldOrder(std::span<const int> order, int fieldCount) {
  // The order must list each of 1..fieldCount exactly once. For 3 fields, {2,1,3} passes, {1,1,3}
  // fails on the repeat, and {1,2} fails on length.
  if (static_cast<int>(order.size()) != fieldCount) return false;
  // Sized fieldCount+1 so a 1-based field indexes it directly; slot 0 is unused.
  std::vector<bool> seen(static_cast<std::size_t>(fieldCount) + 1, false);
  for (const int field : order) {
    if (field < 1 || field > fieldCount || seen[static_cast<std::size_t>(field)]) return false;
    seen[static_cast<std::size_t>(field)] = true;
  }
  return true;
}

bool ApplyScoreFieldOrder(Competition& competition, int classNo, std::span<const int> order) {
  // An invalid order changes nothing and returns false.
  if (!IsFieldOrder(order, ClassFieldCount(competition, classNo))) return false;
  const std::string classText = std::to_string(classNo);
  if (const DSNode* existing = competition.FieldList.FindKey(classText)) {
    // The titles record is reordered on a copy and written back through Update; a class without
    // one has only its scores reordered.
    DSNode titles = *existing;
    ReorderCells(titles, score_cell::kFirstField, order);
    competition.FieldList.Update(titles);
  }
  for (DSNode& score : competition.ScoreList)
    if (score.Cell(score_cell::kClass) == classText) ReorderCells(score, score_cell::kFirstField, order);
  // Set even when the order is unchanged.
  competition.state.UnsavedData = true;
  return true;
}

TSwapScoreField::TSwapScoreField(const FormServices& services)
    : competition_(services.competition),
      dialogs_(services.platform.dialogs),
      fieldsChanged_(services.scoreFieldsChanged) {}

void TSwapScoreField::FormActivate() {
  classNo_ = competition_.state.ActiveClass;
  const DSNode* classRecord = ClassRecord(competition_, classNo_);
  // A class without a record shows an empty name.
  className_ = classRecord == nullptr ? std::string() : classRecord->CellString(class_setting_cell::kName);
  const int fields = ClassFieldCount(competition_, classNo_);
  order_.clear();
  // The order starts as the identity, 1..fields.
  for (int field = 1; field <= fields; ++field) order_.push_back(field);

  const std::string classText = std::to_string(classNo_);
  std::vector<const DSNode*> scores;
  for (const DSNode& score : competition_.ScoreList)
    if (score.Cell(score_cell::kClass) == classText) scores.push_back(&score);

  // One header row plus one row per score of the class; columns 0 and 1 hold the competitor number
  // and class, then one column per field.
  grid_ = Grid(kFirstFieldColumn + fields, 1 + static_cast<int>(scores.size()));
  grid_.SetName("SwapGrid");
  grid_.SetFixedCols(0);
  grid_.SetCell(0, 0, "Comp. No.");
  grid_.SetCell(1, 0, "Class");
  for (int field = 1; field <= fields; ++field)
    grid_.SetCell(kFirstFieldColumn + field - 1, 0, ScoreFieldTitle(competition_, classNo_, field));
  int row = 1;
  for (const DSNode* score : scores) {
    grid_.SetCell(0, row, score->Cell(score_cell::kCompetitor));
    grid_.SetCell(1, row, score->Cell(score_cell::kClass));
    for (int field = 1; field <= fields; ++field)
      grid_.SetCell(kFirstFieldColumn + field - 1, row,
                    FormatScore(competition_.settings.ScoreFormat, score->Cell(score_cell::kFirstField + field - 1),
                                dialogs_));
    ++row;
  }
}

bool TSwapScoreField::MoveColumn(int from, int to) {
  const int last = kFirstFieldColumn + static_cast<int>(order_.size()) - 1;
  // Only field columns can move; the same column or a column outside the fields is refused.
  if (from == to || from < kFirstFieldColumn || to < kFirstFieldColumn || from > last || to > last) return false;
  const auto index = [](int column) { return static_cast<std::size_t>(column - kFirstFieldColumn); };
  // order_ and every grid row, including the header titles, move by the same MoveElement, so field
  // column i always shows original field order_[i].
  MoveElement(order_, index(from), index(to));
  for (int row = 0; row < grid_.RowCount(); ++row) {
    std::vector<std::string> texts;
    for (int column = kFirstFieldColumn; column <= last; ++column) texts.emplace_back(grid_.Cell(column, row));
    MoveElement(texts, index(from), index(to));
    for (int column = kFirstFieldColumn; column <= last; ++column) grid_.SetCell(column, row, texts[index(column)]);
  }
  return true;
}

ModalResult TSwapScoreField::OKClick() {
  // No returns None, which keeps the form open with nothing applied.
  if (!dialogs_.AskYesNo("Caution", "Are you sure you want to swap score fields?")) return ModalResult::None;
  ApplyScoreFieldOrder(competition_, classNo_, order_);
  // The callback runs only when one was provided.
  if (fieldsChanged_) fieldsChanged_();
  return ModalResult::OK;
}

}  // namespace quenchel
