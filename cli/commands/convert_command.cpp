#include "commands/convert_command.h"

#include "console_dialogs.h"
#include "exit_status.h"
#include "file/atomic_file.h"
#include "file/backup_generations.h"
#include "file/competition_file.h"
#include "store/competition.h"

namespace quenchel {

int RunConvertCommand(const ConvertRequest& request, std::ostream& err, const Clock& clock, FileWriter& writer) {
  ConsoleDialogs dialogs(err, request.upgrade);
  Competition competition;
  if (!OpenCompetition(competition, request.input, request.structure, dialogs)) return kExitFailure;

  // Moving a version "1" file to the newer structure keeps a copy of the file it replaces
  // beside it, as the window's saves do.
  if (request.upgrade && competition.state.FileFormatVersion == "1") {
    const WriteResult copy = KeepCopyOfFile(request.output, clock.Now(), writer);
    if (!copy.ok) {
      err << "quenchel-cli convert: cannot keep a copy of " << request.output << " before upgrading it: " << copy.error
          << "\n";
      return kExitFailure;
    }
  }
  // The save's message names the file and the cause.
  return SaveCompetitionFile(competition, request.output, dialogs, writer) == 1 ? kExitSuccess : kExitFailure;
}

}  // namespace quenchel
