#pragma once
// The main window's commands whose windows belong to the competition's set-up: the
// classes, the active class, teams, the competitor import, defaults, fonts and the list
// inspection view.

namespace quenchel {

class CommandTable;
struct FormServices;

// Also connects the services' team-name request to the competitor form.
void RegisterSetupCommands(CommandTable& commands, FormServices& services);

// The web page and printed fonts form; the schedule command opens it until the schedule
// editor exists.
void ShowSetUpFontsForm(const FormServices& services);

}  // namespace quenchel
