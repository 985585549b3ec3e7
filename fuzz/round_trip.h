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

[[noreturn]] inline void Fail(const char* what) {
  std::fputs(what, stderr);
  std::abort();
}

// Saves the competition and reads the text into `again`, which must succeed.
inline std::string SaveAndReadAgain(Competition& competition, Competition& again) {
  std::string saved = CompetitionFileText(competition);
  ScriptedDialogs dialogs;
  if (ReadCompetitionText(again, saved, dialogs) != 1) Fail("the saved text did not read again\n");
  return saved;
}

// Read (already done), save, read, save: the two saves must be the same bytes.
inline void RequireRoundTrip(Competition& competition) {
  Competition again;
  const std::string saved = SaveAndReadAgain(competition, again);
  if (CompetitionFileText(again) != saved) Fail("reading the saved text and saving it again changed the bytes\n");
}

}  // namespace quenchel::fuzz
