/*
 * Runs the batch list and the batch editor. The list grid is rebuilt from BatchList on activation
 * and after a delete; a row click turns the row's name into the current batch number, which Edit,
 * Delete and Print Batch use. Add asks for a title, takes the next free batch number and opens the
 * editor. The editor changes batch membership in the competition at once and refills both lists;
 * its OK adds or updates the batch record.
 */
#include "reports/batch_forms.h"

#include <algorithm>
#include <numeric>

#include "platform/dialogs.h"
#include "print/print_primitives.h"
#include "reports/batch_print.h"
#include "reports/rep_fields.h"
#include "reports/report_cells.h"
#include "reports/report_records.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/grid_utils.h"

namespace quenchel {

namespace {

void FillBatchGrid(const Competition& competition, Grid& grid) {
  // The grid keeps a heading row and at least one data row, even with no batches.
  grid.SetColCount(2);
  grid.SetRowCount(2);
  grid.SetFixedRows(1);
  ClearGrid(grid);
  grid.SetCell(0, 0, "");
  grid.SetCell(1, 0, TBatchPrintReportsForm::kGridHeading);
  std::vector<std::string> names;
  for (const DSNode& batch : competition.BatchList) names.push_back(batch.CellString(1));
  // Worked: three batches give four rows, and no batches still give two.
  grid.SetRowCount(std::max(2, static_cast<int>(names.size()) + 1));
  // Names in byte order, equal names in list order; column 0 keeps the line numbers.
  std::stable_sort(names.begin(), names.end());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    // Line numbers count the sorted rows from 1; they are not batch numbers.
    grid.SetCell(0, row, std::to_string(row));
    grid.SetCell(1, row, names[i]);
  }
}

// The reports' names, alphabetical, with their trust.
void AddSorted(std::vector<std::string>& names, std::vector<bool>& framed, const Competition& competition) {
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return AlphabeticalLess(a, b); });
  // framed[i] is true when report names[i] is not trusted, so the flags are built after the sort
  // to follow its order.
  framed.clear();
  for (const std::string& name : names)
    framed.push_back(!IsReportTrusted(competition, ReportNumberByName(competition, name)));
}

}  // namespace

Grid BuildBatchListGrid(const Competition& competition) {
  Grid grid(2, 2);
  FillBatchGrid(competition, grid);
  return grid;
}

// --- the batch editor ---------------------------------------------------------------------------

TfmEditBatchReports::TfmEditBatchReports(const FormServices& services)
    : competition_(services.competition), platform_(services.platform) {}

bool TfmEditBatchReports::FormActivate() {
  if (competition_.ReportList.Empty()) {
    platform_.dialogs.ShowInfo("Reports", "There are no Reports to add to a Batch");
    return false;
  }
  // Only the Edit caption refills from the competition here; Add fills the editor before
  // activating it.
  if (Caption == kEditCaption) FillBatchEditor(lblNo);
  return true;
}

void TfmEditBatchReports::FillBatchEditor(int batch) {
  Available.clear();
  Selected.clear();
  for (const DSNode& report : competition_.ReportList)
    (ReportInBatch(report, batch) ? Selected : Available).push_back(report.CellString(report_cell::kName));
  AddSorted(Available, AvailableFramed, competition_);
  AddSorted(Selected, SelectedFramed, competition_);
  AvailableCaption = "Available : " + std::to_string(Available.size()) + " ";
  SelectedCaption = "Selected : " + std::to_string(Selected.size()) + " ";
}

void TfmEditBatchReports::AddClick(int availableIndex) {
  if (Available.empty()) return;
  // An index outside the list picks the first entry, so Add with nothing selected adds the top
  // report.
  const std::size_t at = availableIndex < 0 || availableIndex >= static_cast<int>(Available.size())
                             ? 0
                             : static_cast<std::size_t>(availableIndex);
  AddReportToBatch(competition_, lblNo, ReportNumberByName(competition_, Available[at]));
  competition_.state.UnsavedData = true;
  FillBatchEditor(lblNo);
}

void TfmEditBatchReports::RemoveClick(int selectedIndex) {
  if (Selected.empty()) return;
  const std::size_t at = selectedIndex < 0 || selectedIndex >= static_cast<int>(Selected.size())
                             ? 0
                             : static_cast<std::size_t>(selectedIndex);
  RemoveReportFromBatch(competition_, lblNo, ReportNumberByName(competition_, Selected[at]));
  competition_.state.UnsavedData = true;
  FillBatchEditor(lblNo);
}

ModalResult TfmEditBatchReports::OKClick() {
  // A number at or past kMaxBatches gets the message and saves nothing, but the editor still
  // closes with OK.
  if (lblNo >= kMaxBatches) {
    platform_.dialogs.ShowInfo("Error", "Maximum Batches used!");
    return ModalResult::OK;
  }
  DSNode record;
  record.SetCell(0, std::to_string(lblNo));
  record.SetCell(1, tbBatchTitle);
  // Cell 0 holds the batch number and cell 1 the title; Add inserts the record in sorted place,
  // Edit hands it to Update.
  if (Caption == kAddCaption)
    competition_.BatchList.AddSorted(record);
  else
    competition_.BatchList.Update(record);
  // Batches travel in the file: a changed batch is a change to save.
  competition_.state.UnsavedData = true;
  return ModalResult::OK;
}

// --- the batch list -------------------------------------------------------------------------------

TBatchPrintReportsForm::TBatchPrintReportsForm(const FormServices& services)
    : competition_(services.competition),
      platform_(services.platform),
      printing_(services.printing),
      editor_(services) {}

void TBatchPrintReportsForm::FormActivate() {
  // The buttons work only while at least one batch exists.
  ButtonsEnabled = !competition_.BatchList.Empty();
  FillBatchList();
}

void TBatchPrintReportsForm::FillBatchList() {
  FillBatchGrid(competition_, sgBatchReports);
  // A marked row that no longer exists after the refill falls back to row 0.
  if (MarkedRow >= sgBatchReports.RowCount()) MarkedRow = 0;
}

bool TBatchPrintReportsForm::RowFramed(int row) const {
  // The heading row, rows outside the grid and blank rows are never framed; a named row is framed
  // when its batch's reports are not trusted.
  if (row < 1 || row >= sgBatchReports.RowCount() || sgBatchReports.Cell(1, row).empty()) return false;
  return !BatchReportsTrusted(competition_, BatchNumberByName(competition_, sgBatchReports.Cell(1, row)));
}

void TBatchPrintReportsForm::sgBatchReportsClick(int row) {
  if (row < 1 || row >= sgBatchReports.RowCount()) return;
  currentBatch_ = BatchNumberByName(competition_, sgBatchReports.Cell(1, row));
  MarkedRow = row;
}

void TBatchPrintReportsForm::AddClick() {
  editor_.Caption = TfmEditBatchReports::kAddCaption;
  editor_.tbBatchTitle.clear();
  // The title counts only when the title form closed with OK and its OK was enabled; its text is
  // cleared either way for the next Add.
  const bool confirmed = platform_.forms.ShowModal(title_) == ModalResult::OK && title_.OKEnabled();
  const std::string title = title_.tbBatchTitle;
  title_.tbBatchTitle.clear();
  if (!confirmed) return;
  currentBatch_ = NextFreeBatchNumber(competition_);
  editor_.lblNo = currentBatch_;
  editor_.tbBatchTitle = title;
  editor_.FillBatchEditor(currentBatch_);
  // Stops when there are no reports, after FormActivate's message.
  if (!editor_.FormActivate()) return;
  // On OK the list is rebuilt so the new batch shows.
  if (platform_.forms.ShowModal(editor_) == ModalResult::OK) FormActivate();
}

void TBatchPrintReportsForm::EditClick() {
  editor_.Caption = TfmEditBatchReports::kEditCaption;
  editor_.tbBatchTitle = BatchNameByNumber(competition_, currentBatch_);
  editor_.lblNo = currentBatch_;
  if (!editor_.FormActivate()) return;
  if (platform_.forms.ShowModal(editor_) == ModalResult::OK) FormActivate();
}

void TBatchPrintReportsForm::DeleteClick() {
  const int batch = currentBatch_;
  if (!platform_.dialogs.AskYesNo("Delete Batch",
                                  "Delete Batch Record: " + BatchNameByNumber(competition_, batch) + "?"))
    return;
  // Every report is taken out of the batch before the batch record is removed.
  for (const DSNode& report : competition_.ReportList) {
    const int number = ReadInt(report.Cell(report_cell::kNumber));
    if (ReportInBatch(report, batch)) RemoveReportFromBatch(competition_, batch, number);
  }
  if (DSNode* record = competition_.BatchList.FindKey(std::to_string(batch))) competition_.BatchList.Remove(record);
  competition_.state.UnsavedData = true;
  FillBatchList();
}

void TBatchPrintReportsForm::PrintBatchClick() {
  // Trust is checked before the printer, so an untrusted batch gets its message even without print
  // services.
  if (!BatchReportsTrusted(competition_, currentBatch_)) {
    platform_.dialogs.ShowInfo("Report Not Trusted", "Please check the Reports in this Batch at Reports");
    return;
  }
  if (printing_ == nullptr) {
    platform_.dialogs.ShowInfo(kNoPrinterCaption, kNoPrinterText);
    return;
  }
  PrintBatch(printing_->context, printing_->dialog, currentBatch_, requestTeamName);
}

}  // namespace quenchel
