#pragma once
// `quenchel-cli search FILE [TEXT]`: the schedule search table of a competition file for a
// search text, as tab-separated text.

#include <ostream>
#include <string>
#include <string_view>

#include "cli_command.h"

namespace quenchel {

class Grid;

// Prints the table on `out`: the heading row, then one line per shown schedule record in
// list order (unsorted); with none shown, one line of empty cells. On a read failure
// prints the messages on `err`, nothing on `out`, and answers kExitFailure.
int RunSearchCommand(const std::string& file, std::string_view searchText, std::ostream& out, std::ostream& err);

// Every row of the grid, its cells joined by TABs and escaped as `lists` escapes them.
void WriteGridRows(const Grid& grid, std::ostream& out);

CliCommand SearchCliCommand();

}  // namespace quenchel
