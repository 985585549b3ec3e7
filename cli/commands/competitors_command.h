#pragma once
// `quenchel-cli competitors FILE [--show team,address,classes,short] [--filter TEXT]
// [--export OUT] [--csv OUT]`: the competitor list as the window fills it, its Export
// List file, and the CSV of every competitor.

#include "cli_command.h"

namespace quenchel {

CliCommand CompetitorsCliCommand();

}  // namespace quenchel
