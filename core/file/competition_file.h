#pragma once
// Saving and reading competition files. Each operation answers 1 on success and 0 on
// failure, and shows its own messages through the dialogs.

#include <string>
#include <string_view>

#include "file/atomic_file.h"

namespace quenchel {

class Competition;
class Dialogs;
class WorkProgress;

// The whole file as the writer lays it out, in the structure of the competition's
// FileFormatVersion ("2": 22 header lines and 14 sections; otherwise 10 or 22 header
// lines and 12 sections).
std::string CompetitionFileText(Competition& competition);

// Asks about upgrading a version "1" competition, then writes the file through `writer`
// (by default crash-safe on disk). On failure: "Save Error" / "Unable to save Files",
// status "Unable to Save Files", result 0, and any earlier file is left as it was.
int SaveCompetitionFile(Competition& competition, const std::string& fileName, Dialogs& dialogs,
                        FileWriter& writer = DefaultFileWriter());

// SaveCompetitionFile in three steps, so that the writing can run off the window thread:
// PrepareSave asks and lays out the text, WritePreparedSave touches no competition, and
// FinishSave reports the result. Together they do exactly what SaveCompetitionFile does.
struct PreparedSave {
  std::string fileName;
  std::string text;
  // Why the competition cannot be written at all; `text` is then empty.
  std::string refused;
};
PreparedSave PrepareSave(Competition& competition, const std::string& fileName, Dialogs& dialogs);
WriteResult WritePreparedSave(const PreparedSave& save, FileWriter& writer);
int FinishSave(Competition& competition, const WriteResult& result, Dialogs& dialogs);

// Reads a file of version "0", "1" or "2" into the lists (which it does not empty first).
// `progress`, when given, follows the bytes read, for a window that shows it meanwhile.
int LoadCompetitionFile(Competition& competition, const std::string& fileName, Dialogs& dialogs,
                        WorkProgress* progress = nullptr);
int ReadCompetitionText(Competition& competition, std::string_view text, Dialogs& dialogs);

// Reads the old structure whose records have 25 cell lines.
int LoadOldCompetitionFile(Competition& competition, const std::string& fileName, Dialogs& dialogs);

// The text of the "File Load Error" box after a failed read: "Unable to Load file! ",
// then, on the next line, where and why reading stopped when the reader said so.
std::string LoadFailureText(const Competition& competition);
int ReadOldCompetitionText(Competition& competition, std::string_view text, Dialogs& dialogs);

}  // namespace quenchel
