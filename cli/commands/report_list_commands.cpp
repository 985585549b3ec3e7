/*
 * Runs three commands on a competition file opened as the window opens it. report-list and
 * batch-list print the grids their windows would show, TAB-separated. batch finds the batch by
 * number or name, refuses it unless all its reports are trusted, sorts the report list by name,
 * computes each report of the batch and hands them all in one go to an injected BatchPdfPrinter.
 * Without a printer, as with this build's own runner, batch is a usage error.
 */
#include "commands/report_list_commands.h"

#include <charconv>

#include "commands/checked_report.h"
#include "commands/open_competition.h"
#include "commands/search_command.h"
#include "console_dialogs.h"
#include "exit_status.h"
#include "output_guard.h"
#include "platform/clock.h"
#include "reports/batch_forms.h"
#include "reports/rep_fields.h"
#include "reports/report_cells.h"
#include "reports/report_list_form.h"
#include "reports/report_records.h"
#include "store/cell_text.h"
#include "store/competition.h"

namespace quenchel {

namespace {

constexpr std::string_view kBatchCommand = "quenchel-cli batch";

constexpr std::string_view kReportListUsage =
    "Usage: quenchel-cli report-list FILE\n"
    "Prints the report list of the competition file FILE as its window shows it: the heading\n"
    "row, then one line per report in byte order of the names, column 0 the line number or\n"
    "\"Check\" for a report that must be checked, column 1 the name; then the line\n"
    "\"lblNotTrusted\" when the window shows its warning. Cells are separated by TABs; TABs,\n"
    "backslashes and line breaks inside texts are written as \\t, \\\\, \\r and \\n.\n"
    "\n"
    "Options:\n"
    "  -h, --help  show this help\n";

constexpr std::string_view kBatchListUsage =
    "Usage: quenchel-cli batch-list FILE\n"
    "Prints the batch list of the competition file FILE as its window shows it: the heading\n"
    "row, then one line per batch in byte order of the names, column 0 the line number,\n"
    "column 1 the name. Cells are separated by TABs, escaped as in report-list.\n"
    "\n"
    "Options:\n"
    "  -h, --help  show this help\n";

constexpr std::string_view kBatchUsage =
    "Usage: quenchel-cli batch FILE --batch B --pdf OUT\n"
    "Prints every report of batch B of the competition file FILE, in order of report name,\n"
    "to the one PDF file OUT, each report from its first page on a new sheet.\n"
    "\n"
    "Options:\n"
    "  --batch B   the batch: its number (0 to 39), or else its name\n"
    "  --pdf OUT   the PDF file to write\n"
    "  -h, --help  show this help\n"
    "\n"
    "Exit status 1 when FILE cannot be read, there is no such batch, a report of the batch is\n"
    "not trusted (\"Report Not Trusted: Please check the Reports in this Batch at Reports\"),\n"
    "a report cannot be computed, the batch holds no report, or OUT cannot be written.\n";

int RunReportList(const CommandArguments& args, std::ostream& out, std::ostream& err) {
  return RunReportListCommand(args.files[0], out, err);
}

int RunBatchList(const CommandArguments& args, std::ostream& out, std::ostream& err) {
  return RunBatchListCommand(args.files[0], out, err);
}

// Passes no PDF printer, so this build's batch ends in a usage error.
int RunOwnBatch(const CommandArguments& args, std::ostream& /*out*/, std::ostream& err) {
  return RunBatchArguments(args, err, nullptr);
}

// Used only by batch, so it prints the batch usage.
int UsageError(std::ostream& err, std::string_view message) {
  err << kBatchCommand << ": " << message << '\n' << kBatchUsage;
  return kExitUsage;
}

// The batch a --batch value names: a number that a batch has, else a name.
std::optional<int> FindBatch(const Competition& competition, const std::string& value) {
  int number = 0;
  const char* end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, number);
  // A number counts only when a batch has that key: "07" parses as 7 and looks up "7", and text
  // that matches a batch number wins over a batch whose name is that same text.
  if (!value.empty() && error == std::errc{} && stop == end && competition.BatchList.FindKey(std::to_string(number)))
    return number;
  for (const DSNode& batch : competition.BatchList)
    if (batch.Cell(1) == value) return ReadInt(batch.Cell(0));
  return std::nullopt;
}

}  // namespace

int RunReportListCommand(const std::string& file, std::ostream& out, std::ostream& err) {
  ConsoleDialogs dialogs(err);
  Competition competition;
  if (!OpenCompetition(competition, file, FileStructure::Current, dialogs)) return kExitFailure;
  const ReportListView view = BuildReportListView(competition);
  WriteGridRows(view.grid, out);
  // Printed after all the rows, only when the window would show its not-trusted warning.
  if (view.notTrustedShown) out << "lblNotTrusted\n";
  return kExitSuccess;
}

int RunBatchListCommand(const std::string& file, std::ostream& out, std::ostream& err) {
  ConsoleDialogs dialogs(err);
  Competition competition;
  if (!OpenCompetition(competition, file, FileStructure::Current, dialogs)) return kExitFailure;
  WriteGridRows(BuildBatchListGrid(competition), out);
  return kExitSuccess;
}

int RunBatchCommand(const BatchRequest& request, std::ostream& err, Dialogs& dialogs, const Clock& clock,
                    BatchPdfPrinter printPdf) {
  // Checked first, before the output name is compared with the input or the file is read.
  if (printPdf == nullptr) return UsageError(err, "printing a batch needs the build with PDF printing");
  if (IsInputFile(kBatchCommand, request.file, request.pdf, err)) return kExitUsage;
  Competition competition;
  if (!OpenCompetition(competition, request.file, FileStructure::Current, dialogs)) return kExitFailure;
  const std::optional<int> batch = FindBatch(competition, request.batch);
  if (!batch) {
    err << kBatchCommand << ": " << request.file << " has no batch '" << request.batch << "'\n";
    return kExitFailure;
  }
  // Trust is checked for the whole batch before any report is computed, so an untrusted report
  // stops the batch before any work is done.
  if (!BatchReportsTrusted(competition, *batch)) {
    dialogs.ShowInfo("Report Not Trusted", "Please check the Reports in this Batch at Reports");
    return kExitFailure;
  }
  // As the window prints a batch: by report name, each report computed afresh. Nobody can
  // give a missing team name here, so such a report stops the batch before anything is
  // written.
  competition.ReportList.SortByCell1('b');
  // Each BatchReport points at a node of ReportList, which is not touched again before printPdf
  // reads them.
  std::vector<BatchReport> reports;
  for (const DSNode& report : competition.ReportList) {
    if (!ReportInBatch(report, *batch)) continue;
    // The report is computed by the number in its number cell, not by its place in the sorted
    // list.
    CheckedReport checked = ComputeCheckedReport(competition, ReadInt(report.Cell(report_cell::kNumber)), dialogs);
    if (!checked.shown) return kExitFailure;
    reports.push_back(BatchReport{&report, std::move(*checked.shown)});
  }
  // Reached when no report of the list belongs to the batch.
  if (reports.empty()) {
    err << kBatchCommand << ": batch '" << BatchNameByNumber(competition, *batch) << "' holds no report\n";
    return kExitFailure;
  }
  // An empty answer means the PDF was written; any other text is the reason and gives exit 1.
  const std::string error = printPdf(competition, reports, request.pdf, dialogs, clock);
  if (!error.empty()) {
    err << kBatchCommand << ": " << error << '\n';
    return kExitFailure;
  }
  return kExitSuccess;
}

int RunBatchArguments(const CommandArguments& args, std::ostream& err, BatchPdfPrinter printPdf) {
  const std::optional<std::string> batch = args.Value("--batch");
  const std::optional<std::string> pdf = args.Value("--pdf");
  if (!batch) return UsageError(err, "missing option '--batch'");
  if (!pdf) return UsageError(err, "missing option '--pdf'");
  // Only an empty output name is refused here; an empty batch value goes on to FindBatch.
  if (pdf->empty()) return UsageError(err, "an output file name is empty");
  ConsoleDialogs dialogs(err);
  const SystemClock clock;
  return RunBatchCommand({args.files[0], *batch, *pdf}, err, dialogs, clock, printPdf);
}

CliCommand ReportListCliCommand() {
  return {"report-list", "print the report list with its trust marks", kReportListUsage, {}, {}, 1, RunReportList};
}

CliCommand BatchListCliCommand() {
  return {"batch-list", "print the batch list", kBatchListUsage, {}, {}, 1, RunBatchList};
}

CliCommand BatchCliCommand(int (*run)(const CommandArguments& args, std::ostream& out, std::ostream& err)) {
  // A null runner falls back to this build's own, which has no PDF printing.
  return {"batch", "print every report of a batch to one PDF file", kBatchUsage, {}, {"--batch", "--pdf"}, 1,
          run ? run : RunOwnBatch};
}

}  // namespace quenchel
