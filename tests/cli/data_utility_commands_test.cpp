// `quenchel-cli clear-data` and `swap-fields` run in-process: the step lines, the file
// written, the box rules on the command line, and the errors.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

// Class 1 with three fields; Ann (501) and Bob (502) scored, Cy (503) and Dee (504) not
// entered anywhere.
class DataUtilityCommandsTest : public ::testing::Test {
 protected:
  // Only 501 and 502 have scores and schedule entries, which leaves 503 and 504 as the competitors
  // entered nowhere.
  DataUtilityCommandsTest() {
    Competition competition;
    AddClass(competition, 1, "Shoeing", 3);
    AddCompetitor(competition, 501, "Ann", "Smith");
    AddCompetitor(competition, 502, "Bob", "Jones");
    AddCompetitor(competition, 503, "Cy", "Doe");
    AddCompetitor(competition, 504, "Dee", "Ray");
    // Three field values followed by the total.
    SetScore(competition, 1, 501, {"1", "2", "3"}, "6");
    SetScore(competition, 1, 502, {"4", "5", "6"}, "15");
    // Schedule entries in class 1 for the two scored competitors.
    competition.ScheduleList.AddSorted(MakeRecord({"501", "1", "", "", "", "N"}));
    competition.ScheduleList.AddSorted(MakeRecord({"502", "1", "", "", "", "N"}));
    ScriptedDialogs quiet;
    EXPECT_EQ(SaveCompetitionFile(competition, file, quiet), 1);
  }
  // The competition written to OUT.
  void ReadOut(Competition& competition) {
    ScriptedDialogs quiet;
    ASSERT_EQ(LoadCompetitionFile(competition, out, quiet), 1);
  }
  // Competitor numbers (cell 0) in list order.
  static std::vector<std::string> Numbers(const Competition& competition) {
    std::vector<std::string> numbers;
    for (const DSNode& competitor : competition.CompetitorList) numbers.push_back(competitor.CellString(0));
    return numbers;
  }

  testsupport::TempFolder folder;
  std::string file = folder.File("show.FCR");
  std::string out = folder.File("next.FCR");
};

TEST_F(DataUtilityCommandsTest, ClearDataAllPrintsEachStepAndKeepsTheClasses) {
  const clitest::CliRun run = RunTool({"clear-data", file, out, "--all"});
  EXPECT_EQ(run.status, 0);
  // All four competitors are deleted, then scores and schedule entries are removed. Class 1 and
  // its one field-titles record are kept.
  EXPECT_EQ(run.out, "4 Deleted\nAll Scores and Schedule entries removed\n");
  Competition cleared;
  ReadOut(cleared);
  EXPECT_TRUE(cleared.CompetitorList.Empty());
  EXPECT_TRUE(cleared.ScoreList.Empty());
  EXPECT_TRUE(cleared.ScheduleList.Empty());
  EXPECT_EQ(cleared.ClassList.Count(), 1);
  EXPECT_EQ(cleared.FieldList.Count(), 1);
}

TEST_F(DataUtilityCommandsTest, ClearDataRenumbersWithTheSeedRepeatably) {
  // --non-active deletes 503 and 504, and --scores clears the scores, which allows renumbering.
  // --seed fixes the order in which numbers are handed out.
  const clitest::CliRun run = RunTool({"clear-data", file, out, "--non-active", "--scores", "--renumber", "--seed", "5"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "2 Deleted\nAll Scores and Schedule entries removed\nRenumbering compleated\n");
  Competition first;
  ReadOut(first);
  std::vector<std::string> numbers = Numbers(first);
  std::sort(numbers.begin(), numbers.end());
  // The two competitors left get 500 and 501. They are sorted first because which one gets which
  // number follows the seed.
  EXPECT_EQ(numbers, (std::vector<std::string>{"500", "501"}));
  EXPECT_EQ(first.CompetitorList.First()->Cell(1), "Ann");

  const std::string again = folder.File("again.FCR");
  EXPECT_EQ(RunTool({"clear-data", file, again, "--non-active", "--scores", "--renumber", "--seed", "5"}).status, 0);
  // Running again with the same seed must give a byte-identical file.
  EXPECT_EQ(clitest::ReadFile(again), clitest::ReadFile(out));
}

TEST_F(DataUtilityCommandsTest, ClearDataDoesNotRenumberWhileScoresStay) {
  // Scores remain, so the renumbering is refused with a note on stderr. The run still ends with
  // status 0 and writes the file with the numbers unchanged.
  const clitest::CliRun run = RunTool({"clear-data", file, out, "--renumber", "--seed", "1"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(clitest::Contains(run.err, "(Renumbering only possible when there are no scores)"));
  Competition kept;
  ReadOut(kept);
  EXPECT_EQ(Numbers(kept), (std::vector<std::string>{"501", "502", "503", "504"}));
  EXPECT_EQ(kept.ScoreList.Count(), 2);
}

// In --order 3,1,2, each position names the old field that moves there. Titles F1,F2,F3 become
// F3,F1,F2, and Bob's 4,5,6 become 6,4,5, while his total in cell 18 stays 15.
TEST_F(DataUtilityCommandsTest, SwapFieldsReordersTitlesAndScores) {
  const clitest::CliRun run = RunTool({"swap-fields", file, "--class", "1", "--order", "3,1,2", out});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  Competition swapped;
  ReadOut(swapped);
  const DSNode& titles = *swapped.FieldList.FindKey("1");
  EXPECT_EQ(std::vector<std::string>({titles.CellString(2), titles.CellString(3), titles.CellString(4)}),
            (std::vector<std::string>{"F3", "F1", "F2"}));
  const DSNode& bob = *swapped.ScoreList.FindKey2("502", "1");
  EXPECT_EQ(std::vector<std::string>({bob.CellString(2), bob.CellString(3), bob.CellString(4), bob.CellString(18)}),
            (std::vector<std::string>{"6", "4", "5", "15"}));
}

// One refused command line. name becomes the suffix of the test's name, and message must appear
// somewhere in stderr.
struct ErrorCase {
  const char* name;
  std::vector<std::string> args;  // "IN" and "OUT" stand for the files
  int status;
  const char* message;
};

// Inherits the fixture so that every case has the saved input file and an unwritten OUT path.
class DataUtilityErrorsTest : public DataUtilityCommandsTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(DataUtilityErrorsTest, RefusesAndWritesNothing) {
  std::vector<std::string> args;
  // MISSING maps to none.FCR, a file that is never created.
  for (const std::string& arg : GetParam().args)
    args.push_back(arg == "IN" ? file : arg == "OUT" ? out : arg == "MISSING" ? folder.File("none.FCR") : arg);
  const clitest::CliRun run = RunTool(args);
  EXPECT_EQ(run.status, GetParam().status);
  EXPECT_TRUE(clitest::Contains(run.err, GetParam().message)) << run.err;
  EXPECT_EQ(run.out, "");
  // OUT must still read as empty, as it does when the command never writes it.
  EXPECT_EQ(clitest::ReadFile(out), "");
}

// Command-line mistakes give status 2, and a file that cannot be loaded or a class that does not
// exist gives status 1. OrderTooShort names two fields for a class that has three.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataUtilityErrorsTest,
    ::testing::Values(
        ErrorCase{"SeedNotANumber", {"clear-data", "IN", "OUT", "--renumber", "--seed", "x1"}, 2, "'--seed'"},
        ErrorCase{"OutputIsTheInput", {"clear-data", "IN", "IN", "--all"}, 2, "is the competition file being read"},
        ErrorCase{"UnreadableFile", {"clear-data", "MISSING", "OUT", "--all"}, 1, "File Load Error"},
        ErrorCase{"OrderRepeatsAField", {"swap-fields", "IN", "--class", "1", "--order", "1,1,2", "OUT"}, 2,
                  "must name each of the fields 1 to 3 once"},
        ErrorCase{"OrderTooShort", {"swap-fields", "IN", "--class", "1", "--order", "2,1", "OUT"}, 2,
                  "must name each of the fields 1 to 3 once"},
        ErrorCase{"OrderNotNumbers", {"swap-fields", "IN", "--class", "1", "--order", "a,b,c", "OUT"}, 2,
                  "'--order'"},
        ErrorCase{"NoOrder", {"swap-fields", "IN", "--class", "1", "OUT"}, 2, "option '--order' is required"},
        ErrorCase{"NoSuchClass", {"swap-fields", "IN", "--class", "9", "--order", "1", "OUT"}, 1, "no such class"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quenchel
