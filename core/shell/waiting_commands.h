#pragma once
// The rows of the commands whose windows are still to come: each keeps its guard, with
// its messages in their order, and then says the window is not available yet. A
// subsystem that builds the window registers its own row for the command, which
// replaces the waiting one.

#include <functional>

#include "forms/command.h"

namespace quenchel {

class CommandTable;
struct FormServices;

void RegisterWaitingCommands(CommandTable& commands, const FormServices& services,
                             std::function<void(Command)> notAvailableYet);

}  // namespace quenchel
