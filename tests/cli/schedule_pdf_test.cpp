// quenchel-cli schedule --pdf run in-process: the schedule pages of the printed table in
// portrait, the table still on standard output, and a file that cannot be written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "extra_commands.h"
#include "support/temp_folder.h"

namespace quenchel {
namespace {

using clitest::CliRun;
using clitest::Contains;
using clitest::PdfPages;
using clitest::ReadFile;

const std::string kSample = clitest::SamplePath();

CliRun RunTool(const std::vector<std::string>& args) { return clitest::RunTool(args, ExtraCommands()); }

TEST(SchedulePdfTest, TheSampleScheduleIsPrintedInPortraitBesideItsTable) {
  testsupport::TempFolder folder;
  const std::string all = folder.File("all.pdf");
  const CliRun run = RunTool({"schedule", kSample, "--class", "1", "--pdf", all});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, RunTool({"schedule", kSample, "--class", "1"}).out);
  const std::string written = ReadFile(all);
  EXPECT_EQ(written.rfind("%PDF", 0), 0u);
  EXPECT_TRUE(Contains(written, "/MediaBox [0 0 595.000000 842.000000]"));
  EXPECT_GE(PdfPages(written), 1);

  const std::string one = folder.File("one.pdf");
  ASSERT_EQ(RunTool({"schedule", kSample, "--class", "1", "--round", "1", "--pdf", one}).status, 0);
  EXPECT_LE(PdfPages(ReadFile(one)), PdfPages(written));

  const CliRun failed = RunTool({"schedule", kSample, "--class", "1", "--pdf", folder.File("none/out.pdf")});
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.err.find("none/out.pdf"), std::string::npos) << failed.err;
}

}  // namespace
}  // namespace quenchel
