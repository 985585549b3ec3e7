#pragma once
// The schedule commands of quenchel-cli: `schedule` prints a class's PlaceTable, `clashes`
// its clash scan, and `allocate` runs the automatic allocation with a fixed seed and
// writes the result to a new file.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "cli_command.h"

namespace quenchel {

struct ScheduleRequest {
  std::string file;
  int classNo = 0;
  std::optional<int> round;  // all rounds when none
};

// The PlaceTable as TAB-separated lines: the heading row, then every place, all 14
// columns, cells escaped as `lists` escapes them. "no such class" (or round) on `err` and
// kExitFailure when the competition has none.
int RunScheduleCommand(const ScheduleRequest& request, std::ostream& out, std::ostream& err);

// Every status line of the clash scan over all rounds, then "N clashes".
int RunClashesCommand(const ScheduleRequest& request, std::ostream& out, std::ostream& err);

struct AllocateRequest {
  ScheduleRequest schedule;
  std::uint32_t seed = 0;
  std::string output;
};

// Auto Allocate, run again while it places anyone (at most 20 runs), then OUT written;
// prints "P placed, W waiting".
int RunAllocateCommand(const AllocateRequest& request, std::ostream& out, std::ostream& err);

CliCommand ScheduleCliCommand();
CliCommand ClashesCliCommand();
CliCommand AllocateCliCommand();

}  // namespace quenchel
