/*
 * Shows the competition's stored label layouts in a four-column grid and edits them through one
 * TLabelsForm that this window owns and opens modally. Add and View/Edit load a layout into that
 * form and write the record back to LabelList only when the form closes with OK, then refill the
 * grid. Delete asks first. The current row picks the layout by the number in its first column, and
 * every change to LabelList marks the competition unsaved.
 */
#include "sheets/labels_grid_form.h"

#include <algorithm>

#include "forms/form_services.h"
#include "sheets/label_layout.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/record.h"

namespace quenchel {

namespace {
constexpr std::array<std::string_view, 4> kHeadings = {"Label Report No.", "Label sheet type", "Labels down",
                                                       "Labels across"};
}  // namespace

TLabelsGridForm::TLabelsGridForm(const FormServices& services) : services_(services), labels_(services) {}

bool TLabelsGridForm::DeleteEnabled() const { return !services_.competition.LabelList.Empty(); }

void TLabelsGridForm::FormShow() {
  Competition& competition = services_.competition;
  if (competition.LabelList.Empty()) {
    competition.LabelList.AddSorted(DefaultLabelRecord());
    competition.state.UnsavedData = true;
  }
  FillGrid();
}

void TLabelsGridForm::FillGrid() {
  const DSList& list = services_.competition.LabelList;
  // At least two rows, so an empty list still shows one blank data row under the headings.
  grid_ = Grid(4, std::max(2, list.Count() + 1));
  grid_.SetFixedRows(1);
  grid_.SetFixedCols(0);
  for (int c = 0; c < 4; ++c) grid_.SetCell(c, 0, kHeadings[static_cast<std::size_t>(c)]);
  int row = 1;
  for (const DSNode& record : list) {
    for (int c = 0; c < 4; ++c) grid_.SetCell(c, row, record.Cell(c));
    ++row;
  }
  currentRow_ = std::clamp(currentRow_, 1, std::max(1, list.Count()));
}

void TLabelsGridForm::GridRowChosen(int row) {
  if (row >= 1 && row < grid_.RowCount()) currentRow_ = row;
}

std::string TLabelsGridForm::CurrentNumber() const { return std::string(grid_.Cell(0, currentRow_)); }

void TLabelsGridForm::AddClick() {
  Competition& competition = services_.competition;
  int largest = 0;
  // The new number is one past the largest shown; numbers 1, 3 and 4 give 5. Texts that do not
  // read as numbers count as 0.
  for (int r = 1; r < grid_.RowCount(); ++r) largest = std::max(largest, ReadInt(grid_.Cell(0, r)));
  const DSNode* first = competition.LabelList.First();
  // The first stored layout serves as the template, or the built-in one when the list is empty;
  // the name, repeat and sort are then set anew.
  labels_.layout = first != nullptr ? LoadLabelLayout(*first) : BuiltInLabelTemplate();
  labels_.layout.number = std::to_string(largest + 1);
  labels_.layout.name.clear();
  labels_.layout.repeat = "1";
  labels_.layout.sortCol = "1";
  labels_.layout.sortDir = "D";
  labels_.Caption = "Add Label";
  if (services_.platform.forms.ShowModal(labels_) == ModalResult::OK) {
    competition.LabelList.AddSorted(LabelLayoutRecord(labels_.layout));
    competition.state.UnsavedData = true;
  }
  FillGrid();
}

void TLabelsGridForm::ViewEditClick() {
  Competition& competition = services_.competition;
  const DSNode* record = competition.LabelList.FindKey(CurrentNumber());
  // A number with no stored record opens nothing.
  if (record == nullptr) return;
  labels_.layout = LoadLabelLayout(*record);
  labels_.Caption = "Edit";
  if (services_.platform.forms.ShowModal(labels_) == ModalResult::OK) {
    competition.LabelList.Update(LabelLayoutRecord(labels_.layout));
    competition.state.UnsavedData = true;
  }
  FillGrid();
}

void TLabelsGridForm::DeleteClick() {
  Competition& competition = services_.competition;
  const std::string number = CurrentNumber();
  const DSNode* record = competition.LabelList.FindKey(number);
  if (record == nullptr) return;
  if (!services_.platform.dialogs.AskYesNo("Delete", "Delete Label Report " + number + "?")) return;
  competition.LabelList.Delete(record);
  competition.state.UnsavedData = true;
  FillGrid();
}

}  // namespace quenchel
