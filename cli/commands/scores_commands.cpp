/*
 * Implements the scores and enter-scores commands. scores opens the file, checks the class through
 * OpenClass and prints the grid with WriteScoreGrid. enter-scores opens the file the same way and
 * then drives a batch score entry form sheet by sheet, as keystrokes would. SheetDialogs catches
 * the form's messages, so a sheet that raises one is reported and skipped. Finally the whole
 * competition is saved to the output file.
 */
#include "commands/scores_commands.h"

#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cell_escape.h"
#include "commands/open_competition.h"
#include "console_dialogs.h"
#include "exit_status.h"
#include "file/competition_file.h"
#include "platform/scripted_platform.h"
#include "schedule/schedule_lookups.h"
#include "scoring/score_edit_form.h"
#include "scoring/score_grid_form.h"
#include "store/competition.h"
#include "store/grid.h"
#include "store/cell_text.h"
#include "store/grid_utils.h"
#include "store/whole_number.h"

namespace quenchel {

namespace {

constexpr std::string_view kScoresUsage =
    "Usage: quenchel-cli scores FILE --class N\n"
    "Prints the score grid of class N as the score window fills it on opening (sorted by\n"
    "competitor number): the heading row and every data row with all N+6 columns, the hidden\n"
    "class column too, TAB-separated, then the Count, Average and Grid Total lines. TABs,\n"
    "backslashes and line breaks inside cells are written as \\t, \\\\, \\r and \\n.\n"
    "\n"
    "Options:\n"
    "  --class N   the class\n"
    "  -h, --help  show this help\n";

constexpr std::string_view kEnterScoresUsage =
    "Usage: quenchel-cli enter-scores FILE --class N SHEETS.tsv OUT\n"
    "Types judges' sheets into batch entry of class N as at the keyboard and writes the\n"
    "competition to OUT. Each line of SHEETS.tsv is one sheet: the competitor number, then\n"
    "the texts typed into fields 1 to N, TAB-separated (an empty text leaves the field as it\n"
    "was). A sheet that leads to a message is skipped and reported on standard output as\n"
    "'line K: ' and the message. Exit status 0 when every sheet was entered, 1 when one was\n"
    "skipped or a file could not be read or written, 2 for a wrong command line.\n"
    "\n"
    "Options:\n"
    "  --class N   the class\n"
    "  -h, --help  show this help\n";

// The class option; an error message when it is missing or not a number.
std::optional<int> ReadClassOption(const CommandArguments& args, std::ostream& err) {
  // Prints its own message on err and answers none both when --class is absent and when its value
  // is not a whole number; callers then exit with kExitUsage.
  const std::optional<std::string> text = args.Value("--class");
  if (!text) {
    err << "option '--class' is required\n";
    return std::nullopt;
  }
  const std::optional<int> classNo = ParseWholeNumber(*text);
  if (!classNo) err << "option '--class' needs a class number, not '" << *text << "'\n";
  return classNo;
}

bool OpenClass(Competition& competition, const std::string& file, int classNo, Dialogs& dialogs, std::ostream& err) {
  if (!OpenCompetition(competition, file, FileStructure::Current, dialogs)) return false;
  // Class 0 is refused before the lookup, and the active class is set only once the class is known
  // to exist.
  if (classNo == 0 || ClassRecord(competition, classNo) == nullptr) {
    err << "no such class\n";
    return false;
  }
  competition.state.ActiveClass = classNo;
  return true;
}

int RunScores(const CommandArguments& args, std::ostream& out, std::ostream& err) {
  const std::optional<int> classNo = ReadClassOption(args, err);
  if (!classNo) return kExitUsage;
  ConsoleDialogs dialogs(err);
  Competition competition;
  if (!OpenClass(competition, args.files[0], *classNo, dialogs, err)) return kExitFailure;
  WriteScoreGrid(competition, *classNo, out, err);
  return kExitSuccess;
}

// Remembers the first message of a sheet; questions (only Close's) are answered Yes.
class SheetDialogs final : public Dialogs {
 public:
  bool AskYesNo(std::string_view, std::string_view) override { return true; }
  void ShowInfo(std::string_view, std::string_view text) override {
    // Only the first message since the last Clear is kept, so the reported reason is the earliest
    // one the sheet raised.
    if (!first_) first_ = std::string(text);
  }
  const std::optional<std::string>& First() const noexcept { return first_; }
  void Clear() { first_.reset(); }

 private:
  std::optional<std::string> first_;
};

// Splits at every TAB and keeps empty cells: "12\t\t7" gives {"12", "", "7"}, and an empty line
// gives one empty cell. The result is therefore never empty, and cells[0] always exists.
std::vector<std::string> SplitTabs(std::string_view line) {
  std::vector<std::string> cells;
  for (;;) {
    const std::size_t tab = line.find('\t');
    cells.emplace_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return cells;
    line.remove_prefix(tab + 1);
  }
}

// Types one sheet into batch entry; the reason it was skipped, or nothing when it was saved.
std::optional<std::string> EnterSheet(Competition& competition, TScoreEditForm& form, SheetDialogs& dialogs,
                                      const std::vector<std::string>& cells) {
  // Before each sheet, the previous sheet's message is cleared and the form is reset and activated
  // in by-number batch entry, so each sheet starts from a reset form.
  dialogs.Clear();
  form.Caption = TScoreEditForm::kByCompNoCaption;
  form.ResetEntryForm();
  form.FormActivate();
  form.CompNoChange(cells[0]);
  form.CompNoEnter();
  // A message raised once the competitor number is entered ends the sheet: the entry is cancelled
  // and that message becomes the reason.
  if (dialogs.First()) {
    form.CancelClick();
    return dialogs.First();
  }
  // Fields are typed from 1 while the sheet has cells and the form shows the field. Cells beyond
  // the last shown field are ignored, and an empty cell leaves its field as it was.
  for (int field = 1; field < static_cast<int>(cells.size()) && form.FieldShown(field); ++field) {
    const std::string& typed = cells[static_cast<std::size_t>(field)];
    if (typed.empty()) continue;
    form.FieldEnter(field);
    // The field is emptied first and the text is then sent key by key. The standing text is read
    // before FieldExit so the message quotes it: "abc" in field 2 gives "field 2: 'abc' is not a
    // score".
    form.FieldChange(field, "");
    for (const char key : typed) form.FieldKey(field, key);
    const std::string stood = form.Field(field);
    if (!form.FieldExit(field)) {
      form.CancelClick();
      return "field " + std::to_string(field) + ": '" + stood + "' is not a score";
    }
  }
  form.OKClick();
  // Batch entry saves only a sheet whose number belongs to a competitor.
  if (FindCompetitor(competition, ReadInt(form.CompNo)) == nullptr)
    return std::string("This competitor number is not in use!");
  SaveScoreFromEntryForm(competition, form);
  return std::nullopt;
}

int RunEnterScores(const CommandArguments& args, std::ostream& out, std::ostream& err) {
  const std::optional<int> classNo = ReadClassOption(args, err);
  if (!classNo) return kExitUsage;
  ConsoleDialogs fileDialogs(err);
  Competition competition;
  if (!OpenClass(competition, args.files[0], *classNo, fileDialogs, err)) return kExitFailure;
  // Sheets are read in binary and a trailing CR is removed from each line, so CRLF and LF files
  // give the same cells.
  std::ifstream sheets(args.files[1], std::ios::binary);
  if (!sheets) {
    err << "cannot read '" << args.files[1] << "'\n";
    return kExitFailure;
  }

  // The form gets its own Platform, using SheetDialogs for messages and questions and a
  // ScriptedPlatform for the other services. Opening and saving the file still go through the
  // console dialogs.
  SheetDialogs dialogs;
  ScriptedPlatform unused;
  const Platform platform{dialogs, unused.files, unused.fonts, unused.printing, unused.clock, unused.forms, unused.random};
  const FormServices services(competition, platform);
  TScoreEditForm form(services);
  bool skipped = false;
  int lineNo = 0;
  for (std::string line; std::getline(sheets, line);) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (const std::optional<std::string> reason = EnterSheet(competition, form, dialogs, SplitTabs(line))) {
      out << "line " << lineNo << ": " << *reason << '\n';
      skipped = true;
    }
  }
  // The competition is saved even when sheets were skipped, so the entered ones are kept; any
  // skipped sheet still makes the exit status kExitFailure.
  if (SaveCompetitionFile(competition, args.files[2], fileDialogs) != 1) return kExitFailure;
  return skipped ? kExitFailure : kExitSuccess;
}

}  // namespace

void WriteScoreGrid(const Competition& competition, int classNo, std::ostream& out, std::ostream& err) {
  ConsoleDialogs dialogs(err);
  Grid grid;
  // The sort state is set on the empty grid before it is filled, to match the order in which the
  // score window opens.
  SetSortState(grid, 2, false);
  const ScoreGridSummary summary = FillScoreGridFor(competition, classNo, grid, dialogs);
  for (int row = 0; row < grid.RowCount(); ++row) {
    for (int column = 0; column < grid.ColCount(); ++column) {
      if (column > 0) out << '\t';
      out << EscapeCellText(grid.Cell(column, row));
    }
    out << '\n';
  }
  // The three summary lines follow the grid: count, average and grid total.
  out << summary.count << '\n' << summary.average << '\n' << summary.total << '\n';
}

CliCommand ScoresCliCommand() {
  return {"scores", "print a class's score grid with its count, average and total", kScoresUsage, {}, {"--class"}, 1,
          RunScores};
}

CliCommand EnterScoresCliCommand() {
  return {"enter-scores", "type judges' sheets into a class's batch score entry", kEnterScoresUsage, {}, {"--class"}, 3,
          RunEnterScores};
}

}  // namespace quenchel
