// `quenchel-cli import-competitors` run in-process: the listing on standard output, the
// summary and refusals on standard error, OUT written only after a clean import, and the
// exit statuses.

#include <gtest/gtest.h>

#include <string>

#include "cli_run.h"
#include "file/competition_file.h"
#include "platform/scripted_dialogs.h"
#include "setup/team_records.h"
#include "store/competition.h"
#include "support/temp_folder.h"

namespace quenchel {
namespace {

using clitest::ReadFile;
using clitest::RunTool;
using clitest::WriteText;

// Fixture with class 1 (short name OP) and class 2 (short name NO), the team Anvil, and Ann as
// 501.
class ImportCommandTest : public ::testing::Test {
 protected:
  ImportCommandTest() {
    Competition competition;
    competition.ClassList.AddSorted(MakeRecord({"1", "Open", "2", "2", "2", "2", "Y", "00:50", "00:15", "", "OP"}));
    competition.ClassList.AddSorted(MakeRecord({"2", "Novice", "2", "2", "2", "2", "Y", "00:50", "00:15", "", "NO"}));
    competition.TeamList.AddSorted(NewTeamRecord("Anvil"));
    competition.CompetitorList.AddSorted(MakeRecord({"501", "Ann", "Smith", "Anvil"}));
    ScriptedDialogs quiet;
    EXPECT_EQ(SaveCompetitionFile(competition, file, quiet), 1);
  }

  testsupport::TempFolder folder;
  std::string file = folder.File("show.FCR");
  std::string csv = folder.File("entries.csv");
  std::string out = folder.File("out.FCR");
};

TEST_F(ImportCommandTest, ListsTheImportedCompetitorsAndWritesOut) {
  // A semicolon-separated CSV with a heading row. Bob's blank number becomes the next free one,
  // 502. His "1,NO" mixes a class number with a class short name and is listed as "1 2".
  WriteText(csv,
            "No;First name;Last name;Team;Striker;Classes\n"
            ";Bob;Jones;Forge;Ann Smith;\"1,NO\"\n"
            "510;Cy;Hart\\Jr;Anvil;;2\n");
  const clitest::CliRun run = RunTool({"import-competitors", file, csv, out});
  EXPECT_EQ(run.status, 0) << run.err;
  // The backslash in Hart\Jr is doubled in the listing.
  EXPECT_EQ(run.out, "502\tBob\tJones\tForge\tAnn Smith\t1 2\n510\tCy\tHart\\\\Jr\tAnvil\t\t2\n");
  // Forge counts as a new team. Anvil already existed and is not counted.
  EXPECT_EQ(run.err, "2 competitors imported, 1 new teams\n");

  Competition written;
  ScriptedDialogs quiet;
  ASSERT_EQ(LoadCompetitionFile(written, out, quiet), 1);
  EXPECT_EQ(written.CompetitorList.Count(), 3);
  EXPECT_NE(FindTeam(written, "Forge"), nullptr);
  // Bob's entry in class 2 through "NO" creates a score record, and Cy's entry in class 2 creates
  // a schedule record.
  EXPECT_NE(written.ScoreList.FindKey2("502", "2"), nullptr);
  EXPECT_NE(written.ScheduleList.FindKey2("510", "2"), nullptr);
}

TEST_F(ImportCommandTest, ADryRunListsButWritesNothingAndOutMayBeTheFileItself) {
  // A comma-separated file that has only first and last names.
  WriteText(csv, "First,Last\nBob,Jones\n");
  const clitest::CliRun dry = RunTool({"import-competitors", file, csv, out, "--dry-run"});
  EXPECT_EQ(dry.status, 0);
  EXPECT_EQ(dry.out, "502\tBob\tJones\t\t\t\n");
  // A dry run prints the listing but never creates OUT.
  EXPECT_FALSE(std::filesystem::exists(out));

  const clitest::CliRun inPlace = RunTool({"import-competitors", file, csv, file});
  EXPECT_EQ(inPlace.status, 0);
  // Importing the same names a second time is refused with status 1.
  EXPECT_EQ(RunTool({"import-competitors", file, csv, file}).status, 1) << "the same names again are refused";
}

TEST_F(ImportCommandTest, ARefusalPrintsEveryProblemAndWritesNothing) {
  // Two problems at once: 501 already belongs to Ann, and class 7 does not exist.
  WriteText(csv, "Number,First,Last,Classes\n501,Bob,Jones,1\n502,Cy,Hart,7\n");
  const std::string before = ReadFile(file);
  const clitest::CliRun run = RunTool({"import-competitors", file, csv, file});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  // Every problem is reported with its row and column before the summary. The heading counts as
  // row 1.
  EXPECT_EQ(run.err,
            "row 2, Number: 501 is already used by Ann Smith\n"
            "row 3, Classes: '7' is no class of the competition\n"
            "No competitors imported\n");
  // The refused import leaves the competition file byte for byte as it was.
  EXPECT_EQ(ReadFile(file), before);
}

TEST_F(ImportCommandTest, UnreadableFilesFailAndAWrongCommandLineIsAUsageError) {
  const clitest::CliRun noCsv = RunTool({"import-competitors", file, folder.File("none.csv"), out});
  EXPECT_EQ(noCsv.status, 1);
  // The message is prefixed with the tool and command name and ends with the system's reason.
  EXPECT_EQ(noCsv.err, "quenchel-cli import-competitors: cannot read " + folder.File("none.csv") + ": No such file or directory\n");
  WriteText(csv, "First,Last\nBob,Jones\n");
  // When OUT cannot be written the status is 1, and no listing reaches standard output.
  const clitest::CliRun badOut = RunTool({"import-competitors", file, csv, folder.File("no/such/dir/out.FCR")});
  EXPECT_EQ(badOut.status, 1);
  EXPECT_EQ(badOut.out, "");
  // Leaving out OUT is a usage error with status 2.
  const clitest::CliRun usage = RunTool({"import-competitors", file, csv});
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.out, "");
}

}  // namespace
}  // namespace quenchel
