/*
 * Drives the Active Report window. Activation or a report change clears the tables, then
 * ShowReport builds the table and records the report number, template and columns that alignment,
 * Data Check colouring, printing and the web page use. The constructor registers this window's
 * page drawing and print command with the shared preview, and the destructor takes them back. Data
 * Check colours use a name-to-number map built on first use and dropped whenever the table is
 * cleared or replaced.
 */
#include "reports/active_report_form.h"

#include <cmath>

#include "file/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "platform/printing.h"
#include "print/print_context.h"
#include "print/print_preview_form.h"
#include "print/print_primitives.h"
#include "reports/rep_fields.h"
#include "reports/report_page.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/grid_utils.h"
#include "store/values.h"

namespace quenchel {
namespace {


// Columns that stand left-aligned in each template; every other column stands right.
bool IsLeftAlignedColumn(std::string_view layout, int column) {
  // Worked: with "IT" columns 0 to 4 stand left and column 5 right; with "TI" only columns 1 and 4
  // stand left.
  if (layout == "IT") return column >= 0 && column <= 4;
  if (layout == "TI") return column == 1 || column == 4;
  return column == 1;  // "I" and "T"
}

// Text that does not parse counts as 0, so a blank cell adds nothing to the Data Check sum.
double NumberIn(std::string_view text) { return ParseNumber(text).value_or(0.0); }

}  // namespace

TActiveReportGridForm::TActiveReportGridForm(const FormServices& services, FileWriter& writer)
    : competition_(services.competition), platform_(services.platform), writer_(writer), printing_(services.printing) {
  if (printing_) {
    printing_->preview.RegisterPrintout(
        TPrintPreviewForm::kReport, [this](Surface& canvas, int page) { RenderPage(canvas, page); },
        [this] { PrintClick(); });
  }
}

TActiveReportGridForm::~TActiveReportGridForm() {
  // The preview outlives the window: it must not call back into it.
  if (printing_) printing_->preview.RegisterPrintout(TPrintPreviewForm::kReport, {}, {});
}

const DSNode* TActiveReportGridForm::ShownReport() const {
  // A shownReport_ of 0 stands for no report shown yet.
  return shownReport_ == 0 ? nullptr : FindReport(competition_, shownReport_);
}

int TActiveReportGridForm::ColumnAlignment(int column) const {
  // In Data Check mode every column is 0 (left); otherwise the template chooses 0 or 2.
  if (competition_.state.DataCheckMode) return 0;
  return IsLeftAlignedColumn(template_, column) ? 0 : 2;
}

std::optional<Rgb> TActiveReportGridForm::DataCheckFill(int column, int row) const {
  // The first data row is not checked.
  if (!competition_.state.DataCheckMode || row < 2 || row >= ResultsGrid.RowCount()) return std::nullopt;
  // Column 2 passes when the name in column 1, looked up among the competitors' "first last"
  // names, maps to the number in column 2; an unknown name fails.
  if (column == 2) {
    const std::unordered_map<std::string, int>& numbers = CompetitorNumbersByName();
    const auto found = numbers.find(std::string(ResultsGrid.Cell(1, row)));
    if (found == numbers.end()) return kCheckFailed;
    return found->second == ReadInt(ResultsGrid.Cell(2, row)) ? kCheckPassed : kCheckFailed;
  }
  const int total = columns_.totalColumn;
  // The total passes when it equals the sum of columns 3 up to it within 1e-7: 4 and 5.5 against a
  // total of 9.5 passes.
  if (column == total && total > 3) {
    double sum = 0;
    for (int c = 3; c < total; ++c) sum += NumberIn(ResultsGrid.Cell(c, row));
    return std::fabs(sum - NumberIn(ResultsGrid.Cell(total, row))) < 1e-7 ? kCheckPassed : kCheckFailed;
  }
  return std::nullopt;
}

const std::unordered_map<std::string, int>& TActiveReportGridForm::CompetitorNumbersByName() const {
  if (!numbersByName_) {
    std::unordered_map<std::string, int>& numbers = numbersByName_.emplace();
    numbers.reserve(static_cast<std::size_t>(competition_.CompetitorList.Count()));
    // try_emplace keeps the first competitor with a repeated name, so later ones never replace its
    // number.
    for (const DSNode& competitor : competition_.CompetitorList)
      numbers.try_emplace(competitor.CellString(1) + " " + competitor.CellString(2), ReadInt(competitor.Cell(0)));
  }
  return *numbersByName_;
}

void TActiveReportGridForm::ClearTables() {
  // Dropping the map makes the next checked cell rebuild it from the current competitors.
  numbersByName_.reset();
  ClearGrid(ResultsGrid);
  ClearGrid(TempGrid);
}

void TActiveReportGridForm::FormActivate() {
  ClearTables();
  const int active = competition_.state.ActiveReport;
  // Without an active report only the chooser runs, if connected; an untrusted report shows only
  // the message, leaving the tables empty.
  if (active == 0) {
    if (chooseActiveReport) chooseActiveReport();
  } else if (!IsReportTrusted(competition_, active)) {
    platform_.dialogs.ShowInfo(kReportNotTrustedCaption, kReportNotTrustedText);
  } else {
    ShowReport(active);
  }
  Changed();
}

void TActiveReportGridForm::ShowReport(int reportNo) {
  std::optional<quenchel::ShownReport> shown =
      quenchel::ShowReport(competition_, reportNo, platform_.dialogs, requestTeamName);
  // A report that cannot be shown leaves the heading, table and shown report as they were.
  if (!shown) return;
  Heading = std::move(shown->heading);
  ResultsGrid = std::move(shown->grid);
  numbersByName_.reset();
  columns_ = std::move(shown->columns);
  shownReport_ = reportNo;
  const DSNode* report = FindReport(competition_, reportNo);
  template_ = report->CellString(report_cell::kTemplate);
  competition_.state.CurrentReportName = report->CellString(report_cell::kName);
  Changed();
}

void TActiveReportGridForm::ChangeReportClick() {
  if (chooseActiveReport) chooseActiveReport();
  ClearTables();
  // Whatever the chooser left active is shown, even the report shown before.
  ShowReport(competition_.state.ActiveReport);
  Changed();
}

void TActiveReportGridForm::SetUpPTRClick() {
  if (PrinterInstalled(platform_.printing, platform_.dialogs)) platform_.printing.ShowPrinterSetup();
}

void TActiveReportGridForm::RenderPage(Surface& canvas, int page) const {
  const DSNode* report = ShownReport();
  if (report == nullptr || !printing_) return;
  RenderReportPage(printing_->context, ReportPrintout{*report, ResultsGrid}, canvas, page);
}

void TActiveReportGridForm::PrintClick() {
  const DSNode* report = ShownReport();
  if (!printing_ || report == nullptr) {
    // A missing report alone returns silently; only missing print services bring the message.
    if (!printing_) platform_.dialogs.ShowInfo(kNoPrinterCaption, kNoPrinterText);
    return;
  }
  const ReportPrintout printout{*report, ResultsGrid};
  const TPrintPreviewForm::ReportPages& counted = printing_->preview.Report();
  // Printed from the window itself the preview has counted nothing yet.
  const int last = counted.last > 0 ? counted.last : CountReportPrinterPages(printing_->context, printout);
  PrintReportCommand(printing_->context, printing_->dialog, printout, last, counted.selectedTab + 1);
}

void TActiveReportGridForm::PrintPreviewClick() {
  const DSNode* report = ShownReport();
  if (!printing_) {
    platform_.dialogs.ShowInfo(kNoPrinterCaption, kNoPrinterText);
    return;
  }
  if (report != nullptr)
    platform_.printing.SetOrientation(ReportOrientation(*report));
  ShowPrintPreview(platform_.forms, printing_->preview, TPrintPreviewForm::kReport);
}

void TActiveReportGridForm::HTMLClick() {
  if (std::optional<WebPageLines> page =
          BuildReportWebPage(competition_, ResultsGrid, columns_.keyLines, platform_.clock.Now()))
    WebpageGrid = std::move(*page);
  AskAndSaveWebPage(competition_, platform_, writer_, WebpageGrid);
  Changed();
}

void TActiveReportGridForm::CancelClick() {
  ClearTables();
  Changed();
}

}  // namespace quenchel
