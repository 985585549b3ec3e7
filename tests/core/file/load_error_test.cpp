// Why a read failed: each damaged input leaves the path, the line where reading stopped
// and the cause in LastFileError; a complete read clears it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/file/file_test_support.h"
#include "file/competition_file.h"
#include "platform/scripted_dialogs.h"
#include "store/competition.h"

namespace quenchel {
namespace {

using filetest::IndexOf;
using filetest::Lines;

// A version-2 file with one record in every list.
Lines SoundLines() {
  Competition source;
  filetest::OneRecordInEveryList(source);
  return filetest::SplitLines(CompetitionFileText(source));
}

// Converts a line index for iterator arithmetic such as lines.begin() + At(i).
std::ptrdiff_t At(std::size_t index) { return static_cast<std::ptrdiff_t>(index); }

struct DamageCase {
  std::string name;
  // Damages the lines and answers the expected "line N: cause" (N counted from 1).
  std::function<std::string(Lines&)> damage;
};

TEST(LoadError, NamesThePathTheLineAndTheCause) {
  const std::vector<DamageCase> cases{
      {"cut inside a record",
       [](Lines& lines) {
         // Keeps "Next Score:" and five lines after it, so the file ends partway through a record.
         // The line named is the last one kept: with the marker at index i, lines.size() is i + 6,
         // which is the 1-based number of index i + 5.
         lines.resize(IndexOf(lines, "Next Score:") + 6);
         return "line " + std::to_string(lines.size()) + ": the file ends before the record is complete";
       }},
      {"cut inside the header",
       [](Lines& lines) {
         lines.resize(7);
         return std::string("line 7: the file ends before the header is complete");
       }},
      {"over-long cell line",
       [](Lines& lines) {
         const std::size_t at = IndexOf(lines, "Next Class:") + 2;
         // Sixty characters is one past the 59-character limit on a cell line; at + 1 turns the
         // 0-based index into the line number.
         lines[at] = std::string(60, 'x');
         return "line " + std::to_string(at + 1) + ": the line is longer than 59 characters";
       }},
      {"over-long caption",
       [](Lines& lines) {
         const std::size_t at = IndexOf(lines, "End Comp") + 2;
         // The caption line after "End Comp" may hold 998 characters, so 999 is one too many.
         lines[at] = std::string(999, 'x');
         return "line " + std::to_string(at + 1) + ": the line is longer than 998 characters";
       }},
      {"missing section end",
       [](Lines& lines) {
         // Without "End Team" the reader keeps looking for it until the file ends, and the error
         // names the file's last line.
         lines.erase(lines.begin() + At(IndexOf(lines, "End Team")));
         return "line " + std::to_string(lines.size()) + ": the file ends before the section end \"End Team\"";
       }},
      {"too many competitor lines",
       [](Lines& lines) {
         const std::size_t first = IndexOf(lines, "End Comp");
         // The stray lines go just before "End Comp", after the section's only record, at indices
         // first to first + 19999.
         lines.insert(lines.begin() + At(first), 20000, "stray");
         // The record line counts too, so the 20000th stray line is one too many.
         return "line " + std::to_string(first + 20000) + ": more than 20000 competitor lines";
       }},
      {"empty file",
       [](Lines& lines) {
         // An empty file has no line to name, so its cause carries no "line N: " prefix.
         lines.clear();
         return std::string("the file is empty");
       }},
  };
  filetest::TempFolder folder;
  const std::string path = folder.File("show.FCR");
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    Lines lines = SoundLines();
    const std::string expected = c.damage(lines);
    filetest::WriteBytes(path, filetest::JoinLines(lines));
    Competition loaded;
    ScriptedDialogs dialogs;
    EXPECT_EQ(LoadCompetitionFile(loaded, path, dialogs), 0);
    EXPECT_EQ(loaded.state.LastFileError, path + (expected.starts_with("line") ? ", " : ": ") + expected);
    // A failed read is recorded only in LastFileError; no dialog reports it.
    EXPECT_TRUE(dialogs.Messages().empty());

    // A text read has no path to name.
    Competition fromText;
    EXPECT_EQ(ReadCompetitionText(fromText, filetest::JoinLines(lines), dialogs), 0);
    EXPECT_EQ(fromText.state.LastFileError, expected);
  }
}

TEST(LoadError, FileThatCannotBeReadGivesTheSystemsReason) {
  filetest::TempFolder folder;
  const std::string missing = folder.File("missing.FCR");
  const std::string folderPath = folder.Path().string();
  // A missing file and a folder path both fail to open. The new loader and the old loader report
  // the system's reason in the same form.
  for (const auto& [path, reason] : {std::pair{missing, "No such file or directory"}, {folderPath, "Is a directory"}}) {
    SCOPED_TRACE(path);
    const std::string expected = path + ": the file cannot be read (" + reason + ")";
    Competition loaded;
    ScriptedDialogs dialogs;
    EXPECT_EQ(LoadCompetitionFile(loaded, path, dialogs), 0);
    EXPECT_EQ(loaded.state.LastFileError, expected);
    Competition old;
    EXPECT_EQ(LoadOldCompetitionFile(old, path, dialogs), 0);
    EXPECT_EQ(old.state.LastFileError, expected);
  }
}

TEST(LoadError, OldStructureNamesItsCauseToo) {
  // Cut inside the first competitor record, which the old reader finds after skipping
  // the lines it does not expect.
  Competition source;
  filetest::OneRecordInEveryList(source);
  Lines lines = filetest::SplitLines(CompetitionFileText(source));
  // Ten lines past "Next Comp:" end before that record's cells do, so the error names the last
  // line, lines.size().
  lines.resize(IndexOf(lines, "Next Comp:") + 10);
  Competition loaded;
  ScriptedDialogs dialogs;
  EXPECT_EQ(ReadOldCompetitionText(loaded, filetest::JoinLines(lines), dialogs), 0);
  EXPECT_EQ(loaded.state.LastFileError,
            "line " + std::to_string(lines.size()) + ": the file ends before the record is complete");
}

TEST(LoadError, CompleteReadClearsTheEarlierError) {
  filetest::TempFolder folder;
  const std::string path = folder.File("show.FCR");
  filetest::WriteBytes(path, filetest::JoinLines(SoundLines()));
  Competition loaded;
  // An error left by an earlier load must not survive a load that returns 1.
  loaded.state.LastFileError = "earlier.FCR: the file is empty";
  ScriptedDialogs dialogs;
  EXPECT_EQ(LoadCompetitionFile(loaded, path, dialogs), 1);
  EXPECT_EQ(loaded.state.LastFileError, "");
}

}  // namespace
}  // namespace quenchel
