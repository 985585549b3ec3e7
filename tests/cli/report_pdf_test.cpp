// quenchel-cli report --pdf run in-process: every page of a report on its own sheet, in
// the report's orientation, and the reports and files it cannot print.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_app.h"
#include "cli_run.h"
#include "core/reports/report_fixture.h"
#include "extra_commands.h"
#include "file/competition_file.h"
#include "pdf/headless_gui.h"
#include "pdf/pdf_report_printer.h"
#include "platform/clock.h"
#include "reports/report_compute.h"
#include "reports/report_page.h"
#include "support/temp_folder.h"

namespace quenchel {
namespace {

using clitest::CliRun;
using clitest::Contains;
using clitest::PdfPages;
using clitest::ReadFile;

namespace fs = std::filesystem;

const std::string kSample = clitest::SamplePath();

// Passing ExtraCommands() runs the tool with this build's extra commands, which include report
// --pdf.
CliRun RunTool(const std::vector<std::string>& args) { return clitest::RunTool(args, ExtraCommands()); }


// The sizes of an A4 sheet in PDF points, 595 by 842. Landscape swaps the width and the height.
constexpr std::string_view kPortraitA4 = "/MediaBox [0 0 595.000000 842.000000]";
constexpr std::string_view kLandscapeA4 = "/MediaBox [0 0 842.000000 595.000000]";

// One class and many competitors: a report over several pages.
class ReportPdfTest : public testing::ReportFixture {
 protected:
  // 120 competitors, numbered 500 to 619, each get field 1 set to number % 10 (0 to 9) and field 2
  // set to 5. Report 1 shows both fields for class 1 and is made the active report.
  ReportPdfTest() {
    AddClass(1, "Open");
    AddFieldTitles(1, {"Shoe", "Fit"});
    for (int number = 500; number < 620; ++number) {
      AddCompetitor(number, "Farrier", "Number " + std::to_string(number));
      AddScore(number, 1, {{1, std::to_string(number % 10)}, {2, "5"}});
    }
    AddReport(1, "I");
    Select(1, 1, {1, 2});
    competition.state.ActiveReport = 1;
  }

  // Cell 8 of the report record holds the orientation. The orientation is part of the file name,
  // so a P save and an L save in one test do not overwrite each other.
  std::string Save(std::string_view orientation) {
    competition.ReportList.FindKey("1")->SetCell(8, orientation);
    ScriptedDialogs quiet;
    const std::string path = folder.File("show-" + std::string(orientation) + ".FCR");
    EXPECT_EQ(SaveCompetitionFile(competition, path, quiet), 1);
    return path;
  }

  testsupport::TempFolder folder;
};

TEST_F(ReportPdfTest, SampleReportPrintsItsTableAndItsPage) {
  const std::string pdf = folder.File("open.pdf");
  const CliRun run = RunTool({"report", kSample, "--pdf", pdf});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Asking for a PDF must not change standard output; it must match a run without the option byte
  // for byte.
  EXPECT_EQ(run.out, RunTool({"report", kSample}).out) << "the table is printed as without --pdf";
  const std::string written = ReadFile(pdf);
  // rfind at position 0 only looks for a match at the very start, so this checks that the file
  // begins with the PDF header.
  EXPECT_EQ(written.rfind("%PDF", 0), 0u);
  EXPECT_EQ(PdfPages(written), 1);
  EXPECT_TRUE(Contains(written, kPortraitA4)) << "the sample's report is portrait";
}

TEST_F(ReportPdfTest, EveryPageOnItsOwnSheetLandscapeUnlessPortrait) {
  const std::string portrait = folder.File("portrait.pdf");
  const std::string landscape = folder.File("landscape.pdf");
  ASSERT_EQ(RunTool({"report", Save("P"), "--pdf", portrait}).status, 0);
  ASSERT_EQ(RunTool({"report", Save("L"), "--pdf", landscape}).status, 0);

  const std::string tall = ReadFile(portrait);
  const std::string wide = ReadFile(landscape);
  EXPECT_TRUE(Contains(tall, kPortraitA4));
  EXPECT_FALSE(Contains(tall, kLandscapeA4));
  EXPECT_TRUE(Contains(wide, kLandscapeA4));
  EXPECT_FALSE(Contains(wide, kPortraitA4));
  // 120 rows: more than one page even on the tall sheet, more pages on the wide one.
  EXPECT_GE(PdfPages(tall), 2);
  EXPECT_GT(PdfPages(wide), PdfPages(tall));
}

// The parent folder does not exist. The command reports the path with the system's error text, and
// it must not create the folder to make the write succeed.
TEST_F(ReportPdfTest, APdfThatCannotBeWrittenFailsWithItsName) {
  const std::string pdf = folder.File("no-such-folder/out.pdf");
  const CliRun run = RunTool({"report", kSample, "--pdf", pdf});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "quenchel-cli report: cannot write '" + pdf + "': No such file or directory\n");
  EXPECT_FALSE(fs::exists(folder.File("no-such-folder")));
}

// A table the printed page cannot hold shows its message once and leaves no file.
TEST_F(ReportPdfTest, ATableOfTooManyColumnsWritesNoFile) {
  // Six more classes each select 17 fields in report 1. The assertion below makes sure the grid
  // really is wider than 99 columns before printing is tried.
  for (int classNo = 2; classNo <= 7; ++classNo) {
    AddClass(classNo, "Class " + std::to_string(classNo));
    Select(1, classNo, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
  }
  std::optional<ShownReport> shown = ShowReport(competition, 1, dialogs);
  ASSERT_TRUE(shown.has_value());
  ASSERT_GT(shown->grid.ColCount(), 99);

  // The fixed clock keeps any time stamp in the printout independent of when the test runs.
  const HeadlessGui gui;
  const FixedClock clock(LocalDateTime{2026, 5, 16, 17, 30, 5});
  const std::string pdf = folder.File("wide.pdf");
  const PdfPrintResult printed =
      PrintReportToPdf(competition, ReportPrintout{*competition.ReportList.FindKey("1"), shown->grid}, pdf, dialogs,
                       clock);
  // The failed print must raise exactly one information message, with no repeat, and must leave no
  // partly written file behind.
  EXPECT_FALSE(printed.Ok());
  const ScriptedDialogs::Shown tooWide{ScriptedDialogs::Kind::Information, "Error",
                                      "Too many columns in table (max 99)"};
  EXPECT_EQ(dialogs.Messages(), std::vector<ScriptedDialogs::Shown>{tooWide});
  EXPECT_FALSE(fs::exists(pdf));
}

TEST(ReportPdfUsageTest, TheBuildWithPdfOffersOneReportCommand) {
  const CliRun tool = RunTool({"--help"});
  std::size_t listed = 0;
  // Each search starts one character past the last match, so every listed line beginning "  report
  // " is counted once. Exactly one means --pdf is an option of report, not a separate command.
  for (std::size_t at = tool.out.find("\n  report "); at != std::string::npos;
       at = tool.out.find("\n  report ", at + 1))
    ++listed;
  EXPECT_EQ(listed, 1u) << tool.out;
  const CliRun help = RunTool({"report", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(Contains(help.out, "  --pdf OUT "));
}

}  // namespace
}  // namespace quenchel
