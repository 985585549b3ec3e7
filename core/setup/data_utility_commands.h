#pragma once
// The Utilities menu's data utilities: the score-field swap and the clear-data utility.

namespace quenchel {

class CommandTable;
struct FormServices;

void RegisterDataUtilityCommands(CommandTable& commands, const FormServices& services);

}  // namespace quenchel
