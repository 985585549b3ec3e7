/*
 * Computes every report of a batch and prints each one as a print job of its own.
 * ComputeBatchReports sorts ReportList, gathers the records that ReportInBatch accepts, and runs
 * ShowReport on each, keeping only the reports that yield a table. PrintBatch then counts each
 * report's pages in that report's orientation and asks once for a page range sized to the longest
 * report. It then prints each report's share of that range.
 */
#include "reports/batch_print.h"

#include <algorithm>
#include <utility>

#include "platform/print_dialog.h"
#include "platform/printing.h"
#include "print/print_context.h"
#include "print/print_primitives.h"
#include "print/print_state.h"
#include "reports/rep_fields.h"
#include "reports/report_cells.h"
#include "reports/report_page.h"
#include "store/cell_text.h"
#include "store/competition.h"

namespace quenchel {

std::vector<BatchReport> ComputeBatchReports(Competition& competition, int batch, Dialogs& dialogs,
                                             const TeamNameRequest& requestTeamName) {
  // The sort happens before any pointers are taken, so the gathered members, and the print jobs
  // after them, follow that order.
  competition.ReportList.SortByCell1('b');
  std::vector<const DSNode*> members;
  for (const DSNode& report : competition.ReportList)
    if (ReportInBatch(report, batch)) members.push_back(&report);
  std::vector<BatchReport> computed;
  for (const DSNode* report : members) {
    // Set before each computation so that code running inside ShowReport sees the report now being
    // computed.
    competition.state.CurrentReportName = report->CellString(report_cell::kName);
    std::optional<ShownReport> shown =
        ShowReport(competition, ReadInt(report->Cell(report_cell::kNumber)), dialogs, requestTeamName);
    // A report that ShowReport cannot find is skipped without a message.
    if (shown) computed.push_back(BatchReport{report, std::move(*shown)});
  }
  return computed;
}

int PrintBatch(const PrintContext& context, PrintDialog& dialog, int batch, const TeamNameRequest& requestTeamName) {
  const std::vector<BatchReport> reports =
      ComputeBatchReports(context.competition, batch, context.dialogs, requestTeamName);
  // The reports differ in length: the dialog offers the pages of the longest.
  std::vector<int> pageCounts;
  // Starts at 1, so the dialog offers at least page 1 to 1 even when the batch is empty.
  int longest = 1;
  for (const BatchReport& entry : reports) {
    // Orientation is set before counting because the page count depends on it; it is set again
    // before printing, since each later report changes it.
    context.printing.SetOrientation(ReportOrientation(*entry.report));
    pageCounts.push_back(CountReportPrinterPages(context, ReportPrintout{*entry.report, entry.shown.grid}));
    longest = std::max(longest, pageCounts.back());
  }
  PrintRequest request;
  request.copies = 1;
  request.pageNumbersEnabled = true;
  request.minPage = 1;
  request.maxPage = longest;
  request.fromPage = 1;
  request.toPage = longest;
  const std::optional<PrintRange> chosen = dialog.Ask(request);
  // A cancelled dialog prints nothing and answers 0 jobs.
  if (!chosen) return 0;

  int jobs = 0;
  for (std::size_t i = 0; i < reports.size(); ++i) {
    const BatchReport& entry = reports[i];
    // Checked for each report; a report skipped here is not counted as a job.
    if (!PrinterInstalled(context.printing, context.dialogs)) continue;
    const ReportPrintout printout{*entry.report, entry.shown.grid};
    const int count = pageCounts[i];
    int first = 1;
    int last = count;
    // The range is clipped to this report. For example, asking for pages 2 to 5 of a 3-page report
    // prints pages 2 to 3, while a 1-page report gets first 2 and last 1 and is skipped.
    if (chosen->pages == PrintPages::Range) {
      first = std::max(chosen->fromPage, 1);
      last = std::min(chosen->toPage, count);
    } else if (chosen->pages == PrintPages::Selection) {
      // The selection prints only page 1; a report of 0 pages gets last 0 and is skipped.
      last = std::min(1, count);
    }
    if (first > last) continue;
    context.printing.SetOrientation(ReportOrientation(*entry.report));
    // Forces printer output for this job and restores the earlier flag afterwards.
    const bool wasPrinting = std::exchange(context.print.PrintToPrinter, true);
    context.printer.BeginDocument(entry.report->Cell(report_cell::kName));
    RenderReportPages(context, printout, context.printer, first, last, [&context] { context.printer.NewSheet(); });
    context.printer.EndDocument();
    context.print.PrintToPrinter = wasPrinting;
    ++jobs;
  }
  return jobs;
}

}  // namespace quenchel
