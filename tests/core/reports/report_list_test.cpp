/*
 * Drives the report list window, the add/edit form and the active-report chooser against an
 * in-memory competition, with scripted dialogs and forms answering for the user. Each test builds
 * reports, calls FormActivate so the window reads the competition into its grid, then clicks rows
 * or buttons. It checks the grid, the button states, competition.state and the recorded messages.
 * Scripted answers and form handlers are queued before the click that raises them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted_dialogs.h"
#include "reports/change_report_form.h"
#include "reports/rep_fields.h"
#include "reports/report_edit_form.h"
#include "reports/report_list_form.h"
#include "reports/report_records.h"
#include "report_windows_fixture.h"
#include "store/competition.h"

namespace quenchel::testing {
namespace {

class ReportListTest : public ReportWindowsFixture {
 protected:
  // The hooks only count calls, so a test can see whether View or a deletion handed control on.
  ReportListTest() {
    list.showActiveReport = [this] { ++viewed; };
    list.chooseActiveReport = [this] { ++chosen; };
  }
  Rows Shown() const { return RowsOf(list.ReportGrid); }

  TSelectReportGridForm list{services};
  int viewed = 0;
  int chosen = 0;
};

// Names sort by byte value, so "A" comes before "a"; the first column numbers rows 1..n, and
// RowReport maps each row back to its own report number.
TEST_F(ReportListTest, NamesInByteOrderWithTheLineNumbersKept) {
  NamedReport(1, "b");
  NamedReport(2, "A");
  NamedReport(3, "a");
  list.FormActivate();
  EXPECT_EQ(Shown(), (Rows{{"", "Report"}, {"1", "A"}, {"2", "a"}, {"3", "b"}}));
  EXPECT_EQ(list.RowReport(1), 2);
  EXPECT_EQ(list.RowReport(3), 1);
  EXPECT_FALSE(list.NotTrustedVisible);
  EXPECT_TRUE(list.EditEnabled && list.ViewEnabled && list.DeleteEnabled);
}

// Only report 2 has an untrusted selected field, and only its row shows "Check", so the mark
// follows the report, not the shared name. BuildReportListView must yield the same grid.
TEST_F(ReportListTest, CheckMarksEachRowsOwnReportAlsoWhenNamesRepeat) {
  NamedReport(1, "Final");
  NamedReport(2, "Final");
  NamedReport(3, "Apprentice");
  Select(2, 1, {1});
  SetRepFieldTrust(competition, 2, 1, false);
  list.FormActivate();
  EXPECT_EQ(Shown(), (Rows{{"", "Report"}, {"1", "Apprentice"}, {"2", "Final"}, {"Check", "Final"}}));
  EXPECT_TRUE(list.NotTrustedVisible);

  const ReportListView view = BuildReportListView(competition);
  EXPECT_EQ(RowsOf(view.grid), Shown());
  EXPECT_TRUE(view.notTrustedShown);
}

TEST_F(ReportListTest, WithoutReportsOneEmptyRowAndTheButtonsOff) {
  list.FormActivate();
  EXPECT_EQ(Shown(), (Rows{{"", "Report"}, {"", ""}}));
  EXPECT_FALSE(list.EditEnabled || list.ViewEnabled || list.DeleteEnabled);
  EXPECT_EQ(list.MarkedRow, 0);
}

// A click sets ActiveReport at once without marking unsaved data, and reopening marks that
// report's row again.
TEST_F(ReportListTest, AClickMakesTheRowsReportActiveAtOnce) {
  NamedReport(1, "Final");
  NamedReport(2, "Final");
  list.FormActivate();
  list.ReportGridClick(2);
  EXPECT_EQ(competition.state.ActiveReport, 2);
  EXPECT_EQ(list.MarkedRow, 2);
  EXPECT_FALSE(competition.state.UnsavedData);
  list.CloseClick();
  list.FormActivate();
  EXPECT_EQ(list.MarkedRow, 2);
  EXPECT_EQ(list.LastClickedRow(), 2);
}

TEST_F(ReportListTest, EditWithoutAMarkedRowSaysSo) {
  NamedReport(1, "Final");
  list.FormActivate();  // no active report: nothing marked
  list.EditClick();
  EXPECT_EQ(scripted.dialogs.CountShown("Reports", "You have not selected a report to edit"), 1);
  EXPECT_TRUE(scripted.forms.Shown().empty());
}

// Cancelling still leaves the new record in ReportList, so it is listed with a blank name and
// counts as unsaved, yet it does not become active.
TEST_F(ReportListTest, AddedReportClosedAtOnceIsListedWithAnEmptyNameButNotActive) {
  scripted.forms.Then([](Form&) { return ModalResult::Cancel; });
  list.FormActivate();
  list.AddClick();
  EXPECT_EQ(Shown(), (Rows{{"", "Report"}, {"1", ""}}));
  EXPECT_EQ(competition.state.ActiveReport, 0);
  EXPECT_TRUE(competition.state.UnsavedData);  // the new report is not in the file yet
  EXPECT_EQ(competition.ReportList.Count(), 1);
}

TEST_F(ReportListTest, AddedReportConfirmedBecomesActive) {
  NamedReport(1, "Zeta");
  scripted.forms.Then([](Form& form) {
    auto& editor = dynamic_cast<TAddEditReportForm&>(form);
    editor.RepTitleChange("Alpha");
    return editor.OKClick();
  });
  list.FormActivate();
  list.AddClick();
  // The new record takes number 2; "Alpha" sorts before "Zeta", so it sits on row 1, which becomes
  // the marked row.
  EXPECT_EQ(competition.state.ActiveReport, 2);
  EXPECT_TRUE(competition.state.UnsavedData);
  EXPECT_EQ(Shown(), (Rows{{"", "Report"}, {"1", "Alpha"}, {"2", "Zeta"}}));
  EXPECT_EQ(list.MarkedRow, 1);
}

// Deletion asks with the report's name, removes its selected-field records, clears ActiveReport
// and calls the chooser hook once.
TEST_F(ReportListTest, DeletingTheActiveReportClearsItAndOpensTheChooser) {
  NamedReport(1, "Final");
  NamedReport(2, "Heats", "Y");
  Select(2, 1, {1});
  list.FormActivate();
  list.ReportGridClick(2);  // Heats
  scripted.dialogs.Answer(true);
  list.DeleteClick();
  EXPECT_EQ(scripted.dialogs.Messages()[0].caption, "Delete");
  EXPECT_EQ(scripted.dialogs.Messages()[0].text, "Heats");
  EXPECT_EQ(scripted.dialogs.CountShown("Delete", "Report Deleted!"), 1);
  EXPECT_EQ(competition.state.ActiveReport, 0);
  EXPECT_EQ(competition.ReportList.Count(), 1);
  EXPECT_TRUE(competition.RepFieldList.Empty());
  EXPECT_EQ(chosen, 1);
}

// A "No" answer deletes nothing; deleting report 1 while report 2 is active leaves report 2
// active.
TEST_F(ReportListTest, DeletingAnotherReportKeepsTheActiveOneAndNoLeavesAll) {
  NamedReport(1, "Final");
  NamedReport(2, "Heats");
  list.FormActivate();
  list.ReportGridClick(1);  // Final: the last clicked row
  list.ReportGridClick(2);
  competition.state.ActiveReport = 2;
  scripted.dialogs.Answer(false);
  list.DeleteClick();
  EXPECT_EQ(competition.ReportList.Count(), 2);
  list.ReportGridClick(1);
  competition.state.ActiveReport = 2;  // the other report stays active
  scripted.dialogs.Answer(true);
  list.DeleteClick();
  EXPECT_EQ(ReportNameByNumber(competition, 2), "Heats");
  EXPECT_EQ(competition.ReportList.Count(), 1);
  EXPECT_EQ(competition.state.ActiveReport, 2);
}

TEST_F(ReportListTest, DeleteBeforeAnyClickNamesTheMarkedReport) {
  NamedReport(1, "Final");
  competition.state.ActiveReport = 1;
  list.FormActivate();  // one report: the first clicked row (2) holds none
  scripted.dialogs.Answer(true);
  list.DeleteClick();
  ASSERT_FALSE(scripted.dialogs.Messages().empty());
  EXPECT_EQ(scripted.dialogs.Messages()[0].text, "Final");
  EXPECT_TRUE(competition.ReportList.Empty());
  EXPECT_EQ(scripted.dialogs.CountShown("Delete", "Report Deleted!"), 1);
}

// View calls the show hook only while no selected field is untrusted.
TEST_F(ReportListTest, ViewRefusesAnUntrustedReport) {
  NamedReport(1, "Final");
  Select(1, 1, {1});
  list.FormActivate();
  list.ReportGridClick(1);
  list.ViewClick();
  EXPECT_EQ(viewed, 1);
  SetRepFieldTrust(competition, 1, 1, false);
  list.ViewClick();
  EXPECT_EQ(viewed, 1);
  EXPECT_EQ(scripted.dialogs.CountShown("Report Not Trusted", "Please edit this Report"), 1);
}

// With no active report the chooser activates the lowest-numbered report (2, "Zeta") and orders
// names without regard to case, unlike the report list.
TEST_F(ReportListTest, ChooserCancelLeavesTheFirstReportActive) {
  NamedReport(2, "Zeta");
  NamedReport(5, "Alpha");
  NamedReport(6, "beta");
  TChangeActiveReportForm chooser{services};
  chooser.FormActivate();
  EXPECT_EQ(competition.state.ActiveReport, 2);
  EXPECT_EQ(chooser.Text, "Zeta");
  EXPECT_EQ(chooser.Items, (std::vector<std::string>{"Alpha", "beta", "Zeta"}));
  EXPECT_EQ(chooser.CancelClick(), ModalResult::Cancel);
  EXPECT_EQ(competition.state.ActiveReport, 2);
}

TEST_F(ReportListTest, ChooserOKTakesTheNamedReportAndWarnsWhenUntrusted) {
  NamedReport(2, "Zeta");
  NamedReport(5, "Alpha");
  Select(5, 1, {1});
  SetRepFieldTrust(competition, 5, 1, false);
  TChangeActiveReportForm chooser{services};
  chooser.FormActivate();
  chooser.ActiveReportCBChange("Alpha");
  EXPECT_EQ(chooser.OKClick(), ModalResult::OK);
  EXPECT_EQ(competition.state.ActiveReport, 5);
  EXPECT_TRUE(competition.state.UnsavedData);
  EXPECT_EQ(scripted.dialogs.CountShown("Report Not Trusted", "Please check at Reports"), 1);

  // An unknown name sets ActiveReport to 0 and adds no message.
  chooser.ActiveReportCBChange("Nobody");
  chooser.OKClick();
  EXPECT_EQ(competition.state.ActiveReport, 0);
  EXPECT_EQ(scripted.dialogs.Messages().size(), 1u);
}

}  // namespace
}  // namespace quenchel::testing
