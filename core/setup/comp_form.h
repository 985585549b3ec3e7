#pragma once
// The competitor list: every competitor (or those a filter text leaves) with the columns
// the display boxes choose, sortable by a heading; Add, Edit, Batch Edit and Delete;
// printing, preview and two exports (the grid as shown, and a CSV of all competitors).

#include <string>
#include <string_view>

#include "forms/form_services.h"
#include "platform/form_host.h"
#include "setup/add_edit_comp_form.h"
#include "setup/competitor_grid.h"
#include "setup/find_comp_form.h"
#include "store/grid.h"

namespace quenchel {

class FileWriter;

class TCompForm final : public Form {
 public:
  static constexpr std::string_view kFormName = "TCompForm";
  static constexpr std::string_view kCaption = "Competitors List";
  static constexpr std::string_view kPrintHeading = "Competitors";
  static constexpr std::string_view kEditButton = "&Edit";
  static constexpr std::string_view kAddButton = "&Add";
  static constexpr std::string_view kDeleteButton = "&Delete";
  static constexpr std::string_view kPrinterSetupButton = "PrinterSetup";
  static constexpr std::string_view kCloseButton = "&Close";
  static constexpr std::string_view kPrintPreviewButton = "PrintPreview";
  static constexpr std::string_view kExportListButton = "Export List";
  static constexpr std::string_view kExportCsvButton = "Export CSV...";
  static constexpr std::string_view kPrintButton = "&Print";
  static constexpr std::string_view kBatchEditButton = "&Batch Edit";
  static constexpr std::string_view kClearButton = "Clear";
  static constexpr std::string_view kTeamStrikerBox = "Team && Striker";
  static constexpr std::string_view kAddressTelephoneBox = "Address && Telephone";
  static constexpr std::string_view kClassesEnteredBox = "Classes Entered";
  static constexpr std::string_view kShortClassNamesBox = "Short Class Names";
  static constexpr std::string_view kSortedPrefix = "Sorted by ";
  static constexpr std::string_view kSortedByNumber = "Sorted by Comp No.";
  static constexpr std::string_view kExportFileName = "Compnames.txt";
  static constexpr std::string_view kCsvFileName = "Competitors.csv";

  // `writer` writes the exports (the program's checked writer).
  TCompForm(const FormServices& services, FileWriter& writer);
  ~TCompForm() override;
  TCompForm(const TCompForm&) = delete;
  TCompForm& operator=(const TCompForm&) = delete;

  std::string_view FormName() const override { return kFormName; }

  // --- what the window shows -------------------------------------------------------------
  const Grid& CompGrid() const noexcept { return grid_; }
  Grid& CompGrid() noexcept { return grid_; }
  const CompetitorDisplay& Display() const noexcept { return display_; }
  std::string tbFilter;
  const std::string& StatusText() const noexcept { return status_; }
  // "A" or "D": the direction of the last heading sort.
  char SortDirection() const noexcept { return sortDirection_; }
  // The selected row; 0 while none is.
  int SelectedRow() const noexcept { return selectedRow_; }
  // The forms Add, Edit and Batch Edit open; the same for the life of the list.
  TAddEditCompForm& CompForm() noexcept { return compForm_; }
  TfmFindComp& FindForm() noexcept { return findForm_; }

  // --- events ----------------------------------------------------------------------------
  // Opening: filter emptied, every competitor in list order, "Sorted by Comp No.".
  void FormActivate();
  // A display box ticked or cleared.
  void DisplayChange(const CompetitorDisplay& display);
  // Each key in the filter.
  void tbFilterChange();
  void ClearClick();
  void CompGridMouseDown(int row);
  // A press on a heading cell sorts by that column.
  void CompGridHeadingClick(int column);
  void CompGridDblClick() { EditClick(); }
  void EditClick();
  void AddClick();
  void DeleteClick();
  void BatchEditClick();
  void PrintClick();
  void PrintPreviewClick();
  void PrinterSetupClick();
  void ExportListClick();
  void ExportCsvClick();
  ModalResult CloseClick() const noexcept { return ModalResult::Cancel; }

 private:
  void Refill();
  void EditCompetitor(int competitorNo);
  void SelectCompetitor(int competitorNo);
  // Asks where to write with `fileName` proposed beside the competition file, writes and
  // tells how it went under `caption`.
  void Export(std::string_view caption, std::string_view fileName, std::string_view filter,
              std::string_view extension, const std::string& bytes);

  Competition& competition_;
  Platform platform_;
  const PrintServices* printing_;
  FileWriter& writer_;
  TAddEditCompForm compForm_;
  TfmFindComp findForm_;
  CompetitorDisplay display_;
  CompetitorListing listing_;
  Grid grid_{3, 1};
  std::string status_{kSortedByNumber};
  char sortDirection_ = 'A';
  int selectedRow_ = 0;
};

}  // namespace quenchel
