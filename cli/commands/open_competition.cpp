/*
 * Loads a competition file through the reader for its structure; any reader answer other than 1 is
 * a failure, which shows the load error and leaves the competition empty.
 */
#include "commands/open_competition.h"

#include "file/competition_file.h"
#include "platform/dialogs.h"
#include "store/competition.h"

namespace quenchel {

bool OpenCompetition(Competition& competition, const std::string& fileName, FileStructure structure,
                     Dialogs& dialogs) {
  competition.ClearAllData();
  const int loaded = structure == FileStructure::Old
                         ? LoadOldCompetitionFile(competition, fileName, dialogs)
                         : LoadCompetitionFile(competition, fileName, dialogs);
  if (loaded == 1) return true;
  dialogs.ShowInfo("File Load Error", LoadFailureText(competition));
  // Emptied only after the message, because the failure text is taken from the half-read
  // competition.
  competition.ClearAllData();
  return false;
}

}  // namespace quenchel
