/*
 * Runs `quenchel-cli report` in two modes. With --all, RunReportArguments checks the options and
 * hands off to RunReportSiteCommand. Otherwise it builds a ReportRequest, and RunReportCommand
 * opens the file, computes the chosen or active report, prints its grid as TAB-separated lines to
 * out, and then writes the web page and the PDF when asked. PDF printing comes in as a
 * ReportPdfPrinter; this build's own runner passes none, so --pdf is a usage error there.
 */
#include "commands/report_command.h"

#include <charconv>
#include <filesystem>

#include "cell_escape.h"
#include "commands/checked_report.h"
#include "commands/open_competition.h"
#include "commands/report_site.h"
#include "console_dialogs.h"
#include "error_keeping_writer.h"
#include "exit_status.h"
#include "output_guard.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "reports/web_page.h"
#include "store/competition.h"
#include "store/grid.h"

namespace quenchel {

namespace {

constexpr std::string_view kCommand = "quenchel-cli report";

constexpr std::string_view kReportUsage =
    "Usage: quenchel-cli report [--report N] [--html OUT] [--pdf OUT] FILE\n"
    "       quenchel-cli report --all --html-dir DIR FILE\n"
    "Prints the results table of a report of the competition file FILE as the report window\n"
    "shows it: the headings, then one line per row, the cells separated by TABs. TABs,\n"
    "backslashes and line breaks inside texts are written as \\t, \\\\, \\r and \\n.\n"
    "\n"
    "Options:\n"
    "  --report N      the report numbered N; the file's active report when not given\n"
    "  --html OUT      also write the report's web page to OUT (\".htm\" is added to a name\n"
    "                  without an extension)\n"
    "  --pdf OUT       also print every page of the report to the PDF file OUT\n"
    "  --all           publish every trusted report instead of printing one\n"
    "  --html-dir DIR  with --all: the folder (made when missing) that gets one web page per\n"
    "                  report, named after the report, and an index.html linking them\n"
    "  -h, --help      show this help\n"
    "\n"
    "Exit status 1 when FILE cannot be read, the report does not exist or is not trusted, a\n"
    "competitor of a team report has no team (nothing is printed then), or a file cannot be\n"
    "written. With --all also when some report was left out; the pages of the others and the\n"
    "index are written all the same.\n";

// Prints the message and then the whole report usage, and answers kExitUsage.
int UsageError(std::ostream& err, std::string_view message) {
  err << kCommand << ": " << message << '\n' << kReportUsage;
  return kExitUsage;
}

// Only the form is checked: "-3" gives -3 and "3x" fails; a number with no such report is caught
// later as NoSuchReport.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

bool SaveReportPage(Competition& competition, const CheckedReport& checked, const std::string& fileName,
                    Dialogs& dialogs, const Clock& clock, std::ostream& err) {
  // The page carries the current time from clock, and the report's title and key lines next to the
  // grid.
  const WebPageLines page =
      BuildReportWebPage(checked.shown->grid, {*checked.report, competition.state.CompetitionTitle,
                                             checked.shown->columns.keyLines, clock.Now()});
  // Writes through the default writer rather than an injected one; the wrapper keeps the text of a
  // write error so it can be printed.
  ErrorKeepingWriter keeping(DefaultFileWriter());
  if (SaveWebPage(competition, dialogs, keeping, fileName, page) == 1) return true;
  // A failure that left no writer error prints nothing further here.
  if (!keeping.Error().empty()) err << kCommand << ": " << keeping.Error() << '\n';
  return false;
}

void NoReport(std::ostream& err, const ReportRequest& request, int reportNo) {
  // The active-report message only when --report was not given and the active report is 0;
  // "--report 0" gets "has no report 0".
  if (!request.report && reportNo == 0)
    err << kCommand << ": " << request.file << " has no active report; choose one with --report N\n";
  else
    err << kCommand << ": " << request.file << " has no report " << reportNo << '\n';
}

// The file the web page goes to: ".htm" is added to a name without an extension.
std::string WebPagePath(const std::string& fileName) {
  // "results" becomes "results" plus kWebPageExtension, while "results.html" is kept as given.
  return std::filesystem::path(fileName).extension().empty() ? fileName + std::string(kWebPageExtension) : fileName;
}

int RunOwnReport(const CommandArguments& args, std::ostream& out, std::ostream& err) {
  // Passes no PDF printer, so in this build --pdf ends in a usage error.
  return RunReportArguments(args, out, err, nullptr);
}

}  // namespace

void WriteReportTable(const Grid& table, std::ostream& out) {
  // Every row of the grid is printed, heading rows too, each ending in a newline; an empty grid
  // prints nothing.
  for (int row = 0; row < table.RowCount(); ++row) {
    for (int column = 0; column < table.ColCount(); ++column) {
      if (column > 0) out << '\t';
      out << EscapeCellText(table.Cell(column, row));
    }
    out << '\n';
  }
}

int RunReportCommand(const ReportRequest& request, std::ostream& out, std::ostream& err, Dialogs& dialogs,
                     const Clock& clock, ReportPdfPrinter printPdf) {
  // Checked before the file is opened, so nothing is read for a request this build cannot carry
  // out.
  if (!request.pdf.empty() && printPdf == nullptr)
    return UsageError(err, "option '--pdf' needs the build with PDF printing");

  // Compared on the path that will actually be written, with the extension added, so "--html show"
  // against FILE "show" writes "show.htm" and is allowed.
  if (!request.html.empty() && IsInputFile(kCommand, request.file, WebPagePath(request.html), err)) return kExitUsage;
  if (!request.pdf.empty() && IsInputFile(kCommand, request.file, request.pdf, err)) return kExitUsage;

  Competition competition;
  if (!OpenCompetition(competition, request.file, FileStructure::Current, dialogs)) return kExitFailure;
  const int reportNo = request.report.value_or(competition.state.ActiveReport);
  const CheckedReport checked = ComputeCheckedReport(competition, reportNo, dialogs);
  // Only NoSuchReport gets a line here; for any other problem the grid is left out, nothing is
  // printed and the exit is 1.
  if (checked.problem == ReportProblem::NoSuchReport) NoReport(err, request, reportNo);
  if (!checked.shown) return kExitFailure;

  // The table goes out before any file is written, so it is printed even when the page or the PDF
  // then fails.
  WriteReportTable(checked.shown->grid, out);
  bool written = true;
  if (!request.html.empty())
    written = SaveReportPage(competition, checked, request.html, dialogs, clock, err) && written;
  if (!request.pdf.empty()) {
    const std::string error =
        printPdf({competition, *checked.report, checked.shown->grid, request.pdf, dialogs, clock});
    // The printer answers an empty text on success and the reason otherwise.
    if (!error.empty()) {
      err << kCommand << ": " << error << '\n';
      written = false;
    }
  }
  return written ? kExitSuccess : kExitFailure;
}

int RunReportArguments(const CommandArguments& args, std::ostream& out, std::ostream& err,
                       ReportPdfPrinter printPdf) {
  const std::optional<std::string> report = args.Value("--report");
  const std::optional<std::string> html = args.Value("--html");
  const std::optional<std::string> pdf = args.Value("--pdf");
  const std::optional<std::string> folder = args.Value("--html-dir");

  if (args.Has("--all")) {
    if (!folder) return UsageError(err, "option '--all' needs '--html-dir DIR'");
    // An empty folder gets the same message as an empty output file name.
    if (folder->empty()) return UsageError(err, "an output file name is empty");
    // Only the first of --report, --html and --pdf that was given is named in the message.
    const std::string_view combined = report ? "--report" : html ? "--html" : pdf ? "--pdf" : "";
    if (!combined.empty())
      return UsageError(err, "option '--all' cannot be combined with '" + std::string(combined) + "'");
    ConsoleDialogs dialogs(err);
    const SystemClock clock;
    return RunReportSiteCommand({args.files[0], *folder}, err, dialogs, clock);
  }
  if (folder) return UsageError(err, "option '--html-dir' needs '--all'");

  // An empty html or pdf means no such output, which is why an explicitly empty name is refused
  // below rather than silently ignored.
  ReportRequest request{args.files[0], std::nullopt, html.value_or(""), pdf.value_or("")};
  if (report) {
    request.report = WholeNumber(*report);
    if (!request.report) return UsageError(err, "option '--report' needs a report number, not '" + *report + "'");
  }
  if ((html && html->empty()) || (pdf && pdf->empty())) return UsageError(err, "an output file name is empty");
  ConsoleDialogs dialogs(err);
  const SystemClock clock;
  return RunReportCommand(request, out, err, dialogs, clock, printPdf);
}

// The runner is a parameter so that the build with PDF printing can hand in its own.
CliCommand ReportCliCommand(int (*run)(const CommandArguments& args, std::ostream& out, std::ostream& err)) {
  return {"report",
          "print a report's results table; write its web page, its PDF or the results site",
          kReportUsage,
          {"--all"},
          {"--report", "--html", "--pdf", "--html-dir"},
          1,
          run};
}

// The command with this build's runner, which has no PDF printing.
CliCommand OwnReportCliCommand() { return ReportCliCommand(&RunOwnReport); }

}  // namespace quenchel
