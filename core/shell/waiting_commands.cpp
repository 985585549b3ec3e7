/*
 * Builds a helper for the command table that registers a command under a given guard. Its action
 * reports that command through the notAvailableYet callback.
 */
#include "shell/waiting_commands.h"

#include "forms/command_table.h"
#include "forms/form_services.h"
#include "setup/setup_commands.h"
#include "store/competition.h"

namespace quenchel {

void RegisterWaitingCommands(CommandTable& commands, const FormServices& services,
                             std::function<void(Command)> notAvailableYet) {
  const Competition& c = services.competition;
  Dialogs& dialogs = services.platform.dialogs;
  const auto waiting = [&commands, notAvailableYet](Command command, CommandTable::Guard guard) {
    // Each action keeps its own copy of the callback and the command.
    commands.Register(command, std::move(guard), [notAvailableYet, command] { notAvailableYet(command); });
  };

}

}  // namespace quenchel
