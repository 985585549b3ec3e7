// `quenchel-cli teams` run in-process: the exact grid text, escaping, an empty list, a
// file that cannot be read.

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

using clitest::RunTool;

// Save writes a file holding only the given teams. ASSERT_EQ inside this void helper ends only the
// helper if the save fails, and the calling test goes on.
class TeamsCommandTest : public ::testing::Test {
 protected:
  void Save(const std::vector<std::string>& teams) {
    Competition competition;
    for (const std::string& team : teams) competition.TeamList.AddSorted(NewTeamRecord(team));
    ScriptedDialogs quiet;
    ASSERT_EQ(SaveCompetitionFile(competition, file, quiet), 1);
  }

  testsupport::TempFolder folder;
  std::string file = folder.File("teams.FCR");
};

TEST_F(TeamsCommandTest, PrintsTheHeadingThenNumberedTeamsWithEscapedNames) {
  Save({"Forge", "Anvil\tand\\Tongs", "Bellows"});
  const clitest::CliRun run = RunTool({"teams", file});
  EXPECT_EQ(run.status, 0);
  // The teams are listed in sorted name order and numbered by that order. The tab is printed as
  // backslash t and the backslash is doubled, so a name cannot add or split columns.
  EXPECT_EQ(run.out, "Number\tName\n1\tAnvil\\tand\\\\Tongs\n2\tBellows\n3\tForge\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(TeamsCommandTest, NoTeamsPrintsTheHeadingOnly) {
  Save({});
  EXPECT_EQ(RunTool({"teams", file}).out, "Number\tName\n");
}

// A missing file is a runtime failure with status 1 and a message only on standard error. Leaving
// out the file argument is a usage error with status 2.
TEST_F(TeamsCommandTest, AnUnreadableFileFailsOnStandardErrorAndAWrongCommandLineIsAUsageError) {
  const clitest::CliRun missing = RunTool({"teams", folder.File("none.FCR")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err, "");
  const clitest::CliRun usage = RunTool({"teams"});
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.out, "");
}

}  // namespace
}  // namespace quenchel
