/*
 * Stores one guard-and-action row per command and runs a command by asking its guard first; Refuse
 * lets a guard show its message and decline in one call.
 */
#include "forms/command_table.h"

#include "platform/dialogs.h"

namespace quenchel {

void CommandTable::Register(Command command, Guard guard, Action action) {
  rows_.insert_or_assign(command, Row{std::move(guard), std::move(action)});
}

void CommandTable::Register(Command command, Action action) { Register(command, nullptr, std::move(action)); }

bool CommandTable::Run(Command command) const {
  const auto row = rows_.find(command);
  if (row == rows_.end()) return false;
  // A row without a guard always runs, and a refused command still answers true.
  if (!row->second.guard || row->second.guard()) row->second.action();
  return true;
}

bool Refuse(Dialogs& dialogs, std::string_view caption, std::string_view text) {
  dialogs.ShowInfo(caption, text);
  return false;
}

}  // namespace quenchel
