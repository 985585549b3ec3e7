/*
 * Sorts command-line arguments into files, the help flag and a message naming the first unknown
 * option.
 */
#include "program_options.h"

namespace quenchel {

ProgramOptions ParseProgramOptions(std::span<const std::string> args) {
  ProgramOptions options;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    // A lone "-" is shorter than two characters, so it counts as a file, as does every argument
    // after "--".
    if (optionsEnded || arg.size() < 2 || arg.front() != '-') {
      options.files.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (options.error.empty()) {
      options.error = "unknown option '" + arg + "'";
    }
  }
  return options;
}

}  // namespace quenchel
