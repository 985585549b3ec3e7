// quenchel-cli batch run in-process: every report of a batch in one PDF file, and the
// batches it refuses.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli_run.h"
#include "core/reports/report_fixture.h"
#include "extra_commands.h"
#include "file/competition_file.h"
#include "support/temp_folder.h"

namespace quenchel {
namespace {

using clitest::CliRun;
using clitest::Contains;
using clitest::PdfPages;
using clitest::ReadFile;

// Runs the tool with the commands from ExtraCommands() added, which is where these runs find
// batch.
CliRun RunTool(const std::vector<std::string>& args) { return clitest::RunTool(args, ExtraCommands()); }

// A4 page boxes in points, 595 by 842 for portrait and swapped for landscape; finding each one in
// the output tells each page's orientation and their order.
constexpr std::string_view kPortraitA4 = "/MediaBox [0 0 595.000000 842.000000]";
constexpr std::string_view kLandscapeA4 = "/MediaBox [0 0 842.000000 595.000000]";

class BatchCommandTest : public testing::ReportFixture {
 protected:
  // Three reports each select class 1. Only reports 1 and 2 get an orientation in cell 8 and a
  // flag text in cell 20, and the batch run expects two pages.
  BatchCommandTest() {
    AddClass(1, "Open");
    AddFieldTitles(1, {"Shoe"});
    AddCompetitor(501, "Ann", "Ash");
    AddScore(501, 1, {{1, "5"}});
    for (int report : {1, 2, 3}) {
      AddReport(report, "I");
      Select(report, 1, {1});
    }
    Set(1, 1, "Zeta");
    Set(2, 1, "Alpha");
    Set(3, 1, "Other");
    // L gives report 1 (Zeta) landscape and P gives report 2 (Alpha) portrait, as the first test
    // checks.
    Set(1, 8, "L");
    Set(2, 8, "P");
    // Flag texts as the windows write them: long enough for the file reader to keep.
    Set(1, 20, "-Y" + std::string(39, '-'));
    Set(2, 20, "-Y" + std::string(39, '-'));
    // The batch has the key "1" and the name "Prizes"; the first test runs it by each of the two.
    competition.BatchList.AddSorted(MakeRecord({"1", "Prizes"}));
  }
  void Set(int report, int cell, std::string_view text) {
    competition.ReportList.FindKey(std::to_string(report))->SetCell(cell, text);
  }
  // Writes the fixture's competition afresh on each call, so changes a test makes after setup
  // (trust, an extra batch) reach the file; 1 is the save's success result.
  std::string Save() {
    ScriptedDialogs quiet;
    const std::string path = folder.File("show.FCR");
    EXPECT_EQ(SaveCompetitionFile(competition, path, quiet), 1);
    return path;
  }

  testsupport::TempFolder folder;
};

TEST_F(BatchCommandTest, EveryReportOfTheBatchInNameOrderEachInItsOrientation) {
  const std::string pdf = folder.File("batch.pdf");
  // The same PDF path is written on each pass, so each pass checks that pass's output.
  for (const std::string batch : {"1", "Prizes"}) {
    const CliRun run = RunTool({"batch", Save(), "--batch", batch, "--pdf", pdf});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::string written = ReadFile(pdf);
    // One page per report run, reports 1 and 2; report 3 is not among them.
    EXPECT_EQ(PdfPages(written), 2);
    // Alpha (portrait) first, then Zeta (landscape).
    const std::size_t portrait = written.find(kPortraitA4);
    const std::size_t landscape = written.find(kLandscapeA4);
    ASSERT_NE(portrait, std::string::npos);
    ASSERT_NE(landscape, std::string::npos);
    // Alpha sorts before Zeta, so the portrait page box comes earlier in the file.
    EXPECT_LT(portrait, landscape);
  }
}

TEST_F(BatchCommandTest, AnUntrustedBatchIsRefusedAndNothingWritten) {
  // Marking one field of report 2 untrusted refuses the whole batch, with no PDF at all rather
  // than one holding only the other report.
  SetRepFieldTrust(competition, 2, 1, false);
  const std::string pdf = folder.File("batch.pdf");
  const CliRun run = RunTool({"batch", Save(), "--batch", "1", "--pdf", pdf});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Report Not Trusted: Please check the Reports in this Batch at Reports\n");
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(BatchCommandTest, MissingOrEmptyBatchesFail) {
  // A batch record with no report in it.
  competition.BatchList.AddSorted(MakeRecord({"2", "Empty"}));
  const std::string file = Save();
  const std::string pdf = folder.File("batch.pdf");
  const CliRun missing = RunTool({"batch", file, "--batch", "Nobody", "--pdf", pdf});
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(Contains(missing.err, "has no batch 'Nobody'")) << missing.err;
  const CliRun empty = RunTool({"batch", file, "--batch", "Empty", "--pdf", pdf});
  EXPECT_EQ(empty.status, 1);
  EXPECT_TRUE(Contains(empty.err, "holds no report")) << empty.err;
  // Leaving out --batch is a usage error, status 2, apart from the status 1 of a refused batch.
  EXPECT_EQ(RunTool({"batch", file, "--pdf", pdf}).status, 2);
  // None of the three runs created the PDF.
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
}  // namespace quenchel
