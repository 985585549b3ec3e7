#pragma once
// `quenchel-cli import-competitors FILE CSV OUT [--dry-run]`: imports competitors from a
// CSV file into a competition file, whole or not at all.

#include <ostream>
#include <string>

#include "cli_command.h"
#include "file/atomic_file.h"

namespace quenchel {

struct ImportRequest {
  std::string file;
  std::string csv;
  std::string output;  // may be `file` itself
  bool dryRun = false;
};

// Prints one line per imported competitor on `out` (number, first name, last name, team,
// striker, classes; TAB-joined and escaped as `lists` escapes), the summary on `err`, and
// writes the competition to the output unless it is a dry run. A refusal prints every
// problem on `err`, writes nothing and answers kExitFailure, as do unreadable files and a
// failed write.
int RunImportCommand(const ImportRequest& request, std::ostream& out, std::ostream& err,
                     FileWriter& writer = DefaultFileWriter());

CliCommand ImportCompetitorsCliCommand();

}  // namespace quenchel
