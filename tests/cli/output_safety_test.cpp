// Every file the command-line tool writes: an output that is the competition file being
// read is refused, and a disk that fails part way leaves the earlier files as they were.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "commands/convert_command.h"
#include "commands/report_site.h"
#include "extra_commands.h"
#include "file/atomic_file.h"
#include "pdf/headless_gui.h"
#include "pdf/pdf_grid_printer.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "store/competition.h"
#include "store/grid.h"
#include "support/failing_file_calls.h"
#include "support/temp_folder.h"

namespace quenchel {
namespace {

namespace fs = std::filesystem;
using clitest::CliRun;
using clitest::ReadFile;
using testsupport::FailingFileCalls;
using Fault = FailingFileCalls::Fault;

// Every run in this file passes ExtraCommands() along to the shared runner.
CliRun RunTool(const std::vector<std::string>& args) { return clitest::RunTool(args, ExtraCommands()); }

// Uses the same ".~q" prefix that marks a save's temporary files.
bool HasTemporaries(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(".~q")) return true;
  return false;
}

class OutputSafetyTest : public ::testing::Test {
 protected:
  // Each test works on a copy of the sample and compares against its original bytes afterwards.
  void SetUp() override {
    show = folder.File("show.FCR");
    fs::copy_file(clitest::SamplePath(), show);
    original = ReadFile(show);
  }

  testsupport::TempFolder folder;
  std::string show;
  std::string original;
};

TEST_F(OutputSafetyTest, OutputThatIsTheCompetitionFileIsRefused) {
  const std::string link = folder.File("link.htm");
  // A relative symlink and a hard link both reach show.FCR under other names. The refusal must
  // catch them as well as the plain path.
  fs::create_symlink("show.FCR", link);
  const std::string otherName = folder.File("other-name.pdf");
  fs::create_hard_link(show, otherName);
  struct Case {
    std::vector<std::string> args;
    std::string command;
    std::string output;
  };
  const std::vector<Case> cases = {
      {{"report", show, "--html", show}, "report", show},
      {{"report", show, "--html", link}, "report", link},
      {{"report", show, "--pdf", otherName}, "report", otherName},
      {{"print-lists", show, "--pdf", show}, "print-lists", show},
      {{"print-lists", show, "--pdf", link}, "print-lists", link},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CliRun run = RunTool(c.args);
    // Each case is refused as a usage error, and the message quotes the output exactly as it was
    // given.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quenchel-cli " + c.command + ": '" + c.output +
                           "' is the competition file being read; choose another output file\n");
    EXPECT_EQ(ReadFile(show), original);
    // The link must still be a symlink and must not be replaced by a written file.
    EXPECT_TRUE(fs::is_symlink(link));
  }
}

// A page inside --html-dir that links to the input is only found while the site is being written,
// so it gives status 1 rather than 2.
TEST_F(OutputSafetyTest, SitePageThatIsTheCompetitionFileIsRefused) {
  fs::create_directory(folder.Path() / "site");
  fs::create_symlink("../show.FCR", folder.Path() / "site" / "index.html");
  const CliRun run = RunTool({"report", show, "--all", "--html-dir", folder.File("site")});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("index.html' is the competition file being read"), std::string::npos) << run.err;
  EXPECT_EQ(ReadFile(show), original);
}

// --- a disk that fills up part way -----------------------------------------------------

TEST_F(OutputSafetyTest, ConvertOnAFullDiskKeepsTheEarlierFile) {
  const std::string out = folder.File("out.FCR");
  clitest::WriteText(out, "earlier\n");
  // The writer fails once 4096 bytes are passed, in the way the site test below uses its byte
  // budget.
  FailingFileCalls calls(Fault::Write, 4096);
  DiskFileWriter writer(calls);
  std::ostringstream err;

  EXPECT_EQ(RunConvertCommand({show, out}, err, SystemClock(), writer), 1);
  // The error names the save failure, then the file and the system's reason.
  EXPECT_EQ(err.str(), "Save Error: Unable to save Files\n" + out + ": No space left on device\n");
  EXPECT_EQ(ReadFile(out), "earlier\n");
  // The failed save must not leave its temporary file beside the output.
  EXPECT_FALSE(HasTemporaries(folder.Path()));
}

TEST_F(OutputSafetyTest, SiteOnADiskThatFillsUpKeepsEveryPageWholeOrEarlier) {
  const fs::path complete = folder.Path() / "complete";
  const fs::path site = folder.Path() / "site";
  const FixedClock clock(LocalDateTime{2026, 5, 16, 17, 30, 5});
  ScriptedDialogs dialogs;
  std::ostringstream ignored;
  // A full site built first gives each page's expected bytes and the size of the largest page.
  ASSERT_EQ(RunReportSiteCommand({show, complete.string()}, ignored, dialogs, clock), 0);
  // Room for the largest page and part of the next one.
  std::uintmax_t largest = 0;
  int pages = 0;
  for (const auto& entry : fs::directory_iterator(complete)) {
    largest = std::max(largest, entry.file_size());
    ++pages;
  }
  // At least three pages are needed so that pages remain beyond the one that fits.
  ASSERT_GE(pages, 3);

  fs::create_directory(site);
  clitest::WriteText((site / "index.html").string(), "earlier index\n");
  // largest + 100 bytes lets exactly one whole page through, and the next page runs out of room.
  FailingFileCalls calls(Fault::Write, static_cast<std::size_t>(largest + 100));
  DiskFileWriter writer(calls);
  std::ostringstream err;
  EXPECT_EQ(RunReportSiteCommand({show, site.string()}, err, dialogs, clock, writer), 1);
  EXPECT_NE(err.str().find("No space left on device"), std::string::npos) << err.str();

  // index.html keeps its earlier text, so it was not among the pages written before the disk
  // filled.
  EXPECT_EQ(ReadFile((site / "index.html").string()), "earlier index\n");
  int whole = 0;
  for (const auto& entry : fs::directory_iterator(site)) {
    const std::string name = entry.path().filename().string();
    if (name == "index.html") continue;
    SCOPED_TRACE(name);
    EXPECT_EQ(ReadFile(entry.path().string()), ReadFile((complete / name).string()));
    ++whole;
  }
  EXPECT_EQ(whole, 1) << "the page before the disk filled up is written, the next is not";
  EXPECT_FALSE(HasTemporaries(site));
}

TEST_F(OutputSafetyTest, PdfOnAFullDiskKeepsTheEarlierFile) {
  const std::string pdf = folder.File("out.pdf");
  clitest::WriteText(pdf, "earlier pdf\n");
  // Three columns 400 wide with four rows each give a small one-page grid.
  Grid grid(3, 4);
  for (int column = 0; column < 3; ++column) {
    grid.SetColWidth(column, 400);
    for (int row = 0; row < 4; ++row) grid.SetCell(column, row, "cell " + std::to_string(column * 10 + row));
  }
  const HeadlessGui gui;
  Competition competition;
  ScriptedDialogs dialogs;
  const FixedClock clock(LocalDateTime{2026, 5, 16, 17, 30, 5});

  // A budget of 1000 bytes is too small for the PDF, so the write fails before the file is
  // replaced.
  FailingFileCalls calls(Fault::Write, 1000);
  DiskFileWriter writer(calls);
  const PdfPrintResult failed = PrintGridToPdf(competition, grid, {"Title", "", ""}, pdf, dialogs, clock, writer);
  EXPECT_EQ(failed.error, "cannot write '" + pdf + "': No space left on device");
  EXPECT_EQ(ReadFile(pdf), "earlier pdf\n");
  EXPECT_FALSE(HasTemporaries(folder.Path()));

  // The same print without the failing writer succeeds and gives one page.
  ASSERT_TRUE(PrintGridToPdf(competition, grid, {"Title", "", ""}, pdf, dialogs, clock).Ok());
  EXPECT_EQ(clitest::PdfPages(ReadFile(pdf)), 1);
}

}  // namespace
}  // namespace quenchel
