// quenchel-cli schedule, clashes and allocate: exact output of a small competition, the
// refusals, and an allocation written to a new file that reads back placed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "file/competition_file.h"
#include "platform/scripted_dialogs.h"
#include "store/competition.h"
#include "support/temp_folder.h"

namespace quenchel {
namespace {

using clitest::CliRun;
using clitest::ReadFile;
using clitest::RunTool;

// Class 1 "Open": two rounds on 15/02/2007, one fire, one competitor per fire, one horse,
// strikers shown, teams hidden. Ann is placed in round 1 and also works 08:30-09:30 in
// class 2, which clashes; Bob waits. A forge title holds a TAB.
class ScheduleCommandTest : public ::testing::Test {
 protected:
  // ClearAllData starts from empty lists. Records are positional cell lists, so the order of
  // values in each MakeRecord is the column order. Ann's class 1 round 1 slot runs from 08:00 to
  // 09:00, and her class 2 slot runs from 08:30 to 09:30; the half hour of overlap is the clash.
  // Bob's row has no round or fire and is marked N.
  ScheduleCommandTest() {
    Competition competition;
    competition.ClearAllData();
    competition.ClassList.AddSorted(MakeRecord({"1", "Open", "4", "2", "1", "1", "", "", "00:00", "", "", "Ring", "",
                                                "1", "Y", "", "", "", "1", "0"}));
    competition.ClassList.AddSorted(MakeRecord({"2", "Novice", "4", "1", "1", "0"}));
    competition.RoundList.AddSorted(MakeRecord({"1", "1", "08:00", "09:00", "", "", "15/02/2007 08:00:00"}));
    competition.RoundList.AddSorted(MakeRecord({"1", "2", "10:00", "11:00", "", "", "15/02/2007 10:00:00"}));
    // The TAB in the forge title exercises escaping: it appears as \t in text output but raw in
    // HTML.
    competition.ForgeList.AddSorted(MakeRecord({"1", "1", "North\tFire"}));
    competition.HorseList.AddSorted(MakeRecord({"1", "1", "Horse A", "", "501", "", "", "", "1"}));
    competition.CompetitorList.AddSorted(MakeRecord({"501", "Ann", "Smith", "Reds", "Bob Hall"}));
    competition.CompetitorList.AddSorted(MakeRecord({"502", "Bob", "Hall", "Blues", ""}));
    competition.ScheduleList.AddSorted(MakeRecord({"501", "1", "1", "1", "Bob Hall", "Y", "08:00", "09:00",
                                                   " 1 LF Horse A", "15/02/2007 08:00:00", "15/02/2007 09:00:00", "",
                                                   "1"}));
    competition.ScheduleList.AddSorted(MakeRecord({"501", "2", "1", "1", "", "Y", "08:30", "09:30", "",
                                                   "15/02/2007 08:30:00", "15/02/2007 09:30:00", "", "1"}));
    // This is the waiting entry. With empty round and fire cells it has no slot, which gives
    // allocate a competitor to place.
    competition.ScheduleList.AddSorted(MakeRecord({"502", "1", "", "", "", "N"}));
    ScriptedDialogs dialogs;
    EXPECT_EQ(SaveCompetitionFile(competition, file, dialogs), 1);
  }

  testsupport::TempFolder folder;
  // Members are initialised in declaration order, so folder exists before File builds this path
  // from it.
  const std::string file = folder.File("show.FCR");
};

// Both rounds of class 1 are listed, including round 2, which has nobody in it. Without --round,
// the fire cell carries three leading spaces; the single-round run below prints it without them.
// The Day column is derived from the Date column.
TEST_F(ScheduleCommandTest, ScheduleWritesEveryRowAndColumnEscaped) {
  const CliRun all = RunTool({"schedule", file, "--class", "1"});
  EXPECT_EQ(all.status, 0);
  EXPECT_EQ(all.err, "");
  EXPECT_EQ(all.out,
            "id Class\tRound\tFire\tIndex/Foot/Horse\tNo.\tCompetitor\tStriker Name    \t\tStart\tFinish\tDate\tDay\t"
            "No on Fire\tFire Ref.\n"
            "1\t1\t   North\\tFire\t 1 LF Horse A\t501\tAnn Smith\tBob Hall\t\t08:00\t09:00\t15/02/2007\tThursday\t1\t1\n"
            "1\t2\t   North\\tFire\t\t\t\t\t\t10:00\t11:00\t15/02/2007\tThursday\t1\t1\n");

  // Options may come before the file argument. substr skips the heading line so that only the
  // round 2 row is compared.
  const CliRun second = RunTool({"schedule", "--round", "2", "--class", "1", file});
  EXPECT_EQ(second.status, 0);
  EXPECT_EQ(second.out.substr(second.out.find('\n') + 1),
            "1\t2\tNorth\\tFire\t\t\t\t\t\t10:00\t11:00\t15/02/2007\tThursday\t1\t1\n");
}

// Only Ann's clash is found: her Open round 1 (08:00 to 09:00) overlaps her Novice slot (08:30 to
// 09:30). Each clash is printed as one line, followed by the count.
TEST_F(ScheduleCommandTest, ClashesListTheScanThenTheCount) {
  const CliRun run = RunTool({"clashes", file, "--class", "1"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "501 Ann Smith Already Competing  in Novice Round 1 Start= 08:30 Finish = 09:30\n"
            "1 clashes\n");
  // Class 2 has no round records, so its places cannot be timed.
  EXPECT_EQ(RunTool({"clashes", file, "--class", "2"}).out, "0 clashes\n");
}

// A class that does not exist (9, or 0) is a runtime failure, status 1, with one message for all
// three commands. The failing allocate must leave out.FCR unwritten, which the ReadFile check
// after the loop confirms.
TEST_F(ScheduleCommandTest, UnknownClassesAndRoundsFailAndBadOptionsAreUsageErrors) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"schedule", file, "--class", "9"}, {"clashes", file, "--class", "0"},
        {"allocate", file, "--class", "9", "--seed", "1", folder.File("out.FCR")}}) {
    const CliRun run = RunTool(args);
    EXPECT_EQ(run.status, 1) << args[0];
    EXPECT_EQ(run.out, "") << args[0];
    EXPECT_EQ(run.err, "no such class\n") << args[0];
  }
  EXPECT_EQ(RunTool({"schedule", file, "--class", "1", "--round", "3"}).err, "no such round\n");
  EXPECT_TRUE(ReadFile(folder.File("out.FCR")).empty());

  // Each of these is a command-line mistake: a missing --class, a value that is not a whole number
  // ("x", "1a"), --class with no value, allocate without --seed, a negative seed, or no output
  // file. Each gives status 2 and that command's usage text.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"schedule", file}, {"schedule", file, "--class", "x"},
        {"schedule", file, "--class", "1", "--round", "1a"}, {"clashes", file, "--class"},
        {"allocate", file, "--class", "1", folder.File("out.FCR")},
        {"allocate", file, "--class", "1", "--seed", "-1", folder.File("out.FCR")},
        {"allocate", file, "--class", "1", "--seed", "1"}}) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const CliRun run = RunTool(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Usage: quenchel-cli " + args[0]), std::string::npos);
  }
}

// The HTML path gets ".htm" appended and is written with CRLF line ends. The page title is the
// class name. The three leading spaces become &nbsp; entities, the TAB stays raw, and only the
// round 1 heading appears. The last 20 bytes show that the page ends with a blank line after
// </html>.
TEST_F(ScheduleCommandTest, HtmlWritesTheWebPageOfThePrintedTable) {
  const std::string page = folder.File("round1");
  const CliRun run = RunTool({"schedule", file, "--class", "1", "--round", "1", "--html", page});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, RunTool({"schedule", file, "--class", "1", "--round", "1"}).out);
  const std::string written = ReadFile(page + ".htm");
  EXPECT_EQ(written.rfind("<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<Title>Open</title>\r\n", 0),
            0u);
  EXPECT_NE(written.find("\r\n<td><p>&nbsp;&nbsp;&nbsp;North\tFire</p></td>\r\n<td><p> 1 LF Horse A</p></td>\r\n"
                         "<td><p>501</p></td>\r\n<td><p>Ann Smith</p></td>\r\n<td><p>Bob Hall</p></td>\r\n"
                         "<td><p>&nbsp;</p></td>\r\n"),
            std::string::npos);
  EXPECT_NE(written.find("   Round : 1,   Start : 08:00,   Finish : 09:00,   Date : 15/02/2007"), std::string::npos);
  EXPECT_EQ(written.find("Round : 2"), std::string::npos);
  EXPECT_EQ(written.substr(written.size() - 20), "</body>\r\n</html>\r\n\r\n");
}

TEST_F(ScheduleCommandTest, HtmlAndPdfRefusalsWriteNothing) {
  // The competition file itself is never the output.
  const CliRun input = RunTool({"schedule", file, "--class", "1", "--html", file});
  EXPECT_EQ(input.status, 2);
  EXPECT_NE(input.err.find("is the competition file being read"), std::string::npos);

  // Without the build's PDF printer --pdf is a usage error.
  const CliRun pdf = RunTool({"schedule", file, "--class", "1", "--pdf", folder.File("s.pdf")});
  EXPECT_EQ(pdf.status, 2);
  EXPECT_NE(pdf.err.find("option '--pdf' needs the build with PDF printing"), std::string::npos);
  // An empty --html path is also refused as a usage error.
  EXPECT_EQ(RunTool({"schedule", file, "--class", "1", "--html", ""}).status, 2);

  // A web font size that is no whole number builds no page.
  Competition competition;
  ScriptedDialogs dialogs;
  ASSERT_EQ(LoadCompetitionFile(competition, file, dialogs), 1);
  // A web font size that is not a whole number is stored and saved unchanged. It fails only when
  // the page is built, with status 1 rather than 2, and no HTML file is written.
  competition.settings.WebFontSize = "2O";
  const std::string odd = folder.File("odd.FCR");
  ASSERT_EQ(SaveCompetitionFile(competition, odd, dialogs), 1);
  const CliRun bad = RunTool({"schedule", odd, "--class", "1", "--html", folder.File("odd.htm")});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err, "schedule: '2O' is not a valid integer value\n");
  EXPECT_TRUE(ReadFile(folder.File("odd.htm")).empty());
}

// The input file must be unchanged; the result goes only to the named output.
TEST_F(ScheduleCommandTest, AllocateWritesThePlacesToOutAndIsRepeatableBySeed) {
  const std::string before = ReadFile(file);
  const std::string out = folder.File("out.FCR");
  const CliRun run = RunTool({"allocate", file, "--class", "1", "--seed", "7", out});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "1 placed, 0 waiting\n");
  EXPECT_EQ(ReadFile(file), before) << "the input stays as it was";

  // Bob ends up in round 2, because round 1's only place on its one fire is already Ann's. Placing
  // him adds no clash, so both files report the same clashes.
  const CliRun placed = RunTool({"schedule", out, "--class", "1", "--round", "2"});
  EXPECT_NE(placed.out.find("\t502\tBob Hall\t"), std::string::npos) << placed.out;
  EXPECT_EQ(RunTool({"clashes", out, "--class", "1"}).out, RunTool({"clashes", file, "--class", "1"}).out);

  const std::string again = folder.File("again.FCR");
  // The same seed on the same input gives a byte-identical file.
  EXPECT_EQ(RunTool({"allocate", file, "--class", "1", "--seed", "7", again}).status, 0);
  EXPECT_EQ(ReadFile(again), ReadFile(out));

  // Run on the already allocated file, nobody is waiting, so the run places nobody.
  const CliRun full = RunTool({"allocate", out, "--class", "1", "--seed", "7", again});
  EXPECT_EQ(full.out, "0 placed, 0 waiting\n");
}

}  // namespace
}  // namespace quenchel
