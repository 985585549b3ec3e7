// `quenchel-cli search` run in-process: the exact table, the empty search, escaping and
// the command line.

#include <gtest/gtest.h>

#include <string>

#include "cli_run.h"
#include "file/competition_file.h"
#include "platform/scripted_dialogs.h"
#include "store/competition.h"
#include "support/temp_folder.h"

namespace quenchel {
namespace {

using clitest::RunTool;

// There are eleven headings, so a search that finds nothing prints one row of ten TABs.
constexpr std::string_view kHeadings = "CompNo\tCompetitor\tClass\tRound\tForge\tFoot\tStriker\tTeam\tDate\tStart\tFinish\n";

class SearchCommandTest : public ::testing::Test {
 protected:
  SearchCommandTest() {
    Competition competition;
    competition.ClassList.AddSorted(MakeRecord({"1", "Open"}));
    competition.CompetitorList.AddSorted(MakeRecord({"501", "Ann", "Smith", "Red\tTeam"}));
    competition.CompetitorList.AddSorted(MakeRecord({"502", "Bob", "Jones", ""}));
    // Append adds records unsorted, with 502 before 501. The expected output below shows 501
    // first.
    competition.ScheduleList.Append(MakeRecord({"502", "1", "2", "12", "", "Y", "09:00", "09:50", " 2 RH Horse B",
                                                "15/02/2007 09:00:00", "15/02/2007 09:50:00"}));
    competition.ScheduleList.Append(MakeRecord({"501", "1", "", "", "Bob Jones", "N"}));
    ScriptedDialogs quiet;
    EXPECT_EQ(SaveCompetitionFile(competition, file, quiet), 1);
  }

  testsupport::TempFolder folder;
  std::string file = folder.File("search.FCR");
};

TEST_F(SearchCommandTest, PrintsTheTableForTheTextUnsortedWithEscapedCells) {
  // In list order: the file keeps the records in order of competitor number.
  const std::string placed = "502\tBob Jones\tOpen\t2 Round\t12 Fire\t 2 RH Horse B\t\t\t15/02/2007\t09:00\t09:50\n";
  const std::string waiting = "501\tAnn Smith\tOpen\t\t\t\tBob Jones\tRed\\tTeam\t\t\t\n";
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  // No text and empty text both match everything. "Jones" matches Bob's name and Ann's striker. "2
  // Fire" matches only the placed row's "12 Fire". Matching is case-sensitive, so "jones" finds
  // nothing. "--" ends the options, so "-x" is search text rather than an unknown option.
  const std::vector<Case> cases{
      {{"search", file}, std::string(kHeadings) + waiting + placed},
      {{"search", file, ""}, std::string(kHeadings) + waiting + placed},
      {{"search", file, "Jones"}, std::string(kHeadings) + waiting + placed},  // a name, and a striker
      {{"search", file, "2 Fire"}, std::string(kHeadings) + placed},
      {{"search", file, "jones"}, std::string(kHeadings) + std::string(10, '\t') + "\n"},
      {{"search", "--", file, "-x"}, std::string(kHeadings) + std::string(10, '\t') + "\n"},
  };
  for (const Case& c : cases) {
    const clitest::CliRun run = RunTool(c.args);
    EXPECT_EQ(run.status, 0) << c.args.back();
    EXPECT_EQ(run.out, c.out) << c.args.back();
    EXPECT_EQ(run.err, "") << c.args.back();
  }
}

// A missing file is a runtime failure, status 1, with a message on standard error. A missing file
// argument, two search texts or an unknown option is a usage error, status 2, with nothing on
// standard output.
TEST_F(SearchCommandTest, RefusesAMissingFileAndExtraArguments) {
  const clitest::CliRun unreadable = RunTool({"search", folder.File("none.FCR")});
  EXPECT_EQ(unreadable.status, 1);
  EXPECT_EQ(unreadable.out, "");
  EXPECT_NE(unreadable.err, "");
  for (const std::vector<std::string>& args : {std::vector<std::string>{"search"},
                                               std::vector<std::string>{"search", file, "a", "b"},
                                               std::vector<std::string>{"search", file, "--old"}}) {
    const clitest::CliRun run = RunTool(args);
    EXPECT_EQ(run.status, 2) << args.size();
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace quenchel
