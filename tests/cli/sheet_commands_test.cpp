// quenchel-cli sheet and labels: the exact tables of a small competition and the
// refusals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "file/competition_file.h"
#include "platform/scripted_dialogs.h"
#include "sheets/label_layout.h"
#include "store/competition.h"
#include "support/temp_folder.h"

namespace quenchel {
namespace {

using clitest::CliRun;
using clitest::RunTool;

// Class 1 "Open": fields "Shoe" and "Fit", two rounds (round 1 from 08:00 to 09:00), one
// fire "North\tFire" with two competitors each; Ann and Bob in round 1, Cy in round 2.
class SheetCommandTest : public ::testing::Test {
 protected:
  // The fixture saves one small competition to a temporary file before each test, so every test
  // runs the tool against a real file on disk. ClearAllData runs first so that the lists hold only
  // the records added here.
  SheetCommandTest() {
    Competition competition;
    competition.ClearAllData();
    competition.state.CompetitionTitle = "Spring";
    competition.ClassList.AddSorted(MakeRecord({"1", "Open", "2", "2", "1", "1", "", "", "", "", "", "", "", "2"}));
    competition.FieldList.AddSorted(MakeRecord({"1", "2", "Shoe", "Fit"}));
    competition.RoundList.AddSorted(MakeRecord({"1", "1", "08:00", "09:00"}));
    competition.ForgeList.AddSorted(MakeRecord({"1", "1", "North\tFire"}));
    competition.HorseList.AddSorted(MakeRecord({"1", "1", "Horse A"}));
    competition.CompetitorList.AddSorted(MakeRecord({"501", "Ann", "Smith", "Reds"}));
    competition.CompetitorList.AddSorted(MakeRecord({"502", "Bob", "Hall", ""}));
    competition.CompetitorList.AddSorted(MakeRecord({"503", "Cy", "Moss", ""}));
    // Ann's schedule record carries " 1 LF Horse A". The sheet prints it unchanged in the Foot
    // column, and the labels print it as "Horse A LF".
    competition.ScheduleList.AddSorted(MakeRecord({"501", "1", "1", "1", "", "Y", "", "", " 1 LF Horse A", "", "", "", "2"}));
    competition.ScheduleList.AddSorted(MakeRecord({"502", "1", "1", "1", "", "Y", "", "", "", "", "", "", "1"}));
    competition.ScheduleList.AddSorted(MakeRecord({"503", "1", "2", "1", "", "Y", "", "", "", "", "", "", "2"}));
    // Ann's first score is stored with a comma as "7,5". A sheet run with --entered-scores prints
    // it exactly as stored, while the totals column reads it as 7.5.
    competition.ScoreList.AddSorted(MakeRecord({"501", "1", "7,5", "dnf"}));
    competition.ScoreList.AddSorted(MakeRecord({"502", "1", "6", "2"}));
    // The scripted dialogs let the save run without showing anything. SaveCompetitionFile returns
    // 1 when it succeeds.
    ScriptedDialogs dialogs;
    EXPECT_EQ(SaveCompetitionFile(competition, file, dialogs), 1);
  }

  // folder is declared before file, so it is constructed first. The initializer of file calls
  // folder.File, which needs folder to exist already.
  testsupport::TempFolder folder;
  const std::string file = folder.File("show.FCR");
};

// The tab inside the fire name is printed as the two characters backslash and t, so every row
// keeps its column count. The unnamed row is the second place of round 1, which no competitor
// holds. Round 2 has no round record, so its heading shows 00:00 for both times. All round
// headings come after all places.
TEST_F(SheetCommandTest, SheetPrintsEveryPlaceThenTheRoundHeadings) {
  const CliRun run = RunTool({"sheet", file, "--class", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "No.\tName\tFire\tFoot\t \tShoe\tFit\tTotal\tNotes\n"
            "502\tBob Hall\tNorth\\tFire\t\t1\t\t\t\t\n"
            "501\tAnn Smith\tNorth\\tFire\t 1 LF Horse A\t1\t\t\t\t\n"
            "\t\tNorth\\tFire\t\t2\t\t\t\t\n"
            "503\tCy Moss\tNorth\\tFire\t\t2\t\t\t\t\n"
            "Open\tSpring\tRound : 1\tStart : 08:00  End : 09:00\n"
            "Open\tSpring\tRound : 2\tStart : 00:00  End : 00:00\n");
}

// The expected text shows what each option does. --round 1 keeps only round 1 rows. --exclude 2
// drops the Fit column. --no-notes drops Notes. --entered-scores fills the scores. --teams adds
// Ann's team in parentheses. The Total column becomes the three-part "Total / Rd. / GT".
TEST_F(SheetCommandTest, SheetOptionsChooseRoundFieldsNotesScoresAndTeams) {
  const CliRun run =
      RunTool({"sheet", file, "--class", "1", "--round", "1", "--exclude", "2", "--no-notes", "--entered-scores",
               "--teams"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "No.\tName\tFire\tFoot\t \tShoe\tTotal / Rd. / GT\n"
            "502\tBob Hall\tNorth\\tFire\t\t1\t6\t   6.0 /    6.0 /    6.0\n"
            "501\tAnn Smith (Reds)\tNorth\\tFire\t 1 LF Horse A\t1\t7,5\t   7.5 /   13.5 /   13.5\n"
            "Open\tSpring\tRound : 1\tStart : 08:00  End : 09:00\n"
            "Open\tSpring\tRound : 2\tStart : 00:00  End : 00:00\n");
}

TEST_F(SheetCommandTest, SheetRefusals) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string firstLine;
  };
  const std::vector<Case> cases = {
      {{"--class", "x"}, 2, "quenchel-cli sheet: option '--class' needs a class number"},
      {{}, 2, "quenchel-cli sheet: missing option '--class'"},
      {{"--class", "1", "--exclude", "1,,2"}, 2,
       "quenchel-cli sheet: option '--exclude' needs field numbers separated by commas, not '1,,2'"},
      {{"--class", "1", "--round", "-1"}, 2, "quenchel-cli sheet: option '--round' needs a round number"},
      {{"--class", "1", "--pdf", "out.pdf"}, 2, "quenchel-cli sheet: option '--pdf' needs the build with PDF printing"},
      {{"--class", "3"}, 1, "quenchel-cli sheet: " + file + " has no class 3"},
      {{"--class", "1", "--round", "3"}, 1, "quenchel-cli sheet: class 1 has no round 3"},
      {{"--class", "1", "--exclude", "3"}, 1, "quenchel-cli sheet: class 1 has no score field 3"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"sheet", file};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = RunTool(args);
    EXPECT_EQ(run.status, c.status) << c.firstLine;
    EXPECT_EQ(run.out, "");
    // If standard error has no newline, find returns npos and substr keeps the whole text.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstLine);
  }
}

// The fixture stores no label layouts, so layout 1 here is the default layout that the tool
// supplies.
TEST_F(SheetCommandTest, LabelsPrintTheDefaultLayoutsTable) {
  const CliRun run = RunTool({"labels", file, "--layout", "1", "--class", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Sorted by name, A to Z; the stored "Fire/Horst/Foot" reads as the line's first choice.
  EXPECT_EQ(run.out,
            " Top Line\t Line 1\t Line 2\t Line 3\t Line 4\t Line 5\n"
            "501\tAnn Smith\tClass: Open\tRound: 1\tNorth\\tFire Horse A LF\t\n"
            "502\tBob Hall\tClass: Open\tRound: 1\tNorth\\tFire\t\n"
            "503\tCy Moss\tClass: Open\tRound: 2\tNorth\\tFire\t\n");
}

// The layout is stored as number 4 with repeat "2". The output prints each competitor's label
// twice in a row.
TEST_F(SheetCommandTest, LabelsOfAStoredLayoutAndTheRefusals) {
  Competition competition;
  ScriptedDialogs dialogs;
  ASSERT_EQ(LoadCompetitionFile(competition, file, dialogs), 1);
  LabelLayout layout = BuiltInLabelTemplate();
  layout.number = "4";
  layout.type = "Address";
  layout.lines = {"Competitor Name", "", "", "", "", ""};
  layout.repeat = "2";
  layout.sortCol = "0";
  layout.sortDir = "D";
  competition.LabelList.AddSorted(LabelLayoutRecord(layout));
  ASSERT_EQ(SaveCompetitionFile(competition, file, dialogs), 1);

  const CliRun run = RunTool({"labels", file, "--layout", "4", "--class", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            " Top Line\t Line 1\t Line 2\t Line 3\t Line 4\t Line 5\n"
            "Ann Smith\t\t\t\t\t\nAnn Smith\t\t\t\t\t\nBob Hall\t\t\t\t\t\nBob Hall\t\t\t\t\t\n"
            "Cy Moss\t\t\t\t\t\nCy Moss\t\t\t\t\t\n");
  // A file with layouts gets no default one.
  EXPECT_EQ(RunTool({"labels", file, "--layout", "1", "--class", "1"}).err,
            "quenchel-cli labels: " + file + " has no label layout 1\n");
  // Without --layout the command line is refused as a usage error.
  EXPECT_EQ(RunTool({"labels", file, "--class", "1"}).status, 2);
  EXPECT_EQ(RunTool({"labels", file, "--layout", "4", "--class", "1", "--start", "3"}).status, 2);
  // Class 7 is well formed but absent from the file, so the status is 1 rather than 2.
  EXPECT_EQ(RunTool({"labels", file, "--layout", "4", "--class", "7"}).status, 1);
}

}  // namespace
}  // namespace quenchel
