#pragma once
// The main window's commands whose windows belong to the results: the active report.

namespace quenchel {

class CommandTable;
struct FormServices;

void RegisterReportCommands(CommandTable& commands, const FormServices& services);

}  // namespace quenchel
