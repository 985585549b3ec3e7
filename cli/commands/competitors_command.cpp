/*
 * Runs the competitors command: reads the --show boxes, checks the output paths, opens the
 * competition, and then prints the listing grid, writes it as an Export List file, writes a CSV of
 * every competitor, or writes both files. Command-line problems answer kExitUsage before FILE is
 * read. A failed write is reported on err and turns the exit status into a failure, but the other
 * requested output is still attempted.
 */
#include "commands/competitors_command.h"

#include <optional>
#include <string>
#include <string_view>

#include "console_dialogs.h"
#include "error_keeping_writer.h"
#include "exit_status.h"
#include "output_guard.h"
#include "commands/open_competition.h"
#include "commands/search_command.h"
#include "setup/competitor_csv.h"
#include "setup/competitor_grid.h"
#include "store/competition.h"
#include "store/grid.h"

namespace quenchel {

namespace {

constexpr std::string_view kCommand = "quenchel-cli competitors";

constexpr std::string_view kCompetitorsUsage =
    "Usage: quenchel-cli competitors FILE [--show WORDS] [--filter TEXT] [--export OUT]\n"
    "       quenchel-cli competitors FILE --csv OUT\n"
    "Prints the competitor list of a competition file as the Competitors List window fills\n"
    "it: the heading row, then one line per listed competitor in list order. Cells are\n"
    "separated by TABs; TABs, backslashes and line breaks inside texts are written as \\t,\n"
    "\\\\, \\r and \\n.\n"
    "\n"
    "Options:\n"
    "  --show WORDS   the display boxes to tick, separated by commas: team (Team & Striker),\n"
    "                 address (Address & Telephone), classes (Classes Entered), short\n"
    "                 (Short Class Names)\n"
    "  --filter TEXT  list only competitors whose search text holds TEXT (case-sensitive)\n"
    "  --export OUT   write the list to OUT as Export List does (every cell of every listed\n"
    "                 competitor on its own line, followed by \" ,\") instead of printing it\n"
    "  --csv OUT      write every competitor to OUT as CSV (UTF-8, CRLF line ends)\n"
    "  -h, --help     show this help\n"
    "\n"
    "Exit status 1 when FILE cannot be read or an output file cannot be written.\n";

// Prints the message followed by the whole usage text.
int UsageError(std::ostream& err, std::string_view message) {
  err << kCommand << ": " << message << '\n' << kCompetitorsUsage;
  return kExitUsage;
}

// The display boxes named by --show; nothing when a word names no box.
std::optional<CompetitorDisplay> DisplayOf(std::string_view words, std::string& bad) {
  CompetitorDisplay display;
  // Each comma-separated word ticks one box, and a repeated word ticks it again. An empty string
  // ticks none, a trailing comma is ignored, and an empty word between two commas, as in
  // "team,,short", is an unknown word.
  while (!words.empty()) {
    const std::size_t comma = words.find(',');
    const std::string_view word = words.substr(0, comma);
    // Without a further comma this word is the last one and the loop ends.
    words = comma == std::string_view::npos ? std::string_view() : words.substr(comma + 1);
    if (word == "team") display.teamStriker = true;
    else if (word == "address") display.addressTelephone = true;
    else if (word == "classes") display.classesEntered = true;
    else if (word == "short") display.shortClassNames = true;
    else {
      // Handed back so that the caller can name the bad word.
      bad = word;
      return std::nullopt;
    }
  }
  return display;
}

bool WriteOutput(const std::string& path, std::string_view bytes, std::ostream& err) {
  ErrorKeepingWriter keeping(DefaultFileWriter());
  // On failure the wrapper supplies the text printed on err.
  if (keeping.WriteWholeFile(path, bytes).ok) return true;
  err << kCommand << ": " << keeping.Error() << '\n';
  return false;
}

int RunCompetitors(const CommandArguments& args, std::ostream& out, std::ostream& err) {
  std::string bad;
  // Without --show the empty string gives a display with no boxes ticked.
  const std::optional<CompetitorDisplay> display = DisplayOf(args.Value("--show").value_or(""), bad);
  if (!display) return UsageError(err, "unknown --show word '" + bad + "'");
  const std::string& file = args.files[0];
  const std::optional<std::string> exportPath = args.Value("--export");
  const std::optional<std::string> csvPath = args.Value("--csv");
  // Neither output path may be FILE itself; this is checked before FILE is read, so a clash ends
  // with the usage status.
  for (const std::optional<std::string>& output : {exportPath, csvPath})
    if (output && IsInputFile(kCommand, file, *output, err)) return kExitUsage;

  ConsoleDialogs dialogs(err);
  Competition competition;
  if (!OpenCompetition(competition, file, FileStructure::Current, dialogs)) return kExitFailure;

  bool written = true;
  // The CSV holds every competitor, whatever --show or --filter say.
  if (csvPath) {
    written = WriteOutput(*csvPath, CompetitorCsv(competition), err);
    if (written) err << kCommand << ": " << competition.CompetitorList.Count() << " competitors written to " << *csvPath << '\n';
  }
  // The grid is built unless --csv was the only output: with both options both files are written,
  // and with neither the rows go to out.
  if (!csvPath || exportPath) {
    Grid grid;
    CompetitorListing(competition, *display).FillGrid(args.Value("--filter").value_or(""), grid);
    if (!exportPath) {
      WriteGridRows(grid, out);
    } else if (WriteOutput(*exportPath, ExportListText(grid), err)) {
      // RowCount() - 1 leaves out the heading row, so a grid of 4 rows reports 3 competitors.
      err << kCommand << ": " << grid.RowCount() - 1 << " competitors of " << grid.ColCount() << " columns exported to "
          << *exportPath << '\n';
    } else {
      written = false;
    }
  }
  // Failure when any requested file could not be written, even if another one was.
  return written ? kExitSuccess : kExitFailure;
}

}  // namespace

// Takes value options only and exactly one file name; the FileCount of 1 converts to an exact
// count.
CliCommand CompetitorsCliCommand() {
  return {"competitors",
          "print, export or write as CSV the competitor list",
          kCompetitorsUsage,
          {},
          {"--show", "--filter", "--export", "--csv"},
          1,
          RunCompetitors};
}

}  // namespace quenchel
