#pragma once
// The main window's commands whose windows print sheets: the judges' scoring sheet and
// the label layouts.

#include <functional>

namespace quenchel {

class CommandTable;
struct FormServices;

// Registers both rows. Answers what the main window calls when the active class changes:
// the scoring sheet's field choices are refilled for the new class.
std::function<void()> RegisterSheetCommands(CommandTable& commands, const FormServices& services);

}  // namespace quenchel
