// `quenchel-cli competitors` run in-process: the grid as the window fills it, the Export
// List file, the CSV file and the command line.

#include <gtest/gtest.h>

#include <string>

#include "cli_run.h"
#include "file/competition_file.h"
#include "platform/scripted_dialogs.h"
#include "setup/competitor_csv.h"
#include "store/competition.h"
#include "support/temp_folder.h"

namespace quenchel {
namespace {

using clitest::ReadFile;
using clitest::RunTool;

// Fixture that saves one class, two competitors and one score to a temporary competition file,
// which each test then reads through the command-line tool.
class CompetitorsCommandTest : public ::testing::Test {
 protected:
  CompetitorsCommandTest() {
    Competition competition;
    DSNode open = MakeRecord({"1", "Open Shoeing"});
    // Cell 10 of the class record holds "Open", and that word becomes the class column heading
    // when --show asks for classes,short.
    open.SetCell(10, "Open");
    competition.ClassList.AddSorted(open);
    // Ann's team holds a real tab. The grid prints it as backslash-t so the tab-separated columns
    // stay aligned, while the CSV keeps the raw tab.
    competition.CompetitorList.AddSorted(MakeRecord({"501", "Ann", "Smith", "Red\tTeam", "", "1 Lane"}));
    competition.CompetitorList.AddSorted(MakeRecord({"502", "Bob", "Jones", "", "Ann Smith"}));
    // This score record for 502 in class 1 is the only entry. It is what puts "Y" under Open for
    // Bob and nothing for Ann.
    competition.ScoreList.AddSorted(MakeRecord({"502", "1"}));
    ScriptedDialogs quiet;
    EXPECT_EQ(SaveCompetitionFile(competition, file, quiet), 1);
  }

  testsupport::TempFolder folder;
  std::string file = folder.File("show.FCR");
};

TEST_F(CompetitorsCommandTest, PrintsTheGridWithTheTickedColumnsAndFilter) {
  const auto run = RunTool({"competitors", file});
  EXPECT_EQ(run.status, 0);
  // With no --show, only No., First and Last are printed. With no --filter, every competitor is
  // listed.
  EXPECT_EQ(run.out, "No.\tFirst\tLast\n501\tAnn\tSmith\n502\tBob\tJones\n");
  EXPECT_EQ(run.err, "");

  // Bob stays under the filter "Ann" because his Striker cell holds "Ann Smith".
  const auto shown = RunTool({"competitors", file, "--show", "team,classes,short", "--filter", "Ann"});
  EXPECT_EQ(shown.status, 0);
  EXPECT_EQ(shown.out,
            "No.\tFirst\tLast\tTeam\tStriker\tOpen\n"
            "501\tAnn\tSmith\tRed\\tTeam\t\t\n"
            "502\tBob\tJones\t\tAnn Smith\tY\n");

  // The lowercase "ann" matches no row here, so only the heading line is printed. That line names
  // the four address columns and the two phone columns.
  const auto address = RunTool({"competitors", file, "--show", "address", "--filter", "ann"});
  EXPECT_EQ(address.out, "No.\tFirst\tLast\tAdd1\tAdd2\tAdd3\tAdd4\tTel1\tTel2\n");
}

TEST_F(CompetitorsCommandTest, ExportWritesTheExportListLinesAndASummary) {
  const std::string out = folder.File("Compnames.txt");
  const auto run = RunTool({"competitors", file, "--filter", "Bob", "--export", out});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  // Each cell of each kept row goes on its own line, followed by " ,". Only Bob passes the filter
  // "Bob".
  EXPECT_EQ(ReadFile(out), "502 ,\nBob ,\nJones ,\n");
  EXPECT_NE(run.err.find(out), std::string::npos);

  // An output in a folder that does not exist fails with status 1, which is kept apart from the
  // status 2 used for command-line mistakes.
  const auto failed = RunTool({"competitors", file, "--export", folder.File("missing/x.txt")});
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.err.find("missing/x.txt"), std::string::npos);
}

TEST_F(CompetitorsCommandTest, CsvWritesEveryCompetitor) {
  const std::string out = folder.File("list.csv");
  const auto run = RunTool({"competitors", file, "--csv", out});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  // The CSV ignores --show and --filter and writes every competitor with CRLF line ends. Ann's tab
  // stays raw, and Bob's row ends with 1 for his entry in class 1.
  EXPECT_EQ(ReadFile(out), std::string(kCompetitorCsvHeading) +
                               "\r\n501,Ann,Smith,Red\tTeam,,1 Lane,,,,,,,\r\n502,Bob,Jones,,Ann Smith,,,,,,,,1\r\n");
}

// Each case is a misuse and ends with status 2: an unknown --show column, --sort with no value, no
// file at all, and a CSV output that is the input file itself.
TEST_F(CompetitorsCommandTest, BadCommandLinesAreUsageErrors) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"competitors", file, "--show", "team,phone"},
        std::vector<std::string>{"competitors", file, "--sort"},
        std::vector<std::string>{"competitors"},
        std::vector<std::string>{"competitors", file, "--csv", file}}) {
    const auto run = RunTool(args);
    // The last argument labels the failing case.
    EXPECT_EQ(run.status, 2) << args.back();
    EXPECT_EQ(run.out, "") << args.back();
    EXPECT_FALSE(run.err.empty()) << args.back();
  }
  // The error quotes the unknown column name.
  EXPECT_NE(RunTool({"competitors", file, "--show", "team,phone"}).err.find("'phone'"), std::string::npos);
}

}  // namespace
}  // namespace quenchel
