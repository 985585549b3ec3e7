#pragma once
// `quenchel-cli teams FILE`: the team list of a competition file as the team window's grid
// shows it, as tab-separated text.

#include <ostream>
#include <string>

#include "cli_command.h"

namespace quenchel {

class Competition;

// Prints the heading row, then one line per team in list order: the row number and the
// name. On a read failure prints the messages on `err`, nothing on `out`, and answers
// kExitFailure.
int RunTeamsCommand(const std::string& file, std::ostream& out, std::ostream& err);

void WriteTeamGrid(const Competition& competition, std::ostream& out);

CliCommand TeamsCliCommand();

}  // namespace quenchel
