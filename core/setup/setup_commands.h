#pragma once
// The main window's commands whose windows belong to the competition's set-up: the
// classes, the active class, defaults, fonts and the list inspection view.

namespace quenchel {

class CommandTable;
struct FormServices;

void RegisterSetupCommands(CommandTable& commands, const FormServices& services);

// The web page and printed fonts form; the schedule command opens it until the schedule
// editor exists.
void ShowSetUpFontsForm(const FormServices& services);

}  // namespace quenchel
