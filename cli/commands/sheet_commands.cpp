/*
 * Implements the sheet and labels commands. Each one either prints a table as TAB-separated
 * escaped text on out or, with --pdf, hands the built data to a PDF printer supplied by its
 * caller. Both runners check every option and exit with kExitUsage before the file is opened, then
 * open the competition, check the class and make it active. sheet marks excluded fields in a
 * score-field grid and builds a ScoreSheet from it. labels finds the label layout, builds its
 * label grid and, for a PDF, checks the label stock against an A4 page.
 */
#include "commands/sheet_commands.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cell_escape.h"
#include "commands/open_competition.h"
#include "commands/search_command.h"
#include "console_dialogs.h"
#include "exit_status.h"
#include "output_guard.h"
#include "platform/clock.h"
#include "schedule/schedule_lookups.h"
#include "sheets/label_grid.h"
#include "sheets/label_layout.h"
#include "sheets/label_pages.h"
#include "sheets/score_sheet.h"
#include "sheets/sheet_lookups.h"
#include "store/competition.h"
#include "store/whole_number.h"

namespace quenchel {

namespace {

constexpr std::string_view kSheetCommand = "quenchel-cli sheet";
constexpr std::string_view kLabelsCommand = "quenchel-cli labels";

constexpr std::string_view kSheetUsage =
    "Usage: quenchel-cli sheet FILE --class N [--round R] [--exclude I,J,...] [--no-notes]\n"
    "                          [--entered-scores] [--teams] [--pdf OUT]\n"
    "Prints the judges' scoring sheet of class N as the Print Score Sheet window builds it:\n"
    "the heading row and one line per place (every column, the round number in column 4),\n"
    "then one line per round heading: class name, competition title, round and times.\n"
    "Cells are separated by TABs; TABs, backslashes and line breaks inside texts are\n"
    "written as \\t, \\\\, \\r and \\n.\n"
    "\n"
    "Options:\n"
    "  --class N          the class (needed)\n"
    "  --round R          one round; 0 or none: every round\n"
    "  --exclude I,J,...  leave out score fields I, J ... (numbered from 1)\n"
    "  --no-notes         leave out the Notes column\n"
    "  --entered-scores   show the entered scores with the running totals\n"
    "  --teams            show the team after each name\n"
    "  --pdf OUT          print the sheets to the PDF file OUT instead (A4 landscape, one\n"
    "                     page per round)\n"
    "  -h, --help         show this help\n";

constexpr std::string_view kLabelsUsage =
    "Usage: quenchel-cli labels FILE --layout L --class N [--pdf OUT [--start P]]\n"
    "Prints the label table of label layout L with class N active, as the label window\n"
    "builds it: the heading row, then one line per label in print order, TAB-separated and\n"
    "escaped as 'sheet' escapes them. The layout \"8 x 2 Default\" is added first when the\n"
    "file has no label layouts.\n"
    "\n"
    "Options:\n"
    "  --layout L   the label layout (needed)\n"
    "  --class N    the active class (needed)\n"
    "  --pdf OUT    print the label sheets to the PDF file OUT instead (A4 portrait)\n"
    "  --start P    the first label position used on the first sheet; the file's start\n"
    "               position when not given\n"
    "  -h, --help   show this help\n";

// Unlike the schedule commands' helper, the command name passed here already carries the
// "quenchel-cli" prefix.
int UsageError(std::ostream& err, std::string_view command, std::string_view message, std::string_view usage) {
  err << command << ": " << message << '\n' << usage;
  return kExitUsage;
}

// The value of a needed whole-number option.
std::optional<int> NumberOption(const CommandArguments& args, std::string_view option) {
  // Gives none both when the option is absent and when its value is not a whole number; callers
  // call args.Value again to tell the two apart.
  const std::optional<std::string> text = args.Value(option);
  if (!text) return std::nullopt;
  return ParseWholeNumber(*text);
}

// "1,3" as field numbers; none when a part is not a whole number.
std::optional<std::vector<int>> FieldNumbers(std::string_view text) {
  std::vector<int> numbers;
  std::size_t from = 0;
  // Splits at commas and parses each part. "1,3" gives the part "1" (comma at 1), then "3" (no
  // comma, so the end at 3), after which from becomes 4, past the size, and the loop ends. Because
  // the loop runs while from is at most the size, a trailing comma or an empty text still gives an
  // empty last part, which is parsed too.
  while (from <= text.size()) {
    const std::size_t comma = std::min(text.find(',', from), text.size());
    const std::optional<int> number = ParseWholeNumber(text.substr(from, comma - from));
    if (!number) return std::nullopt;
    numbers.push_back(*number);
    from = comma + 1;
  }
  return numbers;
}

void WriteFields(std::ostream& out, const std::vector<std::string_view>& fields) {
  // Writes one line of escaped fields joined by TABs; it is used for the round heading lines.
  for (std::size_t i = 0; i < fields.size(); ++i) out << (i > 0 ? "\t" : "") << EscapeCellText(fields[i]);
  out << '\n';
}

// Runs sheet without a PDF printer, so --pdf is a usage error.
int RunOwnSheet(const CommandArguments& args, std::ostream& out, std::ostream& err) {
  return RunSheetArguments(args, out, err, nullptr);
}

// Runs labels without a PDF printer, so --pdf is a usage error.
int RunOwnLabels(const CommandArguments& args, std::ostream& out, std::ostream& err) {
  return RunLabelsArguments(args, out, err, nullptr);
}

}  // namespace

int RunSheetArguments(const CommandArguments& args, std::ostream& out, std::ostream& err, SheetPdfPrinter printPdf) {
  const auto usage = [&err](std::string_view message) { return UsageError(err, kSheetCommand, message, kSheetUsage); };
  const std::optional<int> classNo = NumberOption(args, "--class");
  // A --class that is present but not a number is told apart from a missing one by checking
  // args.Value again.
  if (!classNo) return usage(args.Value("--class") ? "option '--class' needs a class number" : "missing option '--class'");
  int round = 0;
  // Round stays 0, meaning every round, unless --round is given. An explicit 0 also means every
  // round, and a negative value is a usage error.
  if (args.Value("--round")) {
    const std::optional<int> chosen = NumberOption(args, "--round");
    if (!chosen || *chosen < 0) return usage("option '--round' needs a round number");
    round = *chosen;
  }
  std::vector<int> excluded;
  if (const std::optional<std::string> list = args.Value("--exclude")) {
    const std::optional<std::vector<int>> numbers = FieldNumbers(*list);
    if (!numbers) return usage("option '--exclude' needs field numbers separated by commas, not '" + *list + "'");
    excluded = *numbers;
  }
  const std::optional<std::string> pdf = args.Value("--pdf");
  if (pdf && pdf->empty()) return usage("an output file name is empty");
  // The PDF checks come last among the usage checks: an empty name, then a build without a
  // printer, then IsInputFile on the input and output names.
  if (pdf && printPdf == nullptr) return usage("option '--pdf' needs the build with PDF printing");
  if (pdf && IsInputFile(kSheetCommand, args.files[0], *pdf, err)) return kExitUsage;

  ConsoleDialogs dialogs(err);
  Competition competition;
  if (!OpenCompetition(competition, args.files[0], FileStructure::Current, dialogs)) return kExitFailure;
  if (ClassRecord(competition, *classNo) == nullptr) {
    err << kSheetCommand << ": " << args.files[0] << " has no class " << *classNo << '\n';
    return kExitFailure;
  }
  const ClassShapeCounts shape = ClassShapeOf(competition, *classNo);
  // A round above the class's round count fails after the file is opened: with 4 rounds, --round 4
  // passes and --round 5 prints "class N has no round 5".
  if (round > shape.rounds) {
    err << kSheetCommand << ": class " << *classNo << " has no round " << round << '\n';
    return kExitFailure;
  }
  competition.state.ActiveClass = *classNo;

  Grid fields;
  FillSheetFields(competition, *classNo, fields);
  // Each excluded field must run from 1 up to the row before NotesRow, so with the Notes row at 6
  // the fields 1 to 5 can be left out. A valid field is marked in its row's choice column. One bad
  // number fails the whole command before anything is printed.
  for (const int field : excluded) {
    if (field < 1 || field >= NotesRow(fields)) {
      err << kSheetCommand << ": class " << *classNo << " has no score field " << field << '\n';
      return kExitFailure;
    }
    fields.SetCell(sheet_fields::kChoiceColumn, field, sheet_fields::kExcluded);
  }
  // --no-notes marks the Notes row in the same way as an excluded field.
  if (args.Has("--no-notes")) fields.SetCell(sheet_fields::kChoiceColumn, NotesRow(fields), sheet_fields::kExcluded);

  ScoreSheet sheet;
  BuildScoreSheet(competition, fields, {args.Has("--entered-scores"), args.Has("--teams")}, round, *classNo, sheet);

  if (pdf) {
    // A PDF needs places: sheet.fires times sheet.perFire must be positive, and the table must
    // hold at least one row below the heading.
    if (sheet.fires * sheet.perFire <= 0 || sheet.table.RowCount() < 2) {
      err << kSheetCommand << ": class " << *classNo
          << " has no places to print: it needs at least one round, one fire and one competitor per fire\n";
      return kExitFailure;
    }
    const SystemClock clock;
    const PdfSheetsResult printed = printPdf({competition, sheet, round, *pdf, dialogs, clock});
    if (!printed.error.empty()) {
      err << kSheetCommand << ": " << printed.error << '\n';
      return kExitFailure;
    }
    // The page count goes to err rather than out, so standard output stays empty when a PDF is
    // written; it reads "1 page" or, for example, "3 pages".
    err << kSheetCommand << ": " << printed.pages << (printed.pages == 1 ? " page" : " pages") << " written to "
        << *pdf << '\n';
    return kExitSuccess;
  }

  // Text output gives the sheet table first, then one line per round heading with the class name,
  // competition title, round and times.
  WriteGridRows(sheet.table, out);
  for (const RoundHeadingTexts& heading : sheet.headings)
    WriteFields(out, {heading.className, heading.competitionTitle, heading.round, heading.times});
  return kExitSuccess;
}

int RunLabelsArguments(const CommandArguments& args, std::ostream& out, std::ostream& err,
                       LabelsPdfPrinter printPdf) {
  const auto usage = [&err](std::string_view message) {
    return UsageError(err, kLabelsCommand, message, kLabelsUsage);
  };
  const std::optional<std::string> layoutText = args.Value("--layout");
  if (!layoutText) return usage("missing option '--layout'");
  const std::optional<int> classNo = NumberOption(args, "--class");
  if (!classNo) return usage(args.Value("--class") ? "option '--class' needs a class number" : "missing option '--class'");
  const std::optional<std::string> pdf = args.Value("--pdf");
  std::optional<int> start;
  if (args.Value("--start")) {
    // --start is accepted only together with --pdf and must be at least 1.
    if (!pdf) return usage("option '--start' needs '--pdf'");
    start = NumberOption(args, "--start");
    if (!start || *start < 1) return usage("option '--start' needs a label position from 1");
  }
  if (pdf && pdf->empty()) return usage("an output file name is empty");
  if (pdf && printPdf == nullptr) return usage("option '--pdf' needs the build with PDF printing");
  if (pdf && IsInputFile(kLabelsCommand, args.files[0], *pdf, err)) return kExitUsage;

  ConsoleDialogs dialogs(err);
  Competition competition;
  if (!OpenCompetition(competition, args.files[0], FileStructure::Current, dialogs)) return kExitFailure;
  if (ClassRecord(competition, *classNo) == nullptr) {
    err << kLabelsCommand << ": " << args.files[0] << " has no class " << *classNo << '\n';
    return kExitFailure;
  }
  competition.state.ActiveClass = *classNo;
  // A file without label layouts gets the default layout record in memory before the lookup.
  // Nothing is saved here, so the file on disk is unchanged.
  if (competition.LabelList.Empty()) competition.LabelList.AddSorted(DefaultLabelRecord());
  // The layout is looked up by the exact --layout text as the list key.
  const DSNode* record = competition.LabelList.FindKey(*layoutText);
  if (record == nullptr) {
    err << kLabelsCommand << ": " << args.files[0] << " has no label layout " << *layoutText << '\n';
    return kExitFailure;
  }
  LabelLayout layout = LoadLabelLayout(*record);
  OpenLabelLayout(competition, *classNo, layout);
  Grid table;
  BuildLabelGrid(competition, dialogs, layout, *classNo, table);

  if (!pdf) {
    WriteGridRows(table, out);
    return kExitSuccess;
  }

  // The layout's label stock is checked against the page before printing; a problem text fails the
  // command, naming the layout.
  const LabelStock stock = LabelStockOf(layout);
  // A4, as the PDF file is printed.
  if (const std::string problem = LabelStockProblem(stock, 210.0, 297.0); !problem.empty()) {
    err << kLabelsCommand << ": label layout " << *layoutText << ": " << problem << '\n';
    return kExitFailure;
  }
  const SystemClock clock;
  // The first label position is --start when given, otherwise the file's LabelStart setting.
  const int first = start.value_or(competition.settings.LabelStart);
  const PdfSheetsResult printed = printPdf({competition, layout, table, first, *pdf, dialogs, clock});
  if (!printed.error.empty()) {
    err << kLabelsCommand << ": " << printed.error << '\n';
    return kExitFailure;
  }
  // RowCount() - 1 leaves out the heading row, so a table of 11 rows reports 10 labels. The
  // printer's next start position is reported for a following run.
  err << kLabelsCommand << ": " << table.RowCount() - 1 << " labels on " << printed.pages
      << (printed.pages == 1 ? " sheet" : " sheets") << " written to " << *pdf << "; the next run starts at position "
      << printed.nextStart << '\n';
  return kExitSuccess;
}

// Takes the runner as a parameter, so an entry whose runner supplies a PDF printer can be
// registered in place of RunOwnSheet.
CliCommand SheetCliCommand(int (*run)(const CommandArguments& args, std::ostream& out, std::ostream& err)) {
  return {"sheet",
          "print the judges' scoring sheet of a class, or its PDF",
          kSheetUsage,
          {"--no-notes", "--entered-scores", "--teams"},
          {"--class", "--round", "--exclude", "--pdf"},
          1,
          run};
}

// Same as the sheet entry: the runner is passed in, and OwnLabelsCliCommand gives the one without
// PDF printing.
CliCommand LabelsCliCommand(int (*run)(const CommandArguments& args, std::ostream& out, std::ostream& err)) {
  return {"labels", "print the label table of a label layout, or its PDF", kLabelsUsage, {}, {"--layout", "--class",
          "--pdf", "--start"}, 1, run};
}

CliCommand OwnSheetCliCommand() { return SheetCliCommand(&RunOwnSheet); }
CliCommand OwnLabelsCliCommand() { return LabelsCliCommand(&RunOwnLabels); }

}  // namespace quenchel
