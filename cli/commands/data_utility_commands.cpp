/*
 * Two commands that open a competition, change it and save it to a second file, and both refuse to
 * write over their input. clear-data drives the clear-data form as a user would: activate it,
 * click the named boxes in order, press the action, and print each step's status text. The save
 * runs through the form's saveAs hook, and the exit status follows that save. swap-fields checks
 * its class and field order, reorders the class's score fields and saves.
 */
#include "commands/data_utility_commands.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/open_competition.h"
#include "console_dialogs.h"
#include "exit_status.h"
#include "file/competition_file.h"
#include "output_guard.h"
#include "platform/random_numbers.h"
#include "platform/scripted_platform.h"
#include "schedule/schedule_lookups.h"
#include "scoring/score_class_facts.h"
#include "setup/clear_data_form.h"
#include "setup/swap_score_field.h"
#include "store/competition.h"
#include "store/whole_number.h"

namespace quenchel {

namespace {

constexpr std::string_view kClearDataUsage =
    "Usage: quenchel-cli clear-data FILE OUT [--non-active] [--all] [--scores] [--renumber [--seed S]]\n"
    "Runs the clear-data utility on the competition in FILE with the boxes named ticked, from\n"
    "the top down, as the boxes' rules leave them (--all ticks --scores and clears\n"
    "--non-active; renumbering needs a competition without scores, or --scores), and writes\n"
    "the result to OUT. Prints the status text each step leaves, one line per step:\n"
    "'N Deleted', 'All Scores and Schedule entries removed', 'Renumbering compleated'.\n"
    "\n"
    "Options:\n"
    "  --non-active  delete the competitors who are neither entered in a class nor a striker\n"
    "  --all         delete all competitors, scores and schedule entries\n"
    "  --scores      delete all scores and schedule entries\n"
    "  --renumber    renumber the competitors at random from the lowest competitor number\n"
    "  --seed S      the random numbers' seed (0 to 4294967295); without it, the clock's\n"
    "  -h, --help    show this help\n"
    "\n"
    "Exit status 1 when FILE cannot be read or OUT cannot be written, 2 for a wrong command line.\n";

constexpr std::string_view kSwapFieldsUsage =
    "Usage: quenchel-cli swap-fields FILE --class N --order 3,1,2,... OUT\n"
    "Puts the score fields of class N in a new order and writes the competition to OUT: the\n"
    "order names the old field numbers as they are to stand, each field of the class once.\n"
    "The field titles and every score record of the class are reordered together.\n"
    "\n"
    "Options:\n"
    "  --class N     the class\n"
    "  --order LIST  the old field numbers in their new order, separated by commas\n"
    "  -h, --help    show this help\n"
    "\n"
    "Exit status 1 when FILE cannot be read, the class does not exist or OUT cannot be\n"
    "written, 2 for a wrong command line.\n";

int UsageError(std::string_view command, std::string_view usage, std::ostream& err, std::string_view message) {
  err << "quenchel-cli " << command << ": " << message << '\n' << usage;
  return kExitUsage;
}

std::optional<std::uint32_t> ParseSeed(std::string_view text) {
  std::uint32_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // from_chars refuses a sign and, for values above 4294967295, reports out of range; the end
  // check refuses trailing text such as "12x", and empty text is refused.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return seed;
}

// "3,1,2" as numbers; nothing when a part is not a whole number.
std::optional<std::vector<int>> ParseOrder(std::string_view text) {
  // Repeated or out-of-range field numbers pass here; ApplyScoreFieldOrder judges the order later.
  std::vector<int> order;
  for (;;) {
    const std::size_t comma = text.find(',');
    const std::optional<int> field = ParseWholeNumber(text.substr(0, comma));
    if (!field) return std::nullopt;
    order.push_back(*field);
    // Returns after the part with no comma behind it, so "3,1,2" gives {3, 1, 2}.
    if (comma == std::string_view::npos) return order;
    text.remove_prefix(comma + 1);
  }
}

int RunClearData(const CommandArguments& args, std::ostream& out, std::ostream& err) {
  constexpr std::string_view kCommand = "clear-data";
  std::optional<std::uint32_t> seed;
  // A seed is parsed only when --seed was given; without it the seed stays empty.
  if (const std::optional<std::string> text = args.Value("--seed")) {
    seed = ParseSeed(*text);
    if (!seed) return UsageError(kCommand, kClearDataUsage, err, "option '--seed' needs a number, not '" + *text + "'");
  }
  const std::string& input = args.files[0];
  const std::string& output = args.files[1];
  if (IsInputFile("quenchel-cli clear-data", input, output, err)) return kExitUsage;

  ConsoleDialogs dialogs(err, true);
  Competition competition;
  if (!OpenCompetition(competition, input, FileStructure::Current, dialogs)) return kExitFailure;

  // Only the dialogs and the random numbers are chosen by the command; every other platform part
  // comes from this scripted platform.
  ScriptedPlatform unused;
  ClockSeededRandom clockRandom;
  SeededRandom seededRandom(seed.value_or(0));
  // A given seed, 0 included, makes renumbering repeatable; otherwise the clock-seeded source is
  // used. Both objects live to the end of the function, so the reference stays valid.
  RandomNumbers& random = seed ? static_cast<RandomNumbers&>(seededRandom) : clockRandom;
  FormServices services(competition, Platform{dialogs, unused.files, unused.fonts, unused.printing, unused.clock,
                                              unused.forms, random});
  bool written = false;
  // The form saves through this hook. written records whether the save answered 1, so a run in
  // which the form never saves ends in failure.
  services.saveAs = [&] {
    written = SaveCompetitionFile(competition, output, dialogs) == 1;
    return written;
  };

  TfmClearData form(services);
  // Activated first, as the window would be, before any box is clicked.
  form.FormActivate();
  // Clicked in the form's top-down order, so a later box can change an earlier one, as --all
  // clears --non-active.
  if (args.Has("--non-active")) form.NonActiveClick(true);
  if (args.Has("--all")) form.DeleteAllClick(true);
  if (args.Has("--scores")) form.DeleteScoresClick(true);
  if (args.Has("--renumber")) {
    // When the form has renumbering disabled, the box is left unticked with a note on err and the
    // other steps still run.
    if (form.Renumber().enabled)
      form.RenumberClick(true);
    else
      err << "quenchel-cli clear-data: " << TfmClearData::kRenumberNote << "; not renumbered\n";
  }
  form.ActionClick();
  // One line for each step the action took.
  for (const std::string& text : form.StepTexts()) out << text << '\n';
  return written ? kExitSuccess : kExitFailure;
}

int RunSwapFields(const CommandArguments& args, std::ostream& /*out*/, std::ostream& err) {
  constexpr std::string_view kCommand = "swap-fields";
  const std::optional<std::string> classText = args.Value("--class");
  const std::optional<std::string> orderText = args.Value("--order");
  // The parser treats value options as optional, so the two that this command requires are checked
  // here.
  if (!classText) return UsageError(kCommand, kSwapFieldsUsage, err, "option '--class' is required");
  if (!orderText) return UsageError(kCommand, kSwapFieldsUsage, err, "option '--order' is required");
  const std::optional<int> classNo = ParseWholeNumber(*classText);
  if (!classNo)
    return UsageError(kCommand, kSwapFieldsUsage, err, "option '--class' needs a class number, not '" + *classText + "'");
  const std::optional<std::vector<int>> order = ParseOrder(*orderText);
  if (!order)
    return UsageError(kCommand, kSwapFieldsUsage, err,
                      "option '--order' needs field numbers separated by commas, not '" + *orderText + "'");
  const std::string& input = args.files[0];
  const std::string& output = args.files[1];
  if (IsInputFile("quenchel-cli swap-fields", input, output, err)) return kExitUsage;

  ConsoleDialogs dialogs(err);
  Competition competition;
  if (!OpenCompetition(competition, input, FileStructure::Current, dialogs)) return kExitFailure;
  // Class 0 is refused before the record lookup.
  if (*classNo == 0 || ClassRecord(competition, *classNo) == nullptr) {
    err << "no such class\n";
    return kExitFailure;
  }
  // Counted before the reordering and used only in the message.
  const int fields = ClassFieldCount(competition, *classNo);
  // An order that the class's fields refuse is a usage error and not a failure, and nothing is
  // written.
  if (!ApplyScoreFieldOrder(competition, *classNo, *order))
    return UsageError(kCommand, kSwapFieldsUsage, err,
                      "option '--order' must name each of the fields 1 to " + std::to_string(fields) + " once");
  return SaveCompetitionFile(competition, output, dialogs) == 1 ? kExitSuccess : kExitFailure;
}

}  // namespace

// Four flags and one value option, with exactly two file names: FILE and OUT.
CliCommand ClearDataCliCommand() {
  return {"clear-data",
          "clear competitors, scores and the schedule for the next show",
          kClearDataUsage,
          {"--non-active", "--all", "--scores", "--renumber"},
          {"--seed"},
          2,
          RunClearData};
}

CliCommand SwapFieldsCliCommand() {
  return {"swap-fields", "put a class's score fields in a new order and write the result", kSwapFieldsUsage, {},
          {"--class", "--order"}, 2, RunSwapFields};
}

}  // namespace quenchel
