/*
 * Implements the `teams` command: it opens the competition file with console dialogs that report
 * on `err`, then prints the team grid as tab-separated text.
 */
#include "commands/teams_command.h"

#include "cell_escape.h"
#include "commands/open_competition.h"
#include "console_dialogs.h"
#include "exit_status.h"
#include "setup/team_grid_form.h"
#include "store/competition.h"

namespace quenchel {

namespace {

constexpr std::string_view kTeamsUsage =
    "Usage: quenchel-cli teams FILE\n"
    "Prints the team list of a competition file as the team window shows it: the heading\n"
    "row 'Number<TAB>Name', then one line per team in list order with its row number and\n"
    "its name. TABs, backslashes and line breaks inside names are written as \\t, \\\\, \\r\n"
    "and \\n.\n"
    "\n"
    "Options:\n"
    "  -h, --help  show this help\n";

int RunTeams(const CommandArguments& args, std::ostream& out, std::ostream& err) {
  // Only the first named file is read.
  return RunTeamsCommand(args.files[0], out, err);
}

}  // namespace

void WriteTeamGrid(const Competition& competition, std::ostream& out) {
  out << TTeamForm::kNumberHeading << '\t' << TTeamForm::kNameHeading << '\n';
  int row = 0;
  // Rows count from 1 by pre-increment; names are escaped so a TAB or line break in a name cannot
  // split a column or a row.
  for (const DSNode& team : competition.TeamList) out << ++row << '\t' << EscapeCellText(team.Cell(0)) << '\n';
}

int RunTeamsCommand(const std::string& file, std::ostream& out, std::ostream& err) {
  ConsoleDialogs dialogs(err);
  Competition competition;
  // On a failed open nothing has been written to `out`.
  if (!OpenCompetition(competition, file, FileStructure::Current, dialogs)) return kExitFailure;
  WriteTeamGrid(competition, out);
  return kExitSuccess;
}

CliCommand TeamsCliCommand() {
  // No flags and no options taking values, and one file.
  return {"teams", "print the team list of a competition file", kTeamsUsage, {}, {}, 1, RunTeams};
}

}  // namespace quenchel
