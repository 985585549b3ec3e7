#pragma once
// What every fuzz target requires of a competition it read: saved, it reads again, and
// saving what was read then gives the same bytes. A file the program accepts must never
// turn into one it rejects, nor change when it is only opened and saved.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "file/competition_file.h"
#include "platform/scripted_dialogs.h"
#include "store/competition.h"

namespace quenchel::fuzz {

inline void RequireRoundTrip(Competition& competition) {
  const std::string saved = CompetitionFileText(competition);
  Competition again;
  ScriptedDialogs dialogs;
  if (ReadCompetitionText(again, saved, dialogs) != 1) {
    std::fputs("the saved text did not read again\n", stderr);
    std::abort();
  }
  if (CompetitionFileText(again) != saved) {
    std::fputs("reading the saved text and saving it again changed the bytes\n", stderr);
    std::abort();
  }
}

}  // namespace quenchel::fuzz
