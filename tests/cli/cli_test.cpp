// quenchel-cli run in-process: exact listing output, conversion, reading errors and the
// command line itself.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_app.h"
#include "cli_run.h"
#include "file/backup_generations.h"
#include "file/competition_file.h"
#include "file/file_format.h"
#include "platform/scripted_dialogs.h"
#include "store/competition.h"

namespace quenchel {
namespace {

using clitest::CliRun;
using clitest::ReadFile;
using clitest::RunTool;

namespace fs = std::filesystem;

// Binary mode, so the text reaches the file with no newline translation.
void WriteFile(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

// With no newline, find gives npos and substr keeps the whole text.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// A record line of the listing: the given cells, then empty cells up to 26.
std::string RecordLine(const std::vector<std::string>& cells) {
  // Builds DSNode::kCellCount cells joined by tabs, kCellCount minus one tabs in all; cells past
  // the given ones stay empty.
  std::string line;
  for (int i = 0; i < DSNode::kCellCount; ++i) {
    if (i > 0) line += '\t';
    if (i < static_cast<int>(cells.size())) line += cells[static_cast<std::size_t>(i)];
  }
  return line + '\n';
}

// A file in the old structure: 10 header lines, 12 sections whose records have 25 cell
// lines (team records 3, report records two extra lines), one competitor.
std::string OldStructureText() {
  // The ten header lines, the first of them the format version "1".
  std::string text = "1\n0\n0\n500\n%6.1f\nArial\n8\n7\n3\n1\n";
  // Only the first kVersion1Sections sections, each with its section line and the three title
  // lines T1 to T3 that the listing shows after the section name.
  for (int i = 0; i < kVersion1Sections; ++i) {
    const SectionFormat& section = Sections()[static_cast<std::size_t>(i)];
    text += section.sectionLine + "\nT1\nT2\nT3\n";
    // Only the competitor section gets a record: its record line, cells 0 to 2, then empty lines
    // for the rest of the old cell lines.
    if (section.list == ListId::Competitor) {
      text += std::string(section.recordLine) + "\n501\nSean\nMurphy\n";
      // Starts at 3 because cells 0 to 2 were just written.
      for (int cell = 3; cell < kOldCellLines; ++cell) text += "\n";
    }
    text += std::string(section.endLine) + "\n";
  }
  return text;
}

class CliTest : public ::testing::Test {
 protected:
  // The folder is named by process id and test name so that tests and parallel runs do not share
  // it; removing it first clears what an earlier run left.
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("quenchel-cli-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string PathOf(std::string_view name) const { return (folder_ / name).string(); }

  // One class, one competitor and a team caption, with TABs and backslashes in texts.
  std::string SaveSmallCompetition(std::string_view name, std::string_view version = "2") {
    Competition competition;
    competition.ClearAllData();
    // A version of "1" saves the competition as a version one file, which the conversion tests
    // use.
    competition.state.FileFormatVersion = std::string(version);
    competition.state.CompetitionTitle = "Spring\tShow \\ 2026";
    competition.state.ActiveClass = 1;
    competition.settings.LowestCompetitorNumber = 100;
    competition.ClassList.AddSorted(MakeRecord({"1", "Open\\Class"}));
    competition.CompetitorList.AddSorted(MakeRecord({"500", "Ann", "O\tBrien"}));
    // Title slot 2 shows as the second title of the [TeamList] line, after "Teams".
    competition.TeamList.SetTitleText(2, "North\tEast");
    ScriptedDialogs dialogs;
    const std::string path = PathOf(name);
    // 1 is the save's success result.
    EXPECT_EQ(SaveCompetitionFile(competition, path, dialogs), 1);
    return path;
  }

  fs::path folder_;
};

TEST_F(CliTest, ListsPrintsSettingsAndEveryListWithEscapedTexts) {
  const std::string file = SaveSmallCompetition("small.FCR");
  const CliRun run = RunTool({"lists", file});

  // Settings come first, one name and value per line, then each list's header line with its
  // titles, even when the list is empty, followed by its records.
  const std::string expected =
      "FileFormatVersion\t2\n"
      "ActiveClass\t1\n"
      "ActiveReport\t0\n"
      "LowestCompetitorNumber\t100\n"
      "ScoreFormat\t%6.1f\n"
      "PrintFontName\tArial\n"
      "PrintFontSize\t8\n"
      "LabelRows\t7\n"
      "LabelCols\t3\n"
      "LabelStart\t1\n"
      "CompetitionTitle\tSpring\\tShow \\\\ 2026\n"
      "WebFontName\tArial\n"
      "WebFontSize\t20\n"
      "WebFontColour\tBlue\n"
      "WebBackColour\tYellow Light\n"
      "[CompetitorList]\tCompetitors\t\t\n" +
      RecordLine({"500", "Ann", "O\\tBrien"}) +
      "[ClassList]\tClasss\t\t\n" +
      RecordLine({"1", "Open\\\\Class"}) +
      "[FieldList]\tField Titles\t\t\n"
      "[ScoreList]\tScores\t\tAll Classes\n"
      "[ReportList]\tReports\t\t\n"
      "[RepFieldList]\tReport Field Names\t\t\n"
      "[TeamList]\tTeams\tNorth\\tEast\t\n"
      "[RoundList]\tRounds\t\t\n"
      "[HorseList]\tHorses\t\t\n"
      "[ForgeList]\tForges\t\t\n"
      "[ScheduleList]\tSchedule List\t\t\n"
      "[LabelList]\tLabels\t\t\n"
      "[BatchList]\tTitle1\tTitle2\tTitle3\n"
      "[UnusedList]\tTitle1\tTitle2\tTitle3\n";
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(run.err, "");
}

TEST_F(CliTest, ListsOfAnUnreadableFileFailsWithTheOpenCommandsMessages) {
  const std::string missing = PathOf("missing.FCR");
  const std::string damaged = PathOf("damaged.FCR");
  const std::string whole = ReadFile(SaveSmallCompetition("whole.FCR"));
  WriteFile(damaged, whole.substr(0, whole.size() / 2));
  const std::string loadError = "File Load Error: Unable to Load file! \n";
  const std::string cannotRead = missing + ": the file cannot be read (No such file or directory)\n";
  // The cause names the last line the damaged file has.
  const std::string cut = whole.substr(0, whole.size() / 2);
  // Counts the newlines and adds one when the cut ends partway through a line: "a\nb" gives 2, and
  // so does "a\nb\n".
  const auto lines = std::count(cut.begin(), cut.end(), '\n') + (cut.back() == '\n' ? 0 : 1);
  // The test relies on half of the small file falling before the RepField section's end.
  const std::string endsEarly =
      damaged + ", line " + std::to_string(lines) + ": the file ends before the section end \"End RepField\"\n";

  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // A missing file gives the find message, the load message and the cause; with --old only the
  // last two appear.
  const Case cases[] = {
      {{"lists", missing},
       "QUENCHEL File Loading Error: Unable to find file : " + missing + "\n" + loadError + cannotRead},
      {{"lists", damaged}, loadError + endsEarly},
      // The old-structure reader shows nothing of its own.
      {{"lists", "--old", missing}, loadError + cannotRead},
      {{"convert", missing, PathOf("out.FCR")},
       "QUENCHEL File Loading Error: Unable to find file : " + missing + "\n" + loadError + cannotRead},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1]);
    const CliRun run = RunTool(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
  // The failed convert wrote nothing.
  EXPECT_FALSE(fs::exists(PathOf("out.FCR")));
}

TEST_F(CliTest, ConvertWritesTheSameCompetition) {
  const std::string in = SaveSmallCompetition("in.FCR");
  const std::string out = PathOf("out.FCR");

  const CliRun convert = RunTool({"convert", in, out});
  EXPECT_EQ(convert.status, 0);
  EXPECT_EQ(convert.out, "");
  EXPECT_EQ(convert.err, "");
  // A version 2 file converts byte for byte.
  EXPECT_EQ(ReadFile(out), ReadFile(in));
  EXPECT_EQ(RunTool({"lists", out}).out, RunTool({"lists", in}).out);
}

TEST_F(CliTest, ConvertOfAVersionOneFileUpgradesOnlyWhenAsked) {
  const std::string in = SaveSmallCompetition("v1.FCR", "1");
  ASSERT_EQ(FirstLine(ReadFile(in)), "1");
  // Both notes are printed whether or not the file is upgraded; only --upgrade answers the
  // question yes.
  const std::string notes =
      "Please Note: The file you are opening is an earler file version.\n"
      "File is an earlier version: Do you want to save with the new file structure, which saves Batch Print?\n";

  const CliRun kept = RunTool({"convert", in, PathOf("kept.FCR")});
  EXPECT_EQ(kept.status, 0);
  EXPECT_EQ(kept.err, notes);
  // Without --upgrade the output keeps the version one bytes.
  EXPECT_EQ(ReadFile(PathOf("kept.FCR")), ReadFile(in));

  const CliRun upgraded = RunTool({"convert", "--upgrade", in, PathOf("new.FCR")});
  EXPECT_EQ(upgraded.status, 0);
  EXPECT_EQ(upgraded.err, notes);
  const std::string text = ReadFile(PathOf("new.FCR"));
  EXPECT_EQ(FirstLine(text), "2");
  // The Unused section end is checked as a mark of the new structure.
  EXPECT_NE(text.find("End Unused"), std::string::npos);

  const CliRun listed = RunTool({"lists", PathOf("new.FCR")});
  EXPECT_EQ(FirstLine(listed.out), "FileFormatVersion\t2");
  EXPECT_NE(listed.out.find(RecordLine({"500", "Ann", "O\\tBrien"})), std::string::npos);
}

TEST_F(CliTest, UpgradingAVersionOneFileInPlaceKeepsACopyOfItFirst) {
  const std::string in = SaveSmallCompetition("v1.FCR", "1");
  const std::string before = ReadFile(in);

  // Input and output are the same file.
  EXPECT_EQ(RunTool({"convert", "--upgrade", in, in}).status, 0);

  EXPECT_EQ(FirstLine(ReadFile(in)), "2");
  // Exactly one backup generation, and it holds the bytes from before the upgrade.
  const std::vector<fs::path> kept = Generations(in);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadFile(kept.front().string()), before);
}

TEST_F(CliTest, OldStructureIsReadWithTheOldOptionBeforeOrAfterTheFile) {
  const std::string old = PathOf("old.FCR");
  WriteFile(old, OldStructureText());
  // Cells 3 to 24 are empty lines in the file; cell 25, which old records lack, reads ".".
  const std::string record = "501\tSean\tMurphy" + std::string(22, '\t') + "\t.\n";

  // --old given after the file name.
  const CliRun listed = RunTool({"lists", old, "--old"});
  ASSERT_EQ(listed.status, 0) << listed.err;
  EXPECT_NE(listed.out.find("[CompetitorList]\tT1\tT2\tT3\n" + record), std::string::npos);

  const std::string out = PathOf("converted.FCR");
  ASSERT_EQ(RunTool({"convert", "--old", old, out}).status, 0);
  // The old reader keeps the version the competition had, the start-up "2".
  EXPECT_EQ(FirstLine(ReadFile(out)), "2");
  EXPECT_NE(RunTool({"lists", out}).out.find(record), std::string::npos);
}

TEST_F(CliTest, ConvertToAnUnwritablePlaceFailsAndLeavesNoFile) {
  const std::string in = SaveSmallCompetition("in.FCR");
  const std::string out = PathOf("no-such-folder/out.FCR");

  const CliRun run = RunTool({"convert", in, out});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  // The file and the cause, once.
  EXPECT_EQ(run.err, "Save Error: Unable to save Files\n" + out + ": No such file or directory\n");
  // A failed save does not create the missing folder.
  EXPECT_FALSE(fs::exists(PathOf("no-such-folder")));
}

TEST_F(CliTest, DoubleDashEndsTheOptions) {
  SaveSmallCompetition("-dash.FCR");
  const fs::path previous = fs::current_path();
  // The current path is process-wide, so it is put back right after the two runs and before any
  // check.
  fs::current_path(folder_);  // a relative name is the only way to start with "-"
  const CliRun afterDashes = RunTool({"lists", "--", "-dash.FCR"});
  const CliRun asOption = RunTool({"lists", "-dash.FCR"});
  fs::current_path(previous);
  EXPECT_EQ(afterDashes.status, 0) << afterDashes.err;
  // Without "--" the name is read as an unknown option, a usage error.
  EXPECT_EQ(asOption.status, 2);
}

// The sample is written by the program's writer; reading it must neither complain nor
// change a byte (the reader fills empty report cells, so the sample must carry them).
TEST_F(CliTest, SampleCompetitionReadsBackUnchanged) {
  // The same path as clitest::SamplePath().
  const std::string sample = std::string(QUENCHEL_EXAMPLES_DIR) + "/spring-show.FCR";
  const CliRun listed = RunTool({"lists", sample});
  ASSERT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.err, "");
  EXPECT_NE(listed.out.find("CompetitionTitle\tSpring Show 2026\n"), std::string::npos);

  const std::string copy = PathOf("copy.FCR");
  ASSERT_EQ(RunTool({"convert", sample, copy}).status, 0);
  // Reading and rewriting the sample must give identical bytes.
  EXPECT_EQ(ReadFile(copy), ReadFile(sample));
}

TEST(CliUsageTest, UsageErrorsExitTwoWithUsageOnStderr) {
  // In order: no arguments, an unknown command, an unknown option, no file, one file too many,
  // another command's option, a convert with one file, three files, and a trailing unknown option.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"bogus"},
      {"--bogus"},
      {"lists"},
      {"lists", "a.FCR", "b.FCR"},
      {"lists", "--upgrade", "a.FCR"},
      {"lists", "-x", "a.FCR"},
      {"convert", "a.FCR"},
      {"convert", "a.FCR", "b.FCR", "c.FCR"},
      {"convert", "a.FCR", "b.FCR", "--force"},
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const CliRun run = RunTool(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Usage: quenchel-cli"), std::string::npos);
  }
  // The first line names the command and the option it refused.
  EXPECT_EQ(FirstLine(RunTool({"lists", "--upgrade", "a.FCR"}).err), "quenchel-cli lists: unknown option '--upgrade'");
  EXPECT_EQ(FirstLine(RunTool({"bogus"}).err), "quenchel-cli: unknown command 'bogus'");
}

TEST(CliUsageTest, HelpPrintsUsageOnStdout) {
  const std::vector<std::vector<std::string>> cases = {
      {"--help"}, {"-h"}, {"lists", "--help"}, {"convert", "-h"}, {"convert", "in.FCR", "--help"},
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const CliRun run = RunTool(args);
    EXPECT_EQ(run.status, 0);
    // rfind with start 0 checks that the output begins with the usage text.
    EXPECT_EQ(run.out.rfind("Usage: quenchel-cli", 0), 0u);
    EXPECT_EQ(run.err, "");
  }
  // Help for a command prints that command's own usage line.
  EXPECT_EQ(FirstLine(RunTool({"convert", "--help"}).out), "Usage: quenchel-cli convert [--old] [--upgrade] IN OUT");
}

}  // namespace
}  // namespace quenchel
