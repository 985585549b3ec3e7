// quenchel-cli built with Qt: the commands that print to PDF files.

#include <array>

#include "commands/report_command.h"
#include "commands/report_list_commands.h"
#include "commands/sheet_commands.h"
#include "commands/schedule_commands.h"
#include "exit_status.h"
#include "extra_commands.h"
#include "pdf/headless_gui.h"
#include "pdf/pdf_report_printer.h"
#include "pdf/pdf_sheet_printer.h"
#include "pdf/pdf_schedule_printer.h"
#include "pdf/print_lists_command.h"
#include "reports/report_page.h"

namespace quenchel {

namespace {

// Printed after the error when --pdf is missing.
constexpr std::string_view kPrintListsUsage =
    "Usage: quenchel-cli print-lists [--old] [--list NAME] FILE --pdf OUT\n"
    "Prints one record list of the competition file FILE to the PDF file OUT as the list\n"
    "inspection window shows it: every record with its links and all 26 cells, under the\n"
    "list's three titles, on A4 pages at 600 dots per inch.\n"
    "\n"
    "Options:\n"
    "  --pdf OUT    the PDF file to write (needed)\n"
    "  --list NAME  the list to print, named as 'lists' names it (CompetitorList,\n"
    "               ClassList, FieldList, ScoreList ...); CompetitorList when not given\n"
    "  --old        read FILE in the old structure (records of 25 cell lines)\n"
    "  -h, --help   show this help\n";

int RunPrintLists(const CommandArguments& args, std::ostream& /*out*/, std::ostream& err) {
  // --pdf is required; without it the usage text follows the error and the usage exit status is
  // returned.
  const std::optional<std::string> pdf = args.Value("--pdf");
  if (!pdf) {
    err << "quenchel-cli print-lists: missing option '--pdf'\n" << kPrintListsUsage;
    return kExitUsage;
  }
  PrintListsRequest request;
  request.file = args.files[0];
  request.pdf = *pdf;
  // Without --list, request.list is left as the request sets it, so no list name is passed.
  if (const std::optional<std::string> list = args.Value("--list")) request.list = *list;
  request.structure = args.Has("--old") ? FileStructure::Old : FileStructure::Current;
  return RunPrintListsCommand(request, err);
}

std::string PrintReportPdfFile(const ReportPdfJob& job) {
  // The HeadlessGui object lives until the function returns, so it spans the whole printing call.
  const HeadlessGui gui;
  return PrintReportToPdf(job.competition, ReportPrintout{job.report, job.table}, job.pdfFile, job.dialogs, job.clock)
      .error;
}

std::string PrintBatchPdfFile(Competition& competition, const std::vector<BatchReport>& reports,
                              const std::string& pdfFile, Dialogs& dialogs, const Clock& clock) {
  const HeadlessGui gui;
  std::vector<ReportPrintout> printouts;
  // Each batch entry becomes a printout of its report node and its shown grid, and all of them go
  // into the one PDF file.
  for (const BatchReport& entry : reports) printouts.push_back(ReportPrintout{*entry.report, entry.shown.grid});
  return PrintReportsToPdf(competition, printouts, pdfFile, dialogs, clock).error;
}

// The batch runner is not given `out`.
int RunBatchWithPdf(const CommandArguments& args, std::ostream& /*out*/, std::ostream& err) {
  return RunBatchArguments(args, err, &PrintBatchPdfFile);
}

int RunReportWithPdf(const CommandArguments& args, std::ostream& out, std::ostream& err) {
  return RunReportArguments(args, out, err, &PrintReportPdfFile);
}

// Passes the PDF score sheet printer, so `sheet` can write PDF files in this build.
int RunSheetWithPdf(const CommandArguments& args, std::ostream& out, std::ostream& err) {
  return RunSheetArguments(args, out, err, &PrintScoreSheetToPdf);
}

// Passes the PDF label printer in the same way for `labels`.
int RunLabelsWithPdf(const CommandArguments& args, std::ostream& out, std::ostream& err) {
  return RunLabelsArguments(args, out, err, &PrintLabelsToPdf);
}

std::string PrintSchedulePdfFile(const SchedulePdfJob& job) {
  // Keeps a HeadlessGui for the whole schedule printing call, as the report printers do.
  const HeadlessGui gui;
  return PrintScheduleToPdf(job).error;
}

int RunScheduleWithPdf(const CommandArguments& args, std::ostream& out, std::ostream& err) {
  return RunScheduleArguments(args, out, err, &PrintSchedulePdfFile);
}

}  // namespace

std::span<const CliCommand> ExtraCommands() {
  // The array is built once and is static, so the returned span stays valid for the rest of the
  // program.
  static const std::array<CliCommand, 6> commands = {{
      {"print-lists", "print one record list of a competition file to a PDF file", kPrintListsUsage, {"--old"},
       {"--pdf", "--list"}, 1, RunPrintLists},
      // Takes the place of the tool's own `report`, which cannot print to PDF files.
      ReportCliCommand(&RunReportWithPdf),
      // Take the places of the tool's own `batch`, `sheet` and `labels`, which cannot print.
      BatchCliCommand(&RunBatchWithPdf),
      SheetCliCommand(&RunSheetWithPdf),
      LabelsCliCommand(&RunLabelsWithPdf),
      // Likewise for `schedule`, whose own cannot print either.
      ScheduleCliCommand(&RunScheduleWithPdf),
  }};
  return commands;
}

}  // namespace quenchel
