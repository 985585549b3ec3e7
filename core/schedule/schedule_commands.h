#pragma once
// The main window's commands whose windows belong to the schedule: the schedule search.

namespace quenchel {

class CommandTable;
struct FormServices;

void RegisterScheduleCommands(CommandTable& commands, const FormServices& services);

}  // namespace quenchel
