#include "shell/competition_loading.h"

#include <utility>

#include "file/competition_file.h"
#include "platform/background_work.h"
#include "platform/deferred_dialogs.h"
#include "store/competition.h"

namespace quenchel {

namespace {

// The reader's competition borrows the lists, settings and state, so that the reading
// adds to them exactly as it would in place, and gives them back when it has ended.
void Lend(Competition& owner, Competition& reader) {
  reader.SwapLists(owner);
  reader.settings = owner.settings;
  reader.state = owner.state;
}

void GiveBack(Competition& reader, Competition& owner) {
  owner.SwapLists(reader);
  owner.settings = std::move(reader.settings);
  owner.state = std::move(reader.state);
}

}  // namespace

int LoadCompetitionAside(Competition& competition, const std::string& path, bool oldStructure, Dialogs& dialogs,
                         BackgroundWork& work) {
  // The reader's first word, said here because its own status line is not the window's.
  competition.SetStatus("Loading Dynamic Files......");
  Competition reader;
  DeferredDialogs deferred;
  WorkProgress progress;
  int read = 0;
  Lend(competition, reader);
  try {
    work.Run(
        [&] {
          read = oldStructure ? LoadOldCompetitionFile(reader, path, deferred)
                              : LoadCompetitionFile(reader, path, deferred, &progress);
        },
        progress);
  } catch (...) {
    GiveBack(reader, competition);
    throw;
  }
  GiveBack(reader, competition);
  deferred.ShowOn(dialogs);
  competition.SetStatus(reader.StatusText());
  return read;
}

}  // namespace quenchel
