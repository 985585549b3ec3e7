/*
 * Implements the schedule, clashes and allocate commands of the command-line tool. The argument
 * runners check the options of their CommandArguments, print a usage error with kExitUsage on a
 * bad command line, and hand a ScheduleRequest or AllocateRequest to the matching Run*Command.
 * Each of those opens the competition through OpenSchedule, which also checks the class and round
 * and builds the place table of a ScheduleModel. The model then serves the printed table, the
 * clash lines or repeated auto allocation. The CliCommand factories at the end tie each command
 * name to its usage text, options, file count and runner.
 */
#include "commands/schedule_commands.h"

#include <charconv>
#include <filesystem>
#include <string_view>

#include "cell_escape.h"
#include "commands/open_competition.h"
#include "console_dialogs.h"
#include "error_keeping_writer.h"
#include "exit_status.h"
#include "output_guard.h"
#include "platform/clock.h"
#include "reports/web_page.h"
#include "schedule/schedule_web_page.h"
#include "file/competition_file.h"
#include "platform/random_numbers.h"
#include "schedule/schedule_lookups.h"
#include "schedule/schedule_model.h"
#include "store/competition.h"

namespace quenchel {

namespace {

constexpr std::string_view kScheduleUsage =
    "Usage: quenchel-cli schedule --class N [--round R] [--html OUT] [--pdf OUT] FILE\n"
    "Prints the schedule table of class N as the schedule form builds it, for all rounds or\n"
    "round R: the heading row, then one line per place, 14 TAB-separated cells (the hidden\n"
    "ones too), escaped as 'lists' escapes them.\n"
    "\n"
    "Options:\n"
    "  --class N   the class\n"
    "  --round R   only round R\n"
    "  --html OUT  also write the schedule web page of that table to OUT (\".htm\" is added\n"
    "              to a name without an extension)\n"
    "  --pdf OUT   also print the schedule pages of that table to the PDF file OUT\n"
    "  -h, --help  show this help\n";

constexpr std::string_view kClashesUsage =
    "Usage: quenchel-cli clashes --class N FILE\n"
    "Prints the clash scan of class N over all rounds, as the schedule form's status box\n"
    "shows it, one line per clash, then a line 'N clashes'.\n"
    "\n"
    "Options:\n"
    "  --class N   the class\n"
    "  -h, --help  show this help\n";

constexpr std::string_view kAllocateUsage =
    "Usage: quenchel-cli allocate --class N [--round R] --seed S FILE OUT\n"
    "Runs Auto Allocate on class N (all rounds, or round R) with random choices from seed S,\n"
    "again as long as it places anyone (at most 20 runs), and writes the competition to OUT.\n"
    "Prints how many competitors were placed and how many still wait.\n"
    "\n"
    "Options:\n"
    "  --class N   the class\n"
    "  --round R   only the places of round R\n"
    "  --seed S    the seed of the random choices\n"
    "  -h, --help  show this help\n";

// Upper bound on Auto Allocate runs in RunAllocateCommand; the loop stops earlier at the first run
// that places nobody.
constexpr int kMostRuns = 20;

// Prints "quenchel-cli COMMAND: MESSAGE" and then the whole usage text, and answers kExitUsage so
// callers can return it directly.
int UsageError(std::ostream& err, std::string_view command, std::string_view message, std::string_view usage) {
  err << "quenchel-cli " << command << ": " << message << '\n' << usage;
  return kExitUsage;
}

// Parses the whole text as one base-10 number of type Number. It gives none for empty text,
// trailing characters, a value out of range, or a sign that from_chars does not take. Example:
// "12" gives 12, while "12x" and " 12" give none; "-1" gives -1 for int but none for
// std::uint32_t.
template <typename Number>
std::optional<Number> WholeNumber(std::string_view text) {
  Number value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// The class and round options; an error message when they are missing or not numbers.
std::string ReadScheduleOptions(const CommandArguments& args, ScheduleRequest& request) {
  request.file = args.files[0];
  const std::optional<std::string> classText = args.Value("--class");
  if (!classText) return "option '--class' is required";
  const std::optional<int> classNo = WholeNumber<int>(*classText);
  if (!classNo) return "option '--class' needs a class number, not '" + *classText + "'";
  request.classNo = *classNo;
  // --round is optional; when it is absent, request.round stays empty, meaning all rounds. A value
  // that cannot be parsed leaves round empty and returns the message.
  if (const std::optional<std::string> round = args.Value("--round")) {
    request.round = WholeNumber<int>(*round);
    if (!request.round) return "option '--round' needs a round number, not '" + *round + "'";
  }
  return {};
}

// Opens the competition and builds the class's table; false (with the message on `err`)
// when the file cannot be read or has no such class or round.
bool OpenSchedule(const ScheduleRequest& request, Competition& competition, Dialogs& dialogs, ScheduleModel& model,
                  std::ostream& err) {
  if (!OpenCompetition(competition, request.file, FileStructure::Current, dialogs)) return false;
  // Class 0 is refused before the lookup, so it always reads as no such class.
  if (request.classNo == 0 || ClassRecord(competition, request.classNo) == nullptr) {
    err << "no such class\n";
    return false;
  }
  competition.state.ActiveClass = request.classNo;
  // A round must lie between 1 and the class's round count, and this is checked only after the
  // file is open. With 3 rounds, --round 3 passes, while --round 0 or 4 gives "no such round" and
  // kExitFailure.
  if (request.round && (*request.round < 1 || *request.round > GetRounds(competition, dialogs, request.classNo))) {
    err << "no such round\n";
    return false;
  }
  // The table is built for the single round's number as text, such as "2", or for kAllRounds when
  // no round was asked for.
  model.BuildPlaceTable(request.round ? std::to_string(*request.round) : std::string(kAllRounds), 1);
  return true;
}

// This entry passes no PDF printer, so --pdf given to it is refused as a usage error in
// RunScheduleCommand.
int RunSchedule(const CommandArguments& args, std::ostream& out, std::ostream& err) {
  return RunScheduleArguments(args, out, err, nullptr);
}

// The file the web page goes to: ".htm" is added to a name without an extension.
std::string WebPagePath(const std::string& fileName) {
  // Only a file name with no extension gets kWebPageExtension appended: "out" is extended, while
  // "out.html" and "page.txt" are kept as they are.
  return std::filesystem::path(fileName).extension().empty() ? fileName + std::string(kWebPageExtension) : fileName;
}

// Builds the page text stamped with the clock's current time, then saves it through an
// ErrorKeepingWriter around the default file writer. The result is true only when SaveWebPage
// answers 1. A failed build prints the page's error; a failed save prints the writer's kept error
// when there is one.
bool SaveSchedulePage(Competition& competition, const Grid& table, const std::string& fileName, Dialogs& dialogs,
                      const Clock& clock, std::ostream& err) {
  const ScheduleWebPage page = BuildScheduleWebPage(competition, table, clock.Now());
  if (!page.lines) {
    err << "schedule: " << page.error << '\n';
    return false;
  }
  ErrorKeepingWriter keeping(DefaultFileWriter());
  if (SaveWebPage(competition, dialogs, keeping, fileName, *page.lines) == 1) return true;
  if (!keeping.Error().empty()) err << "schedule: " << keeping.Error() << '\n';
  return false;
}

// Options are read as for schedule; RunClashesCommand then drops any round.
int RunClashes(const CommandArguments& args, std::ostream& out, std::ostream& err) {
  ScheduleRequest request;
  if (const std::string error = ReadScheduleOptions(args, request); !error.empty())
    return UsageError(err, "clashes", error, kClashesUsage);
  return RunClashesCommand(request, out, err);
}

// Checks --class, --round and --seed before any file is opened, so each command-line error exits
// with kExitUsage and nothing is read or written. The seed must fit std::uint32_t: "4294967295" is
// accepted, while "-1" and "4294967296" are not.
int RunAllocate(const CommandArguments& args, std::ostream& out, std::ostream& err) {
  AllocateRequest request;
  if (const std::string error = ReadScheduleOptions(args, request.schedule); !error.empty())
    return UsageError(err, "allocate", error, kAllocateUsage);
  const std::optional<std::string> seedText = args.Value("--seed");
  if (!seedText) return UsageError(err, "allocate", "option '--seed' is required", kAllocateUsage);
  const std::optional<std::uint32_t> seed = WholeNumber<std::uint32_t>(*seedText);
  if (!seed) return UsageError(err, "allocate", "option '--seed' needs a whole number, not '" + *seedText + "'", kAllocateUsage);
  request.seed = *seed;
  request.output = args.files[1];
  // files[1] is the output competition file; an empty name is refused here, before the save is
  // attempted.
  if (request.output.empty()) return UsageError(err, "allocate", "an output file name is empty", kAllocateUsage);
  return RunAllocateCommand(request, out, err);
}

}  // namespace

// Reads the class and round, then the optional --html and --pdf outputs. An option given with an
// empty value is a usage error. An absent option becomes the empty string, which
// RunScheduleCommand reads as not wanted.
int RunScheduleArguments(const CommandArguments& args, std::ostream& out, std::ostream& err,
                         SchedulePdfPrinter printPdf) {
  ScheduleRequest request;
  if (const std::string error = ReadScheduleOptions(args, request); !error.empty())
    return UsageError(err, "schedule", error, kScheduleUsage);
  const std::optional<std::string> html = args.Value("--html");
  const std::optional<std::string> pdf = args.Value("--pdf");
  if ((html && html->empty()) || (pdf && pdf->empty()))
    return UsageError(err, "schedule", "an output file name is empty", kScheduleUsage);
  request.html = html.value_or("");
  request.pdf = pdf.value_or("");
  return RunScheduleCommand(request, out, err, printPdf);
}

int RunScheduleCommand(const ScheduleRequest& request, std::ostream& out, std::ostream& err,
                       SchedulePdfPrinter printPdf) {
  // Every usage check runs before the file is opened: a PDF without a printer, then IsInputFile on
  // each output name. The web page is checked under the name it will really get, after WebPagePath
  // has added the extension.
  if (!request.pdf.empty() && printPdf == nullptr)
    return UsageError(err, "schedule", "option '--pdf' needs the build with PDF printing", kScheduleUsage);
  if (!request.html.empty() && IsInputFile("schedule", request.file, WebPagePath(request.html), err))
    return kExitUsage;
  if (!request.pdf.empty() && IsInputFile("schedule", request.file, request.pdf, err)) return kExitUsage;
  ConsoleDialogs dialogs(err);
  Competition competition;
  // The model needs a random source; here it gets a fixed seed of 0, whereas allocate seeds it
  // from the user's --seed.
  SeededRandom random(0);
  ScheduleModel model(competition, dialogs, random);
  if (!OpenSchedule(request, competition, dialogs, model, err)) return kExitFailure;
  const Grid& table = model.Table();
  // Each row goes out as one line of TAB-joined escaped cells; Grid::Cell takes the column first,
  // then the row.
  for (int row = 0; row < table.RowCount(); ++row) {
    for (int column = 0; column < table.ColCount(); ++column) {
      if (column > 0) out << '\t';
      out << EscapeCellText(table.Cell(column, row));
    }
    out << '\n';
  }
  const SystemClock clock;
  // The table is printed before any output file is written, and both files are attempted even when
  // the first one fails. Any failure makes the result kExitFailure, although the table has already
  // been printed.
  bool written = true;
  if (!request.html.empty()) written = SaveSchedulePage(competition, table, request.html, dialogs, clock, err);
  if (!request.pdf.empty()) {
    // The printer gets the model's round choice and its strikers and teams settings, so the PDF
    // follows the same model state as the printed table.
    const std::string error = printPdf({competition, table, model.RoundChoice(), model.Shape().showStrikers,
                                        model.Shape().showTeams, request.pdf, dialogs, clock});
    if (!error.empty()) {
      err << "schedule: " << error << '\n';
      written = false;
    }
  }
  return written ? kExitSuccess : kExitFailure;
}

int RunClashesCommand(const ScheduleRequest& request, std::ostream& out, std::ostream& err) {
  // The scan always covers every round: the round is cleared on a copy, so the caller's request is
  // unchanged and OpenSchedule never rejects a round here.
  ScheduleRequest allRounds = request;
  allRounds.round.reset();
  ConsoleDialogs dialogs(err);
  Competition competition;
  SeededRandom random(0);
  ScheduleModel model(competition, dialogs, random);
  if (!OpenSchedule(allRounds, competition, dialogs, model, err)) return kExitFailure;
  for (const std::string& line : model.StatusLines()) out << line << '\n';
  // The closing count is the number of status lines, so 3 printed lines end with "3 clashes" and
  // none end with "0 clashes".
  out << model.StatusLines().size() << " clashes\n";
  return kExitSuccess;
}

int RunAllocateCommand(const AllocateRequest& request, std::ostream& out, std::ostream& err) {
  ConsoleDialogs dialogs(err);
  Competition competition;
  // Unlike schedule and clashes, the random source is seeded from the request, so the random
  // choices come from the user's seed.
  SeededRandom random(request.seed);
  ScheduleModel model(competition, dialogs, random);
  if (!OpenSchedule(request.schedule, competition, dialogs, model, err)) return kExitFailure;
  int placed = 0;
  // Runs Auto Allocate up to kMostRuns times, stopping at the first run that places nobody, and
  // sums every run into placed. Example: runs placing 5, then 2, then 0 stop after the third run
  // with placed = 7.
  for (int run = 0; run < kMostRuns; ++run) {
    const int now = model.AutoAllocate();
    if (now == 0) break;
    placed += now;
  }
  // The competition is saved before counting; a failed save exits with kExitFailure and prints no
  // counts.
  if (SaveCompetitionFile(competition, request.output, dialogs) != 1) return kExitFailure;
  int waitingCount = 0;
  // Waiting records are counted over the whole ScheduleList: those whose cell 1 is the class
  // number as text and whose cell 5 is "N". The count takes in every record of the class, also
  // when --round was given.
  for (const DSNode& record : competition.ScheduleList)
    if (record.Cell(1) == std::to_string(request.schedule.classNo) && record.Cell(5) == "N") ++waitingCount;
  out << placed << " placed, " << waitingCount << " waiting\n";
  return kExitSuccess;
}

CliCommand ScheduleCliCommand() { return ScheduleCliCommand(&RunSchedule); }

CliCommand ScheduleCliCommand(int (*run)(const CommandArguments& args, std::ostream& out, std::ostream& err)) {
  // Fields in order: name, one-line summary, usage, flag options (none here), value options,
  // number of files, runner.
  return {"schedule", "print a class's schedule table", kScheduleUsage, {}, {"--class", "--round", "--html", "--pdf"},
          1, run};
}

CliCommand ClashesCliCommand() {
  return {"clashes", "print the clashes of a class's schedule with other classes", kClashesUsage, {}, {"--class"}, 1,
          &RunClashes};
}

// allocate takes two files: the competition to read and OUT to write.
CliCommand AllocateCliCommand() {
  return {"allocate",
          "allocate a class's schedule automatically with a fixed seed",
          kAllocateUsage,
          {},
          {"--class", "--round", "--seed"},
          2,
          &RunAllocate};
}

}  // namespace quenchel
