#pragma once
// `clear-data`: the clear-data utility's action for the boxes named, then the result
// written to another file. `swap-fields`: a class's score fields put in a new order.

#include "cli_command.h"

namespace quenchel {

CliCommand ClearDataCliCommand();
CliCommand SwapFieldsCliCommand();

}  // namespace quenchel
