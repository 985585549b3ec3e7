// The competition file as the writer lays it out, the upgrade question for version "1"
// competitions, the status texts, and saves that fail.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

#include "core/file/file_test_support.h"
#include "file/atomic_file.h"
#include "file/competition_file.h"
#include "file/file_format.h"
#include "platform/scripted_dialogs.h"
#include "store/competition.h"

namespace quenchel {
namespace {

using filetest::IndexOf;
using filetest::Lines;
using filetest::SplitLines;
using Kind = ScriptedDialogs::Kind;

constexpr std::string_view kUpgradeCaption = "File is an earlier version";
constexpr std::string_view kUpgradeText = "Do you want to save with the new file structure, which saves Batch Print?";

// What each section looks like in the file, in file order.
struct SectionLayout {
  // Which list's records this section holds; the test looks its title lines up through this id.
  ListId list;
  // How many '-' characters follow the leading '<' on the section line.
  int dashes;
  std::string_view name;
  // Expected length of the whole section line. For Competitor it is 1 + 55 + 17 = 73.
  std::size_t length;
  std::string_view recordLine;
  std::string_view endLine;
};
constexpr SectionLayout kLayout[] = {
    {ListId::Competitor, 55, " Competitor Names", 73, "Next Comp:", "End Comp"},
    {ListId::Class, 58, "Class Definitions", 76, "Next Class:", "End Class"},
    {ListId::Field, 58, " Field Defs.", 71, "Next Field:", "End Field"},
    {ListId::Score, 58, " Scores", 66, "Next Score:", "End Score"},
    {ListId::Report, 58, " Reports", 67, "Next Report:", "End Reports"},
    {ListId::RepField, 58, " RepFields", 69, "Next RepField:", "End RepField"},
    {ListId::Team, 58, " Team Names", 70, "Next Team:", "End Team"},
    {ListId::Round, 58, " Rounds", 66, "Next Round:", "End Round"},
    {ListId::Horse, 57, " Horses", 65, "Next Horse:", "End Horse"},
    {ListId::Forge, 58, " Forges", 66, "Next Forge:", "End Forge"},
    {ListId::Schedule, 58, " ScheduleList", 72, "Next Schedule:", "End ScheduleList"},
    {ListId::Label, 58, " Label List", 70, "Next Label:", "End Label"},
    {ListId::Batch, 58, " Batch List", 70, "Next Batch:", "End Batch"},
    {ListId::Unused, 58, " Unused List", 71, "Next Unused:", "End Unused"},
};

std::string SectionLine(const SectionLayout& section) {
  // For Field this gives "<", then 58 dashes, then " Field Defs.", which is 1 + 58 + 12 = 71
  // characters.
  return "<" + std::string(static_cast<std::size_t>(section.dashes), '-') + std::string(section.name);
}

// The file text split into lines, after checking that every line ends with this
// platform's line end and nothing else does.
Lines WrittenLines(Competition& competition) {
  const std::string text = CompetitionFileText(competition);
  const Lines lines = SplitLines(text);
  // Joining the split lines again with kLineEnd must rebuild the exact text. EXPECT is used rather
  // than ASSERT, so the caller still gets the lines to check on a mismatch.
  EXPECT_EQ(filetest::JoinLines(lines, kLineEnd), text);
  return lines;
}

Lines HeaderOf(const Lines& lines, std::size_t count) {
  // The count is clamped to the size, so a file shorter than expected yields all its lines instead
  // of an iterator past the end.
  return Lines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines.size())));
}

// Records every save; answers as told.
class ScriptedWriter final : public FileWriter {
 public:
  // succeed fixes the answer for every save this writer sees.
  explicit ScriptedWriter(bool succeed) : succeed_(succeed) {}
  // Path and bytes are recorded before answering, so a failed save still leaves the text it tried
  // to write. The failure message "<path>: disk full" is what the tests later expect in the error
  // box and in LastFileError.
  WriteResult WriteWholeFile(const std::string& path, std::string_view bytes) override {
    paths.push_back(path);
    texts.emplace_back(bytes);
    return {succeed_, succeed_ ? "" : path + ": disk full"};
  }
  std::vector<std::string> paths;
  std::vector<std::string> texts;

 private:
  bool succeed_;
};

// --- layout ----------------------------------------------------------------------------

TEST(FileLayout, EmptyCompetitionWritesNinetyThreeLines) {
  Competition competition;
  const Lines lines = WrittenLines(competition);
  // 22 header lines, plus 14 sections of 5 lines (section line, three titles, end line), plus "End
  // of File": 22 + 70 + 1 = 93.
  ASSERT_EQ(lines.size(), 93u);
  EXPECT_EQ(HeaderOf(lines, 22),
            (Lines{"2", "0", "0", "500", "%6.1f", "Arial", "8", "7", "3", "1", "Competition Title", "Arial", "20",
                   "Blue", "Yellow Light", "6", "7", "8", "9", "10", "11", "12"}));
  for (std::size_t i = 0; i < std::size(kLayout); ++i) {
    SCOPED_TRACE(Competition::ListName(kLayout[i].list));
    // Each empty section takes exactly 5 lines, so section i begins at 22 + 5 * i.
    const std::size_t at = 22 + 5 * i;
    const DSList& list = competition.List(kLayout[i].list);
    EXPECT_EQ(lines[at], SectionLine(kLayout[i]));
    EXPECT_EQ(lines[at].size(), kLayout[i].length);
    EXPECT_EQ(Lines(lines.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                    lines.begin() + static_cast<std::ptrdiff_t>(at) + 5),
              (Lines{list.Title(1), list.Title(2), list.Title(3), std::string(kLayout[i].endLine)}));
  }
  EXPECT_EQ(lines.back(), "End of File");
}

TEST(FileLayout, OneCompetitorRecordTakesTwentySevenLines) {
  Competition competition;
  competition.CompetitorList.AddSorted(MakeRecord({"501", "Ann", "Smith"}));
  const Lines lines = WrittenLines(competition);
  // One record adds 27 lines: "Next Comp:", three cells, then 23 blank lines.
  ASSERT_EQ(lines.size(), 93u + 27u);

  // Title lines come first ("Competitors" and two blanks), then the record line and the three
  // cells in order.
  Lines expected{"<" + std::string(55, '-') + " Competitor Names", "Competitors", "", "", "Next Comp:", "501", "Ann",
                 "Smith"};
  expected.insert(expected.end(), 23, "");
  for (const std::string& line :
       {std::string("End Comp"), "<" + std::string(58, '-') + "Class Definitions", std::string("Classs"),
        std::string(), std::string(), std::string("End Class")})
    expected.push_back(line);
  EXPECT_EQ(Lines(lines.begin() + 22, lines.begin() + 22 + static_cast<std::ptrdiff_t>(expected.size())), expected);
  // Unused is the last section for version "2", so its end line sits just before "End of File".
  EXPECT_EQ(lines[lines.size() - 2], "End Unused");
  EXPECT_EQ(lines.back(), "End of File");
}

TEST(FileLayout, EverySectionHoldsItsOwnListsRecords) {
  Competition competition;
  filetest::OneRecordInEveryList(competition);
  const Lines lines = WrittenLines(competition);
  // Each of the 14 lists gets one record of 27 lines on top of the 93 lines of the empty layout.
  ASSERT_EQ(lines.size(), 93u + 14u * 27u);
  for (const SectionLayout& section : kLayout) {
    SCOPED_TRACE(Competition::ListName(section.list));
    const std::size_t at = IndexOf(lines, SectionLine(section));
    // Offsets from the section line: titles at +1..+3, record line at +4, cells at +5..+7, blanks
    // at +8..+30, end line at +31.
    ASSERT_LT(at + 31, lines.size());
    EXPECT_EQ(lines[at + 4], section.recordLine);
    EXPECT_EQ(lines[at + 5], "1");
    EXPECT_EQ(lines[at + 6], Competition::ListName(section.list));
    EXPECT_EQ(lines[at + 7], "x");
    EXPECT_EQ(Lines(lines.begin() + static_cast<std::ptrdiff_t>(at) + 8,
                    lines.begin() + static_cast<std::ptrdiff_t>(at) + 31),
              Lines(23, ""));
    EXPECT_EQ(lines[at + 31], section.endLine);
  }
}

TEST(FileLayout, HeaderCarriesEverySettingAtItsLine) {
  Competition competition;
  filetest::FillEveryList(competition);
  // A negative active class is written as it stands, on the second header line.
  competition.state.ActiveClass = -4;
  // 23 lines are taken so the check also proves that the first section line follows the 22-line
  // header directly.
  EXPECT_EQ(HeaderOf(WrittenLines(competition), 23),
            (Lines{"2", "-4", "2", "100", "%6.2f", "Times New Roman", "10", "8", "2", "5", "County Show 2024", "2Tone",
                   "30", "4 Greens", "5 Shades", "6", "7", "8", "9", "10", "11", "12", SectionLine(kLayout[0])}));
}

TEST(FileLayout, TextsAreKeptToLinesTheReaderAccepts) {
  Competition competition;
  // The title is far longer than kMaxTextLine, so it must come out cut to that length.
  competition.state.CompetitionTitle = std::string(1500, 't');
  competition.settings.PrintFontName = "Arial\nNarrow";
  competition.CompetitorList.SetTitleText(1, "Line one\r\nLine two");
  competition.ClassList.SetTitleText(3, std::string(kMaxTextLine + 1, 'c'));
  competition.CompetitorList.AddSorted(MakeRecord({"501", "Ann\nMarie", "Smith\r"}));

  // Newlines inside texts must not add lines, so the count is still 93 + 27.
  const Lines lines = WrittenLines(competition);
  ASSERT_EQ(lines.size(), 93u + 27u);
  EXPECT_EQ(lines[5], "Arial Narrow");
  EXPECT_EQ(lines[10], std::string(kMaxTextLine, 't'));
  // Each of "\r" and "\n" becomes its own space, so "\r\n" turns into two spaces.
  EXPECT_EQ(lines[23], "Line one  Line two");
  EXPECT_EQ(lines[27], "501");
  EXPECT_EQ(lines[28], "Ann Marie");
  // A trailing "\r" becomes a trailing space, which is kept.
  EXPECT_EQ(lines[29], "Smith ");
  EXPECT_EQ(lines[IndexOf(lines, "Classs") + 2], std::string(kMaxTextLine, 'c'));

  Competition reread;
  ScriptedDialogs dialogs;
  // Reading the written text back must succeed, returning 1. The cut title and the joined cell
  // then survive the round trip unchanged.
  ASSERT_EQ(ReadCompetitionText(reread, CompetitionFileText(competition), dialogs), 1);
  EXPECT_EQ(reread.state.CompetitionTitle, std::string(kMaxTextLine, 't'));
  EXPECT_EQ(reread.CompetitorList.First()->Cell(1), "Ann Marie");
}

// --- versions --------------------------------------------------------------------------

struct VersionCase {
  // Text written as the first line of the file.
  std::string_view version;
  // Number of header lines, counting the version line; the first section line follows them.
  std::size_t headerLines;
  std::size_t sections;
};

// Makes gtest name a failing case by its version string instead of by raw bytes.
void PrintTo(const VersionCase& c, std::ostream* out) { *out << '"' << c.version << '"'; }

class FileStructure : public ::testing::TestWithParam<VersionCase> {};

TEST_P(FileStructure, FollowsTheVersion) {
  const VersionCase& c = GetParam();
  Competition competition;
  // Only the version differs between cases; the competition is otherwise empty, so each section
  // has 5 lines.
  competition.state.FileFormatVersion = std::string(c.version);
  ScriptedDialogs dialogs;
  ScriptedWriter writer(true);
  ASSERT_EQ(SaveCompetitionFile(competition, "show.FCR", dialogs, writer), 1);
  // None of these versions raises the upgrade question or any other message.
  EXPECT_TRUE(dialogs.Messages().empty());

  const Lines lines = SplitLines(writer.texts.at(0));
  ASSERT_EQ(lines.size(), c.headerLines + 5 * c.sections + 1);
  EXPECT_EQ(lines[0], c.version);
  EXPECT_EQ(lines[c.headerLines], SectionLine(kLayout[0]));
  EXPECT_EQ(lines[lines.size() - 2], kLayout[c.sections - 1].endLine);
  EXPECT_EQ(lines.back(), "End of File");
  // Saving does not rewrite the version for any of these cases.
  EXPECT_EQ(competition.state.FileFormatVersion, c.version);
}

// Only exactly "2" gives all 14 sections. "3" and "02" keep the 22-line header but stop at 12
// sections. "0", "abc", "-1" and "01" give a 10-line header and 12 sections.
INSTANTIATE_TEST_SUITE_P(Versions, FileStructure,
                         ::testing::Values(VersionCase{"2", 22, 14}, VersionCase{"3", 22, 12},
                                           VersionCase{"02", 22, 12}, VersionCase{"0", 10, 12},
                                           VersionCase{"abc", 10, 12}, VersionCase{"-1", 10, 12},
                                           VersionCase{"01", 10, 12}));

TEST(EarlierVersionSave, AnsweredNoKeepsTheEarlierStructure) {
  Competition competition;
  filetest::FillEveryList(competition);
  competition.state.FileFormatVersion = "1";
  ScriptedDialogs dialogs;
  // The scripted answer to the upgrade question is "no".
  dialogs.Answer(false);
  ScriptedWriter writer(true);

  ASSERT_EQ(SaveCompetitionFile(competition, "show.FCR", dialogs, writer), 1);
  EXPECT_EQ(dialogs.Messages(),
            (std::vector<ScriptedDialogs::Shown>{{Kind::Question, std::string(kUpgradeCaption),
                                                  std::string(kUpgradeText)}}));
  EXPECT_EQ(competition.state.FileFormatVersion, "1");
  const Lines lines = SplitLines(writer.texts.at(0));
  // A 10-line header, then 12 sections of 5 lines each with two 27-line records, then "End of
  // File": 10 + 12 * 59 + 1 = 719.
  ASSERT_EQ(lines.size(), 10u + 12u * (5u + 2u * 27u) + 1u);
  EXPECT_EQ(HeaderOf(lines, 11),
            (Lines{"1", "3", "2", "100", "%6.2f", "Times New Roman", "10", "8", "2", "5", SectionLine(kLayout[0])}));
  // Label is the last section, so Batch and Unused are not written.
  EXPECT_EQ(lines[lines.size() - 2], "End Label");
  EXPECT_EQ(lines.back(), "End of File");
}

TEST(EarlierVersionSave, AnsweredYesWritesTheCurrentStructure) {
  Competition upgraded;
  Competition current;
  filetest::FillEveryList(upgraded);
  filetest::FillEveryList(current);
  upgraded.state.FileFormatVersion = "1";
  ScriptedDialogs dialogs;
  dialogs.Answer(true);
  ScriptedWriter writer(true);

  ASSERT_EQ(SaveCompetitionFile(upgraded, "show.FCR", dialogs, writer), 1);
  EXPECT_EQ(dialogs.CountShown(kUpgradeCaption, kUpgradeText), 1);
  EXPECT_EQ(dialogs.Messages().size(), 1u);
  // Answering yes moves the competition itself to "2", not only the text that is written.
  EXPECT_EQ(upgraded.state.FileFormatVersion, "2");
  // The upgraded text must match, byte for byte, what an identical competition already on "2"
  // writes.
  EXPECT_EQ(writer.texts.at(0), CompetitionFileText(current));
}

TEST(EarlierVersionSave, StaysUpgradedWhenTheSaveFails) {
  Competition competition;
  competition.state.FileFormatVersion = "1";
  ScriptedDialogs dialogs;
  dialogs.Answer(true);
  ScriptedWriter writer(false);

  EXPECT_EQ(SaveCompetitionFile(competition, "show.FCR", dialogs, writer), 0);
  // The version change happens before the write, so a failed write does not undo it.
  EXPECT_EQ(competition.state.FileFormatVersion, "2");
  EXPECT_EQ(dialogs.Messages(),
            (std::vector<ScriptedDialogs::Shown>{
                {Kind::Question, std::string(kUpgradeCaption), std::string(kUpgradeText)},
                {Kind::Information, "Save Error", "Unable to save Files\nshow.FCR: disk full"}}));
}

// --- status texts ----------------------------------------------------------------------

std::vector<std::string> SaveStatusTexts(std::string_view version) {
  Competition competition;
  competition.state.FileFormatVersion = std::string(version);
  std::vector<std::string> shown;
  // Every status text the save reports is collected in order, including the final empty one.
  competition.onStatus = [&shown](std::string_view text) { shown.emplace_back(text); };
  ScriptedDialogs dialogs;
  // Answering no keeps a version "1" competition on the 12-section structure.
  dialogs.Answer(false);
  ScriptedWriter writer(true);
  EXPECT_EQ(SaveCompetitionFile(competition, "show.FCR", dialogs, writer), 1);
  return shown;
}

TEST(SaveStatus, ShowsEverySectionInOrderThenClears) {
  const std::vector<std::string> sections{
      "Saving Competitor Name", "Saving Classes", "Saving Score Fields", "Saving Scores",   "Saving Reps",
      "Saving RepFields",       "Saving Teams",   "Saving Rounds",       "Saving Horses",   "Saving Forges",
      "Saving ScheduleList",    "Saving Label List", "Saving Batch List", "Saving Unused List"};

  std::vector<std::string> expected{"Saving Dynamic Files......"};
  expected.insert(expected.end(), sections.begin(), sections.end());
  // An empty status text at the end clears the status line.
  expected.emplace_back("");
  EXPECT_EQ(SaveStatusTexts("2"), expected);

  expected = {"Saving Dynamic Files......"};
  // Version "1" reports only the first 12 sections, matching the sections it writes.
  expected.insert(expected.end(), sections.begin(), sections.begin() + 12);
  expected.emplace_back("");
  EXPECT_EQ(SaveStatusTexts("1"), expected);
}

// --- failures --------------------------------------------------------------------------

TEST(SaveFailure, ReportsOnceAndChangesNothing) {
  Competition competition;
  filetest::FillEveryList(competition);
  competition.state.UnsavedData = true;
  // The text is captured before the save so the test can prove the failed save changed no content.
  const std::string before = CompetitionFileText(competition);
  ScriptedDialogs dialogs;
  ScriptedWriter writer(false);

  EXPECT_EQ(SaveCompetitionFile(competition, "show.FCR", dialogs, writer), 0);
  EXPECT_EQ(dialogs.Messages(), (std::vector<ScriptedDialogs::Shown>{
                                    {Kind::Information, "Save Error", "Unable to save Files\nshow.FCR: disk full"}}));
  // The status line uses "Save" with a capital S, unlike the text in the error box.
  EXPECT_EQ(competition.StatusText(), "Unable to Save Files");
  EXPECT_EQ(competition.state.LastFileError, "show.FCR: disk full");
  // A failed save leaves the unsaved-data flag set.
  EXPECT_TRUE(competition.state.UnsavedData);
  EXPECT_EQ(CompetitionFileText(competition), before);
}

TEST(SaveSuccess, HandsTheWholeTextToTheWriterAndLeavesUnsavedDataAlone) {
  Competition competition;
  filetest::FillEveryList(competition);
  competition.state.UnsavedData = true;
  // A leftover error from an earlier failure, which a successful save must clear.
  competition.state.LastFileError = "shows/county.FCR: disk full";
  ScriptedDialogs dialogs;
  ScriptedWriter writer(true);

  EXPECT_EQ(SaveCompetitionFile(competition, "shows/county.FCR", dialogs, writer), 1);
  EXPECT_EQ(competition.StatusText(), "");
  EXPECT_EQ(competition.state.LastFileError, "");
  EXPECT_TRUE(dialogs.Messages().empty());
  // Success does not clear the unsaved-data flag either.
  EXPECT_TRUE(competition.state.UnsavedData);
  EXPECT_EQ(writer.paths, std::vector<std::string>{"shows/county.FCR"});
  EXPECT_EQ(writer.texts, std::vector<std::string>{CompetitionFileText(competition)});
}

// Names in the folder left by an interrupted save.
std::vector<std::string> Temporaries(const filetest::TempFolder& folder) {
  std::vector<std::string> found;
  for (const std::string& name : folder.Entries())
    if (name.starts_with(".~q")) found.push_back(name);
  return found;
}

// The box names the file and the cause, on the line after "Unable to save Files".
void ExpectSaveErrorShownOnce(const ScriptedDialogs& dialogs, const Competition& competition,
                              const std::string& path, std::string_view cause) {
  // The expected error is the path, ": ", then the cause; for example "show.FCR: disk full".
  const std::string error = path + ": " + std::string(cause);
  EXPECT_EQ(dialogs.CountShown("Save Error", "Unable to save Files\n" + error), 1);
  EXPECT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(competition.StatusText(), "Unable to Save Files");
  EXPECT_EQ(competition.state.LastFileError, error);
}

TEST(DiskSave, ReplacesTheOldFileAndLeavesNothingElse) {
  filetest::TempFolder folder;
  const std::string path = folder.File("show.FCR");
  filetest::WriteBytes(path, "an older competition\n");
  Competition competition;
  filetest::FillEveryList(competition);
  ScriptedDialogs dialogs;

  // This overload takes no writer and writes to disk.
  ASSERT_EQ(SaveCompetitionFile(competition, path, dialogs), 1);
  EXPECT_EQ(ReadWholeFile(path), CompetitionFileText(competition));
  // Only the target remains afterwards, so no temporary is left behind.
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"show.FCR"});
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST(DiskSave, MissingFolderFails) {
  filetest::TempFolder folder;
  Competition competition;
  ScriptedDialogs dialogs;

  const std::string path = folder.File("missing/show.FCR");
  EXPECT_EQ(SaveCompetitionFile(competition, path, dialogs), 0);
  ExpectSaveErrorShownOnce(dialogs, competition, path, "No such file or directory");
  // Nothing is created in the folder, not even the missing subfolder.
  EXPECT_TRUE(folder.Entries().empty());
}

TEST(DiskSave, TargetThatCannotBeReplacedFailsWithoutLeftovers) {
  filetest::TempFolder folder;
  const std::string path = folder.File("show.FCR");
  // A directory at the target path means the save cannot replace it.
  std::filesystem::create_directory(path);
  Competition competition;
  ScriptedDialogs dialogs;

  EXPECT_EQ(SaveCompetitionFile(competition, path, dialogs), 0);
  ExpectSaveErrorShownOnce(dialogs, competition, path, "is not a regular file");
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_TRUE(Temporaries(folder).empty());
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"show.FCR"});
}

#ifndef _WIN32
// Lowers the file size limit for its lifetime, so that writes past it fail (EFBIG).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // SIGXFSZ is ignored so that writing past the limit makes the write fail instead of ending the
    // process.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    // The limit is counted as active only when both reading and lowering it succeed; only the soft
    // limit is changed.
    active_ = ::getrlimit(RLIMIT_FSIZE, &previous_) == 0;
    rlimit lowered = previous_;
    lowered.rlim_cur = bytes;
    active_ = active_ && ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
  }
  ~FileSizeLimit() {
    // The old limit is restored only if it was lowered; the old signal handler is restored in
    // every case.
    if (active_) ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool Active() const noexcept { return active_; }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = SIG_DFL;
  bool active_ = false;
};

TEST(DiskSave, WriteErrorAfterCreationKeepsTheOldFile) {
  filetest::TempFolder folder;
  const std::string path = folder.File("show.FCR");
  const std::string old = "an older competition\n";
  filetest::WriteBytes(path, old);
  Competition competition;
  filetest::FillEveryList(competition);
  // The text must be well past the 1024-byte limit, so the write fails part-way through a file
  // that has already been created.
  ASSERT_GT(CompetitionFileText(competition).size(), 4096u);
  ScriptedDialogs dialogs;

  int result = -1;
  {
    FileSizeLimit limit(1024);
    if (!limit.Active()) GTEST_SKIP() << "cannot lower the file size limit";
    result = SaveCompetitionFile(competition, path, dialogs);
  }
  EXPECT_EQ(result, 0);
  ExpectSaveErrorShownOnce(dialogs, competition, path, "File too large");
  // The old content survives, so the failed write never reached the target.
  EXPECT_EQ(ReadWholeFile(path), old);
  EXPECT_TRUE(Temporaries(folder).empty());
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"show.FCR"});
}
#endif

}  // namespace
}  // namespace quenchel
