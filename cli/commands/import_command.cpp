/*
 * Runs import-competitors: opens FILE, reads the whole CSV, checks it against the competition, and
 * only when no problem was found applies the import. It then saves to OUT unless this is a dry
 * run, and lists each imported competitor. All checking happens before the competition is changed,
 * so a refusal writes nothing. RunImport maps the parsed command line onto an ImportRequest for
 * RunImportCommand.
 */
#include "commands/import_command.h"

#include <optional>

#include "cell_escape.h"
#include "commands/open_competition.h"
#include "console_dialogs.h"
#include "error_keeping_writer.h"
#include "exit_status.h"
#include "file/competition_file.h"
#include "setup/competitor_import.h"
#include "store/competition.h"

namespace quenchel {

namespace {

constexpr std::string_view kImportUsage =
    "Usage: quenchel-cli import-competitors [--dry-run] FILE CSV OUT\n"
    "Imports the competitors of the CSV file into the competition file FILE and writes the\n"
    "result to OUT (which may be FILE itself). The CSV file is comma- or semicolon-separated\n"
    "with a heading line naming its columns (Number, First name, Last name, Team, Striker,\n"
    "Address 1 to 5, Telephone 1 and 2, Classes), in UTF-8 or Windows-1252. Competitors\n"
    "without a number get the next free ones; new teams are added; each competitor is\n"
    "entered in its classes (numbers or short names). Any problem refuses the whole file:\n"
    "every problem is printed and nothing is written.\n"
    "Prints one line per imported competitor as it is stored: number, first name, last\n"
    "name, team, striker and its class numbers separated by blanks, joined by TABs; TABs,\n"
    "backslashes and line breaks inside texts are written as \\t, \\\\, \\r and \\n. The\n"
    "summary goes to standard error.\n"
    "\n"
    "Options:\n"
    "  --dry-run   check and list the import without writing OUT\n"
    "  -h, --help  show this help\n";

constexpr std::string_view kContext = "quenchel-cli import-competitors: ";

int RunImport(const CommandArguments& args, std::ostream& out, std::ostream& err) {
  // The file names in the order given, FILE, CSV and OUT; the FileCount of 3 guarantees that all
  // three exist.
  return RunImportCommand({args.files[0], args.files[1], args.files[2], args.Has("--dry-run")}, out, err);
}

}  // namespace

int RunImportCommand(const ImportRequest& request, std::ostream& out, std::ostream& err, FileWriter& writer) {
  ConsoleDialogs dialogs(err);
  Competition competition;
  if (!OpenCompetition(competition, request.file, FileStructure::Current, dialogs)) return kExitFailure;
  std::string reason;
  // On failure, reason holds the cause printed below.
  const std::optional<std::string> csv = ReadWholeFile(request.csv, &reason);
  if (!csv) {
    err << kContext << "cannot read " << request.csv << ": " << reason << '\n';
    return kExitFailure;
  }
  const CompetitorImport import = ReadCompetitorImport(competition, *csv);
  if (!import.Importable()) {
    // Every problem is printed, not only the first.
    for (const ImportProblem& problem : import.problems) err << problem.message << '\n';
    err << "No competitors imported\n";
    return kExitFailure;
  }
  // Applied on a dry run too, so that the listing shows the numbers and teams as they would be
  // stored.
  ApplyCompetitorImport(competition, import);
  if (!request.dryRun) {
    // Wraps the given writer so that the cause of a failed save can be printed.
    ErrorKeepingWriter checked(writer);
    // A failed save returns before the listing, so no competitor is listed for an import that was
    // not written.
    if (SaveCompetitionFile(competition, request.output, dialogs, checked) != 1) {
      err << kContext << "cannot write " << request.output << ": " << checked.Error() << '\n';
      return kExitFailure;
    }
  }
  for (const ImportedCompetitor& competitor : import.competitors) {
    bool first = true;
    for (const std::string& cell : ImportedListing(competitor)) {
      if (!first) out << '\t';
      // Escaped so that a TAB or line break inside a name cannot split the line or shift the
      // columns.
      out << EscapeCellText(cell);
      first = false;
    }
    out << '\n';
  }
  // The summary goes to err, so out carries only the listing lines.
  err << ImportSummary(import) << '\n';
  return kExitSuccess;
}

CliCommand ImportCompetitorsCliCommand() {
  return {"import-competitors", "import competitors from a CSV file into a competition file", kImportUsage,
          {"--dry-run"}, {}, 3, RunImport};
}

}  // namespace quenchel
