#pragma once
// `scores`: a class's score grid as the score window fills it on opening.
// `enter-scores`: judges' sheets typed into batch entry as at the keyboard.

#include <ostream>

#include "cli_command.h"

namespace quenchel {

class Competition;

// The score grid of the class, TAB-separated with escaped cells, then the count, average
// and grid total lines. Messages of the value parsing go to `err`.
void WriteScoreGrid(const Competition& competition, int classNo, std::ostream& out, std::ostream& err);

CliCommand ScoresCliCommand();
CliCommand EnterScoresCliCommand();

}  // namespace quenchel
