#pragma once
// The commands of the main window as rows of a table: each row is a guard that checks
// the command's preconditions (showing its own message when it refuses) and an action
// that runs when the guard passes. The shell registers its file commands and each
// subsystem registers the rows of its own windows, so a new window adds a row and
// touches no switch.

#include <functional>
#include <map>
#include <string_view>

#include "forms/command.h"

namespace quenchel {

class Dialogs;

class CommandTable {
 public:
  // Answers true to let the command run; a refusing guard has shown its message.
  using Guard = std::function<bool()>;
  using Action = std::function<void()>;

  // Adds the row, or replaces the command's earlier row.
  void Register(Command command, Guard guard, Action action);
  void Register(Command command, Action action);
  bool Has(Command command) const { return rows_.contains(command); }
  // Runs the guard and, when it passes, the action; false when the command has no row.
  bool Run(Command command) const;

 private:
  struct Row {
    Guard guard;
    Action action;
  };
  std::map<Command, Row> rows_;
};

// A guard's refusal: shows caption / text and answers false.
bool Refuse(Dialogs& dialogs, std::string_view caption, std::string_view text);

}  // namespace quenchel
