// `quenchel-cli scores` and `enter-scores` run in-process: the exact grid text, sheets
// entered and skipped with their reasons, and the command-line errors.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../core/scoring/score_fixture.h"
#include "cli_run.h"
#include "file/competition_file.h"
#include "platform/scripted_dialogs.h"
#include "store/competition.h"
#include "support/temp_folder.h"

namespace quenchel {
namespace {

using clitest::RunTool;
using namespace scoringtest;

// Class 1 has three score fields and class 2 has one. Competitor 502's last name holds a TAB. 501
// has an empty score record, 503 has none, and 507 has a score but is not a competitor, which the
// grid shows as Not Found.
class ScoresCommandTest : public ::testing::Test {
 protected:
  ScoresCommandTest() {
    Competition competition;
    AddClass(competition, 1, "Shoeing", 3);
    AddClass(competition, 2, "Empty", 1);
    AddCompetitor(competition, 501, "Ann", "Smith");
    AddCompetitor(competition, 502, "Bob", "Tab\there");
    AddCompetitor(competition, 503, "Cy", "Adams");
    // The total passed is 8 + 4.5 = 12.5; the DNF field adds nothing to it.
    SetScore(competition, 1, 502, {"8", "dnf", "4.5"}, "12.5");
    CreateEmptyScore(competition, 1, 501);
    SetScore(competition, 1, 507, {"3"}, "3");
    ScriptedDialogs quiet;
    EXPECT_EQ(SaveCompetitionFile(competition, file, quiet), 1);
  }
  // Binary mode keeps the "\r\n" in a sheet exactly as given, so the reading of CRLF lines is
  // exercised.
  std::string WriteSheets(std::string_view text) {
    const std::string path = folder.File("sheets.tsv");
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  testsupport::TempFolder folder;
  std::string file = folder.File("scores.FCR");
  std::string out = folder.File("out.FCR");
};

// Rows are in competitor number order. The average is the grid total over the count: 15.5 / 4 =
// 3.875, shown as 3.9. The count matches the four filled field cells, DNF among them.
TEST_F(ScoresCommandTest, PrintsTheGridInNumberOrderThenTheSummary) {
  const clitest::CliRun run = RunTool({"scores", file, "--class", "1"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "\tClass\tNo.   \tLast\tFirst\tF1\tF2\tF3\tTotal     \n"
            "1\t1\t501\tSmith\tAnn\t\t\t\t\n"
            "2\t1\t502\tTab\\there\tBob\t   8.0\tDNF\t   4.5\t  12.5      \n"
            "3\t1\t507\tNot Found\tNot Found\t   3.0\t\t\t   3.0      \n"
            "Count: 4\n"
            "Average:    3.9\n"
            "Grid Total:   15.5\n");
  EXPECT_EQ(run.err, "");
}

// A class with no scores prints one empty row. Its average is the bare 0, not a formatted figure.
// Naming the input file as the output is a usage error.
TEST_F(ScoresCommandTest, AClassWithoutScoresAndCommandLineErrors) {
  EXPECT_EQ(RunTool({"scores", file, "--class", "2"}).out,
            "\tClass\tNo.   \tLast\tFirst\tF1\tTotal     \n\t\t\t\t\t\t\nCount: 0\nAverage: 0\nGrid Total:    0.0\n");
  const clitest::CliRun missing = RunTool({"scores", file, "--class", "9"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "no such class\n");
  EXPECT_EQ(RunTool({"scores", file}).status, 2);
  EXPECT_EQ(RunTool({"scores", file, "--class", "x"}).status, 2);
  EXPECT_EQ(RunTool({"enter-scores", file, "--class", "1", file}).status, 2);
}

// An empty field in a sheet keeps the stored value. 502's sheet gives field 1 = 8 (kept), field 2
// = 7 (replacing DNF) and field 3 = 4.5 (kept), a total of 19.5. "1.25x" is read as 1.25, shown as
// 1.2, and 501's total of 8 + 1.25 = 9.25 is shown as 9.2.
TEST_F(ScoresCommandTest, EntersEverySheetAsTypedAndWritesTheCompetition) {
  const std::string sheets = WriteSheets("501\t8\tdnf\t1.25x\n502\t\t7\r\n");
  const clitest::CliRun run = RunTool({"enter-scores", file, "--class", "1", sheets, out});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(RunTool({"scores", out, "--class", "1"}).out,
            "\tClass\tNo.   \tLast\tFirst\tF1\tF2\tF3\tTotal     \n"
            "1\t1\t501\tSmith\tAnn\t   8.0\tDNF\t   1.2\t   9.2      \n"
            "2\t1\t502\tTab\\there\tBob\t   8.0\t   7.0\t   4.5\t  19.5      \n"
            "3\t1\t507\tNot Found\tNot Found\t   3.0\t\t\t   3.0      \n"
            "Count: 7\n"
            "Average:    4.5\n"
            "Grid Total:   31.7\n");
}

TEST_F(ScoresCommandTest, SkippedSheetsAreReportedByLineAndTheOthersGoOn) {
  const std::string sheets = WriteSheets("503\t5\n999\t5\n501\t2\t1-2\t3\n502\t\t6\n");
  const clitest::CliRun run = RunTool({"enter-scores", file, "--class", "1", sheets, out});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "line 1: This Competitor NOT 'Entered' in this Class?\n"
            "line 2: This competitor number is not in use!\n"
            "line 3: field 2: '1-2' is not a score\n");
  EXPECT_EQ(run.err, "");
  Competition written;
  ScriptedDialogs quiet;
  ASSERT_EQ(LoadCompetitionFile(written, out, quiet), 1);
  EXPECT_EQ(written.ScoreList.FindKey2("501", "1")->Cell(2), "") << "a skipped sheet saves nothing";
  EXPECT_EQ(written.ScoreList.FindKey2("503", "1"), nullptr);
  EXPECT_EQ(written.ScoreList.FindKey2("502", "1")->Cell(3), "   6.0");
  EXPECT_EQ(written.ScoreList.FindKey2("502", "1")->Cell(18), "  18.5");
}

}  // namespace
}  // namespace quenchel
