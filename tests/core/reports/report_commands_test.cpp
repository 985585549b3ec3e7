/*
 * Checks that RegisterReportCommands connects each report command to the window it opens. The
 * scripted form list records which forms were shown and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/command_table.h"
#include "reports/batch_forms.h"
#include "reports/report_commands.h"
#include "reports/report_list_form.h"
#include "report_windows_fixture.h"

namespace quenchel::testing {
namespace {

using Names = std::vector<std::string>;

// Each test registers into its own fresh table, over the fixture's shared services.
class ReportCommandsTest : public ReportWindowsFixture {
 protected:
  ReportCommandsTest() { RegisterReportCommands(commands, services); }
  CommandTable commands;
};

// With a single report and no active one, the chooser leaves report 1 active once it closes.
TEST_F(ReportCommandsTest, ChangeActiveReportOpensTheChooser) {
  NamedReport(1, "Final");
  EXPECT_TRUE(commands.Run(Command::ChangeActiveReport));
  EXPECT_EQ(scripted.forms.Shown(), (Names{"TChangeActiveReportForm"}));
  EXPECT_EQ(competition.state.ActiveReport, 1);
}

// Without an active report, the active-report grid is shown only after the chooser.
TEST_F(ReportCommandsTest, TheActiveReportWindowAsksForAReportWhenThereIsNone) {
  NamedReport(1, "Final");
  commands.Run(Command::ActiveReport);
  EXPECT_EQ(scripted.forms.Shown(), (Names{"TChangeActiveReportForm", "TActiveReportGridForm"}));
}

// A setting changed during the first run of Reports is seen by the second run, so the list form
// and its editor are kept between openings.
TEST_F(ReportCommandsTest, TheReportListAndItsEditorKeepTheirStateBetweenOpenings) {
  scripted.forms.Then([](Form& form) {
    auto& list = dynamic_cast<TSelectReportGridForm&>(form);
    list.Editor().LettersClick(true);  // shown "as last shown" from now on
    return ModalResult::Cancel;
  });
  scripted.forms.Then([](Form& form) {
    auto& list = dynamic_cast<TSelectReportGridForm&>(form);
    EXPECT_TRUE(list.Editor().Letters);
    return ModalResult::Cancel;
  });
  commands.Run(Command::Reports);
  commands.Run(Command::Reports);
  EXPECT_EQ(scripted.forms.Shown(), (Names{"TSelectReportGridForm", "TSelectReportGridForm"}));
}

TEST_F(ReportCommandsTest, BatchPrintingOpensTheBatchList) {
  NamedReport(1, "Final");
  EXPECT_TRUE(commands.Run(Command::BatchPrintReports));
  EXPECT_EQ(scripted.forms.Shown(), (Names{"TBatchPrintReportsForm"}));
}

}  // namespace
}  // namespace quenchel::testing
