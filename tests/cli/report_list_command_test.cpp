// quenchel-cli report-list and batch-list run in-process: the lists as their windows
// fill them.

#include <gtest/gtest.h>

#include <string>

#include "cli_run.h"
#include "core/reports/report_fixture.h"
#include "file/competition_file.h"
#include "support/temp_folder.h"

namespace quenchel {
namespace {

using clitest::CliRun;
using clitest::RunTool;

// Each test builds its own competition through the inherited fixture helpers and saves it into a
// fresh temporary folder, so no test sees another's data.
class ReportListCommandTest : public testing::ReportFixture {
 protected:
  // Every call overwrites the same show.FCR, so a test must make all its changes before saving.
  // The returned path is what RunTool gets as its file argument.
  std::string Save() {
    ScriptedDialogs quiet;
    const std::string path = folder.File("show.FCR");
    EXPECT_EQ(SaveCompetitionFile(competition, path, quiet), 1);
    return path;
  }
  // Cell 1 of a report record is its name. FindKey's result is used without a check, so the report
  // must already have been added with AddReport.
  void Name(int report, std::string_view name) { competition.ReportList.FindKey(std::to_string(report))->SetCell(1, name); }
  void AddBatch(int number, std::string_view name) {
    competition.BatchList.AddSorted(MakeRecord({std::to_string(number), name}));
  }

  testsupport::TempFolder folder;
};

TEST_F(ReportListCommandTest, SampleListsItsReports) {
  const CliRun run = RunTool({"report-list", clitest::SamplePath()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "\tReport\n1\tOpen Championship Results\n2\tTeam Championship\n");
  EXPECT_EQ(run.err, "");
}

// Rows are sorted by the bytes of the name. Uppercase 'A' sorts before lowercase 'a', so "A\tB"
// comes first and "b" comes last. The first column is the row position, not the report number:
// report 1 ("b") is row 4. Report 4 has an untrusted field, so its row shows Check in place of 3,
// and one lblNotTrusted line closes the list.
TEST_F(ReportListCommandTest, ByteOrderCheckRowsOfTheirOwnReportAndTheWarning) {
  AddClass(1, "Open");
  for (int report : {1, 2, 3, 4}) AddReport(report, "I");
  Name(1, "b");
  Name(2, "A\tB");
  Name(3, "a");
  Name(4, "a");
  Select(4, 1, {1});
  SetRepFieldTrust(competition, 4, 1, false);
  const CliRun run = RunTool({"report-list", Save()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "\tReport\n1\tA\\tB\n2\ta\nCheck\ta\n4\tb\nlblNotTrusted\n");
}

// A competition with no reports or batches still prints its heading and then one row of empty
// cells.
TEST_F(ReportListCommandTest, EmptyListsKeepOneEmptyRow) {
  EXPECT_EQ(RunTool({"report-list", Save()}).out, "\tReport\n\t\n");
  EXPECT_EQ(RunTool({"batch-list", Save()}).out, "\tBatch Name\n\t\n");
}

// The stored numbers 0 and 1 are not shown. Rows are renumbered 1 and 2 by name, Friday before
// Sunday.
TEST_F(ReportListCommandTest, BatchListInByteOrder) {
  AddBatch(0, "Sunday");
  AddBatch(1, "Friday");
  const CliRun run = RunTool({"batch-list", Save()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "\tBatch Name\n1\tFriday\n2\tSunday\n");
}

// A file that cannot be read gives status 1 and prints no list at all.
TEST_F(ReportListCommandTest, UnreadableFileFails) {
  const CliRun run = RunTool({"report-list", folder.File("missing.FCR")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace quenchel
