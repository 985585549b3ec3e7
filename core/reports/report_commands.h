#pragma once
// The main window's commands whose windows belong to the results: the active report,
// the report list, the active report chooser and the batch printing.

namespace quenchel {

class CommandTable;
struct FormServices;

void RegisterReportCommands(CommandTable& commands, const FormServices& services);

}  // namespace quenchel
