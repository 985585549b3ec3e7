/*
 * Implements the search command. It opens the competition file, gives the search text to a
 * schedule search form model, and shows that model so it fills its grid. It then prints the grid
 * with WriteGridRows, which the sheet commands also use for their tables.
 */
#include "commands/search_command.h"

#include "cell_escape.h"
#include "console_dialogs.h"
#include "exit_status.h"
#include "commands/open_competition.h"
#include "schedule/sched_search_form.h"
#include "store/competition.h"
#include "store/grid.h"

namespace quenchel {

namespace {

constexpr std::string_view kSearchUsage =
    "Usage: quenchel-cli search FILE [TEXT]\n"
    "Prints the schedule search table of a competition file for the search text: the\n"
    "heading row, then one line per schedule record of every class whose search line holds\n"
    "TEXT (byte for byte, case-sensitive), in list order; every record without TEXT. With\n"
    "none found, one line of empty cells follows the headings. Cells are separated by TABs;\n"
    "TABs, backslashes and line breaks inside texts are written as \\t, \\\\, \\r and \\n.\n"
    "A TEXT that starts with '-' is given after '--'.\n"
    "\n"
    "Options:\n"
    "  -h, --help  show this help\n";

int RunSearch(const CommandArguments& args, std::ostream& out, std::ostream& err) {
  // A missing second file argument means an empty search text.
  return RunSearchCommand(args.files[0], args.files.size() > 1 ? std::string_view(args.files[1]) : "", out, err);
}

}  // namespace

// Rows come out in grid order, heading first; Grid::Cell takes the column first, then the row.
void WriteGridRows(const Grid& grid, std::ostream& out) {
  for (int row = 0; row < grid.RowCount(); ++row) {
    for (int column = 0; column < grid.ColCount(); ++column) {
      if (column > 0) out << '\t';
      out << EscapeCellText(grid.Cell(column, row));
    }
    out << '\n';
  }
}

int RunSearchCommand(const std::string& file, std::string_view searchText, std::ostream& out, std::ostream& err) {
  ConsoleDialogs dialogs(err);
  Competition competition;
  if (!OpenCompetition(competition, file, FileStructure::Current, dialogs)) return kExitFailure;
  // The window's own model, opened as the window opens it; sorting never happens here.
  TSchedSearchForm search(competition, dialogs);
  // The filter is set before FormShow, which fills the grid from it.
  search.ebFilter = searchText;
  search.FormShow();
  WriteGridRows(search.SearchGrid(), out);
  return kExitSuccess;
}

CliCommand SearchCliCommand() {
  return {"search", "print the schedule search table for a search text", kSearchUsage, {}, {}, FileCount{1, 2},
          RunSearch};
}

}  // namespace quenchel
