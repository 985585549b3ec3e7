#pragma once
// Reading a competition file without holding up the window: the file is read into a
// competition of its own, off the window thread, and handed over whole once the reading
// has ended. The boxes the reading shows appear after it, in their order. The result and
// the state afterwards are those of reading the file straight into the competition.

#include <string>

namespace quenchel {

class BackgroundWork;
class Competition;
class Dialogs;

// Reads `path` (the old structure when `oldStructure`) into `competition` through `work`.
// Answers 1 when read and 0 when not, as LoadCompetitionFile does.
int LoadCompetitionAside(Competition& competition, const std::string& path, bool oldStructure, Dialogs& dialogs,
                         BackgroundWork& work);

}  // namespace quenchel
