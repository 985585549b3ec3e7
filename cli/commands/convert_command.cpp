#include "commands/convert_command.h"

#include "console_dialogs.h"
#include "exit_status.h"
#include "file/atomic_file.h"
#include "file/competition_file.h"
#include "store/competition.h"

namespace quenchel {

int RunConvertCommand(const ConvertRequest& request, std::ostream& err, FileWriter& writer) {
  ConsoleDialogs dialogs(err, request.upgrade);
  Competition competition;
  if (!OpenCompetition(competition, request.input, request.structure, dialogs)) return kExitFailure;

  // The save's message names the file and the cause.
  return SaveCompetitionFile(competition, request.output, dialogs, writer) == 1 ? kExitSuccess : kExitFailure;
}

}  // namespace quenchel
