#pragma once
// The window program's command line: an optional competition file to open. An argument
// starting with "-" is an option, so `Quenchel --help` never opens a file of that name; a
// file whose name starts with "-" comes after "--".

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quenchel {

inline constexpr std::string_view kProgramUsage =
    "Usage: Quenchel [FILE]\n"
    "Opens the competition file FILE (.FCR), or starts with no file open.\n"
    "\n"
    "Options:\n"
    "  -h, --help  show this help\n"
    "  --          end of the options; a FILE whose name starts with '-' follows it\n";

struct ProgramOptions {
  std::vector<std::string> files;
  bool help = false;
  std::string error;  // the first unknown option; empty when usable
};

// `args` are the arguments after the program's name (Qt has taken out its own).
ProgramOptions ParseProgramOptions(std::span<const std::string> args);

}  // namespace quenchel
