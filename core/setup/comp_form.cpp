/*
 * The competitor list window. Refill builds a CompetitorListing from the competition and the
 * display boxes, and each filter change copies matching rows from that listing into the grid
 * without rereading the competition. The selection is a grid row; Edit and Delete read the
 * competitor number from column 0 of that row. Add, Edit and Batch Edit reuse one add/edit form;
 * after it closes the data is marked unsaved and the list is rebuilt. Print commands go through
 * optional print services and show a no-printer message when there are none. Both exports ask for
 * a path and write through the FileWriter.
 */
#include "setup/comp_form.h"

#include <filesystem>
#include <optional>
#include <string>

#include "file/atomic_file.h"
#include "platform/printing.h"
#include "print/grid_pages.h"
#include "print/print_preview_form.h"
#include "print/print_primitives.h"
#include "print/print_state.h"
#include "print/printouts.h"
#include "schedule/schedule_lookups.h"
#include "schedule/schedule_records.h"
#include "setup/competitor_csv.h"
#include "setup/competitor_lookup.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/grid_sort.h"

namespace quenchel {

namespace {

// The file a written path names, links and relative parts resolved, for messages.
std::string RealPath(const std::string& path) {
  // The error_code overload does not throw. If the path cannot be resolved, the message shows it
  // as typed.
  std::error_code error;
  const std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
  return error ? path : real.string();
}

std::string FolderOf(const std::string& path) {
  // With no competition file name the folder is empty, rather than whatever parent_path would
  // give.
  return path.empty() ? std::string() : std::filesystem::path(path).parent_path().string();
}

// A linear scan of ScoreList that matches cell 0 against the number. A match in any class counts.
bool HasScoreRecord(const Competition& competition, int competitorNo) {
  for (const DSNode& score : competition.ScoreList)
    if (ReadInt(score.Cell(0)) == competitorNo) return true;
  return false;
}

}  // namespace

TCompForm::TCompForm(const FormServices& services, FileWriter& writer)
    : competition_(services.competition),
      platform_(services.platform),
      printing_(services.printing),
      writer_(writer),
      compForm_(services),
      findForm_(services.competition) {
  // The preview's printout calls PrintClick on this window. That is why the destructor clears the
  // registration.
  if (printing_ != nullptr)
    RegisterGridPrintout(printing_->preview, printing_->context, TPrintPreviewForm::kCompetitors, grid_,
                         [this] { PrintClick(); });
}

TCompForm::~TCompForm() {
  // The preview outlives the window: it must not call back into it.
  if (printing_ != nullptr) printing_->preview.RegisterPrintout(TPrintPreviewForm::kCompetitors, {}, {});
}

void TCompForm::FormActivate() {
  tbFilter.clear();
  Refill();
}

// Rebuilding rereads competitors, columns and class entries. tbFilterChange then applies the
// current filter again, so the filter survives adds, edits and deletes.
void TCompForm::Refill() {
  listing_ = CompetitorListing(competition_, display_);
  tbFilterChange();
}

void TCompForm::DisplayChange(const CompetitorDisplay& display) {
  display_ = display;
  Refill();
}

void TCompForm::tbFilterChange() {
  listing_.FillGrid(tbFilter, grid_);
  // A refill puts rows back in list order, so the status returns to number order. If filtering
  // leaves only the heading row (RowCount 1), the selection clamps to 0, which means none.
  if (selectedRow_ >= grid_.RowCount()) selectedRow_ = grid_.RowCount() - 1;
  status_ = kSortedByNumber;
}

void TCompForm::ClearClick() {
  tbFilter.clear();
  tbFilterChange();
}

// Row 0 is the heading. A press on it, or outside the data rows, clears the selection.
void TCompForm::CompGridMouseDown(int row) { selectedRow_ = row >= 1 && row < grid_.RowCount() ? row : 0; }

void TCompForm::CompGridHeadingClick(int column) {
  if (column < 0 || column >= grid_.ColCount()) return;
  // The direction flips on every heading press. It starts at 'A', so the first sort after opening
  // is descending. The status then takes the heading text, e.g. "Sorted by Last".
  sortDirection_ = sortDirection_ == 'A' ? 'D' : 'A';
  // Only the number column holds numbers; the others sort as text.
  SortGridColumn(grid_, column, std::string_view(&sortDirection_, 1), column != 0, false, platform_.dialogs);
  status_ = std::string(kSortedPrefix) + std::string(grid_.Cell(column, 0));
}

// If the number is not shown, for example because it is filtered out, the selection stays where it
// was.
void TCompForm::SelectCompetitor(int competitorNo) {
  for (int row = 1; row < grid_.RowCount(); ++row)
    if (ReadInt(grid_.Cell(0, row)) == competitorNo) {
      selectedRow_ = row;
      return;
    }
}

// --- Add, Edit, Batch Edit -------------------------------------------------------------------

void TCompForm::AddClick() {
  compForm_.Reset();
  compForm_.OpenAddMode();
  // OK means one competitor was added: the list refills and the form reopens empty for the next.
  // None shows the form again. Any other result ends adding.
  for (;;) {
    const ModalResult result = platform_.forms.ShowModal(compForm_);
    if (result == ModalResult::OK) {
      Refill();
      compForm_.OpenAddMode();
    } else if (result != ModalResult::None) {
      break;
    }
  }
  compForm_.Reset();
  // Set whether or not anything was added or changed.
  competition_.state.UnsavedData = true;
  Refill();
}

void TCompForm::EditCompetitor(int competitorNo) {
  compForm_.Reset();
  // An unknown number opens nothing and leaves the unsaved flag alone.
  if (!compForm_.OpenEditMode(competitorNo)) return;
  // The form is shown again for as long as it closes with None. Any other result ends the edit.
  while (platform_.forms.ShowModal(compForm_) == ModalResult::None) {
  }
  compForm_.Reset();
  competition_.state.UnsavedData = true;
  Refill();
}

void TCompForm::EditClick() {
  if (selectedRow_ < 1) return;
  EditCompetitor(ReadInt(grid_.Cell(0, selectedRow_)));
}

void TCompForm::BatchEditClick() {
  findForm_.FormActivate();
  // The find form's Chosen() is 0 when no competitor was picked.
  if (platform_.forms.ShowModal(findForm_) != ModalResult::OK || findForm_.Chosen() == 0) return;
  const int number = findForm_.Chosen();
  EditCompetitor(number);
  Refill();
  // Rows are refilled in list order, so the edited competitor is found again by number rather than
  // by its old row.
  SelectCompetitor(number);
}

// --- Delete -----------------------------------------------------------------------------------

void TCompForm::DeleteClick() {
  if (selectedRow_ < 1) return;
  const int number = ReadInt(grid_.Cell(0, selectedRow_));
  // Numbers below LowestCompetitorNumber are never deleted here.
  if (number < competition_.settings.LowestCompetitorNumber) return;
  // The striker check comes before the confirmation and the score check after it. A competitor who
  // is a scheduled striker or has any score record is always kept.
  if (IsScheduledStriker(competition_, number)) {
    platform_.dialogs.ShowInfo("Competitor is a Striker in Schedule",
                               "Can't Delete Name - Remove the name from the schedule first (To find use Schedule "
                               "Search)");
    return;
  }
  DSNode* record = FindCompetitor(competition_, number);
  if (record == nullptr) return;
  if (!platform_.dialogs.AskYesNo("Delete Name",
                                  "DELETE: " + std::to_string(number) + " " + DisplayName(*record) + " - Are you sure?"))
    return;
  if (HasScoreRecord(competition_, number)) {
    platform_.dialogs.ShowInfo("Scores Found",
                               "Can't Delete Name - A Score Record has been found for this competitor! (Un-check "
                               "Competitor Entered in Class to enable delete)");
    return;
  }
  // Removing the record leaves the grid stale until Refill rebuilds it.
  competition_.CompetitorList.Remove(record);
  Refill();
  competition_.state.UnsavedData = true;
}

// --- printing -----------------------------------------------------------------------------------

void TCompForm::PrintClick() {
  if (printing_ == nullptr) {
    platform_.dialogs.ShowInfo(kNoPrinterCaption, kNoPrinterText);
    return;
  }
  // Prints the grid as it stands, with the current filter, columns and sort.
  PrintGridCommand(printing_->context, printing_->dialog, grid_, PrintHeadings{std::string(kPrintHeading), "", ""});
}

void TCompForm::PrintPreviewClick() {
  if (printing_ == nullptr) {
    platform_.dialogs.ShowInfo(kNoPrinterCaption, kNoPrinterText);
    return;
  }
  if (!PrinterInstalled(platform_.printing, platform_.dialogs)) return;
  // The print state is shared with other printouts. The subtitle and note are cleared so none from
  // an earlier printout appears on this one.
  PrintState& print = printing_->context.print;
  print.PrintTitle = kPrintHeading;
  print.PrintSubTitle.clear();
  print.PrintTitleNote.clear();
  ShowPrintPreview(platform_.forms, printing_->preview, TPrintPreviewForm::kCompetitors);
}

void TCompForm::PrinterSetupClick() {
  if (PrinterInstalled(platform_.printing, platform_.dialogs)) platform_.printing.ShowPrinterSetup();
}

// --- exports ------------------------------------------------------------------------------------

void TCompForm::Export(std::string_view caption, std::string_view fileName, std::string_view filter,
                       std::string_view extension, const std::string& bytes) {
  FileDialogRequest request;
  request.title = caption;
  request.filter = filter;
  request.defaultExtension = extension;
  request.initialFolder = FolderOf(competition_.state.CurrentFileName);
  request.fileName = fileName;
  // A cancelled dialog writes nothing and shows nothing.
  const std::optional<std::string> path = platform_.files.SaveFile(request);
  if (!path) return;
  const WriteResult result = writer_.WriteWholeFile(*path, bytes);
  // On success the message shows the resolved path. On failure it shows the writer's error text.
  if (result.ok) platform_.dialogs.ShowInfo(caption, "Exported to \"" + RealPath(*path) + "\"");
  else platform_.dialogs.ShowInfo(caption, result.error);
}

void TCompForm::ExportListClick() {
  // Export List follows the grid as shown, so the filter, sort and shown columns all apply.
  Export("Export", kExportFileName, "Text Files(*.txt)|*.txt|Any file|*.*", "txt", ExportListText(grid_));
}

void TCompForm::ExportCsvClick() {
  // The CSV always covers every competitor, whatever the filter.
  Export("Export CSV", kCsvFileName, "CSV Files(*.csv)|*.csv|Any file|*.*", "csv", CompetitorCsv(competition_));
}

}  // namespace quenchel
