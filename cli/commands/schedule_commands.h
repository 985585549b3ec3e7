#pragma once
// The schedule commands of quenchel-cli: `schedule` prints a class's PlaceTable, `clashes`
// its clash scan, and `allocate` runs the automatic allocation with a fixed seed and
// writes the result to a new file.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "cli_command.h"
#include "schedule_pdf_printer.h"

namespace quenchel {

struct ScheduleRequest {
  std::string file;
  int classNo = 0;
  std::optional<int> round;  // all rounds when none
  std::string html;          // the schedule web page to write; none when empty
  std::string pdf;           // the PDF file to print to; none when empty
};

// The PlaceTable as TAB-separated lines: the heading row, then every place, all 14
// columns, cells escaped as `lists` escapes them. "no such class" (or round) on `err` and
// kExitFailure when the competition has none. On request the table's web page and its
// printed pages are written too; `printPdf` is none where the tool was built without PDF
// printing, and asking for a PDF file is then a usage error.
int RunScheduleCommand(const ScheduleRequest& request, std::ostream& out, std::ostream& err,
                       SchedulePdfPrinter printPdf = nullptr);

// `schedule` from its parsed arguments, printing PDF files with `printPdf` (none: cannot).
int RunScheduleArguments(const CommandArguments& args, std::ostream& out, std::ostream& err,
                         SchedulePdfPrinter printPdf);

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
// The same entry running `run`: the build with PDF printing passes its printer.
CliCommand ScheduleCliCommand(int (*run)(const CommandArguments& args, std::ostream& out, std::ostream& err));
CliCommand ClashesCliCommand();
CliCommand AllocateCliCommand();

}  // namespace quenchel
