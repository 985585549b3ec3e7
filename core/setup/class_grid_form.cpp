/*
 * Shows every class by long name in a one-column grid sorted by name, tracks the clicked row, and
 * turns that row into a class through the name in its cell. Add and Edit run the shared class edit
 * form and end by refilling the grid and buttons from ClassList. Delete removes a class with its
 * linked records unless a score names it. The active class lives in the competition state, and
 * showActiveClass_ is called after an action that may change it.
 */
#include "setup/class_grid_form.h"

#include <algorithm>
#include <string>
#include <utility>

#include "setup/class_lookup.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/grid_utils.h"
#include "store/list_display.h"

namespace quenchel {

namespace {

// Removes every record whose cell 0 is the key.
void DeleteAllWithKey(DSList& list, const DSNode& pattern) {
  while (list.Exists(&pattern)) list.Delete(&pattern);
}

// A single score record whose cell 1 reads as the class number is enough to block deletion.
bool HasEntries(const Competition& competition, int classNo) {
  for (const DSNode& score : competition.ScoreList)
    if (ReadInt(score.Cell(1)) == classNo) return true;
  return false;
}

// The record the class look-up by name finds.
DSNode* FirstClassNamed(Competition& competition, std::string_view name) {
  for (DSNode& record : competition.ClassList)
    if (record.Cell(1) == name) return &record;
  return nullptr;
}

}  // namespace

TClassGridForm::TClassGridForm(const FormServices& services)
    : competition_(services.competition),
      platform_(services.platform),
      showActiveClass_(services.ActiveClassListener()),
      classForm_(services) {
  // There is no fixed column. The one column holds names under the heading in row 0.
  grid_.SetFixedCols(0);
  grid_.SetCell(0, 0, kGridHeading);
}

void TClassGridForm::FormActivate() { Refill(); }

void TClassGridForm::Refill() {
  // Sorting comes before filling, so grid rows follow name order.
  competition_.ClassList.SortByCell1('b');
  haveClasses_ = !competition_.ClassList.Empty();
  gridVisible_ = haveClasses_;
  ClearGrid(grid_);
  FillColumn(competition_.ClassList, grid_, 'b');
  // After a deletion, a selection past the last class falls back to none.
  if (selectedRow_ > competition_.ClassList.Count()) selectedRow_ = 0;
}

void TClassGridForm::ClassGridMouseDown(std::optional<int> row) {
  selectedRow_ = row.value_or(0);
  // A row outside the grid becomes 0, the heading, which means nothing is selected.
  if (selectedRow_ < 0 || selectedRow_ >= grid_.RowCount()) selectedRow_ = 0;
}

void TClassGridForm::ClassGridMoveSelection(int rows) noexcept {
  const int classes = competition_.ClassList.Count();
  if (classes < 1) return;
  // The move starts from row 0 when nothing is selected and is held within 1 to classes. For
  // example, with 3 classes, row 0 moved by -1 lands on 1, and row 3 moved by +1 stays at 3.
  selectedRow_ = std::clamp(std::max(selectedRow_, 0) + rows, 1, classes);
}

std::optional<std::string> TClassGridForm::SelectedName() const {
  // The row count stays at 2 or more, so an empty row 1 is no class when there is none.
  if (selectedRow_ < 1 || selectedRow_ > competition_.ClassList.Count()) return std::nullopt;
  return std::string(grid_.Cell(0, selectedRow_));
}

// --- Add ---------------------------------------------------------------------------------

bool TClassGridForm::NewNameAccepted() {
  // An empty name is refused without a message.
  const std::string name = classForm_.LongName();
  if (name.empty()) return false;
  const int number = classForm_.ClassNumberValue();
  for (const DSNode& record : competition_.ClassList) {
    // Records with the form's own class number are skipped, so only a different class with the
    // same name counts as a duplicate.
    if (ReadInt(record.Cell(0)) == number || record.Cell(1) != name) continue;
    platform_.dialogs.ShowInfo("Duplicate Class Name", "Class Name: '" + name + "' is duplicated");
    return false;
  }
  return true;
}

void TClassGridForm::AddClick() {
  classForm_.Caption = TClassEditForm::kAddCaption;
  platform_.dialogs.ShowInfo("Add New Class Wizard",
                             "A new class will be created with default settings - Edit to suit your needs");
  classForm_.Reset();
  classForm_.OpenAddMode();
  platform_.forms.ShowModal(classForm_);  // either button stores what was entered
  if (NewNameAccepted()) {
    classForm_.StoreNewClass();
    // When no class is active, the first record of ClassList becomes active.
    if (competition_.state.ActiveClass == 0) {
      competition_.state.ActiveClass = ReadInt(competition_.ClassList.First()->Cell(0));
      showActiveClass_();
    }
  }
  Refill();
}

// --- Edit --------------------------------------------------------------------------------

void TClassGridForm::EditClick() {
  classForm_.Caption = TClassEditForm::kEditCaption;
  classForm_.Reset();
  const std::optional<std::string> name = SelectedName();
  // Class number 0 stands for no class found, which covers both no selection and an unknown name.
  const int classNo = name ? ClassNumberByName(competition_, *name) : 0;
  if (classNo != 0) {
    classForm_.LoadClass(classNo);
    platform_.forms.ShowModal(classForm_);
    // The form's contents are stored however the form closed.
    classForm_.StoreExistingClass();
    showActiveClass_();
  } else {
    platform_.dialogs.ShowInfo("Class not selected", "You have not selected a class to edit!   ");
  }
  Refill();
}

// --- Delete ------------------------------------------------------------------------------

void TClassGridForm::DeleteClick() {
  const std::optional<std::string> name = SelectedName();
  DSNode* record = name ? FirstClassNamed(competition_, *name) : nullptr;
  if (record == nullptr) return;
  const int classNo = ReadInt(record->Cell(0));
  const std::string which = std::string(record->Cell(0)) + " " + std::string(record->Cell(1));
  if (HasEntries(competition_, classNo)) {
    platform_.dialogs.ShowInfo("Delete", "Score Found for Class No " + which + " - Can't delete!");
    return;
  }
  if (!platform_.dialogs.AskYesNo("Delete", "Delete Class No " + which + "?")) return;
  DeleteClass(*record);
  Refill();
  // DeleteClass already clears ActiveClass when the deleted class was the active one. This line
  // also clears it once no class is left at all.
  if (competition_.ClassList.Empty()) competition_.state.ActiveClass = 0;
  showActiveClass_();
}

void TClassGridForm::DeleteClass(DSNode& record) {
  const int classNo = ReadInt(record.Cell(0));
  if (competition_.state.ActiveClass == classNo) competition_.state.ActiveClass = 0;
  // The pattern holds only cell 0, the class number. FieldList loses one matching record, while
  // the other lists lose every matching record.
  DSNode pattern;
  pattern.SetCell(0, std::to_string(classNo));
  if (competition_.FieldList.Find(pattern) != nullptr) competition_.FieldList.Delete(&pattern);
  DeleteAllWithKey(competition_.RoundList, pattern);
  DeleteAllWithKey(competition_.ForgeList, pattern);
  DeleteAllWithKey(competition_.HorseList, pattern);
  // The class number was read before this, since the record leaves ClassList here.
  competition_.ClassList.Remove(&record);
  // The lists changed, so the competition now differs from its file.
  competition_.state.UnsavedData = true;
}

}  // namespace quenchel
