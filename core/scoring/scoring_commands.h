#pragma once
// The scoring subsystem's rows of the main window's commands: Scores opens the score grid.

namespace quenchel {

class CommandTable;
struct FormServices;

void RegisterScoringCommands(CommandTable& commands, const FormServices& services);

}  // namespace quenchel
