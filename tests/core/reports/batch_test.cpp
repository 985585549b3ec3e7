/*
 * Tests the batch list window, the batch title prompt, the batch report editor and PrintBatch, all
 * on the shared report-window fixture. Helpers such as AddBatch, NamedReport and Select put
 * records straight into the competition. Each test queues its scripted form replies (Then) and
 * dialog answers (Answer) before the click that opens the window, because the replies are used in
 * the order they were queued. Results are read back from the competition, from the list grid, from
 * the recorded messages and from the print dialog requests and printer document titles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file/competition_file.h"
#include "platform/scripted_dialogs.h"
#include "reports/batch_forms.h"
#include "reports/batch_print.h"
#include "reports/rep_fields.h"
#include "reports/report_records.h"
#include "report_windows_fixture.h"
#include "store/competition.h"

namespace quenchel::testing {
namespace {

// Both windows under test share the fixture's services, so the batch window and the checks see the
// same competition and scripted platform.
class BatchTest : public ReportWindowsFixture {
 protected:
  // Character n of the batch-flag cell is 'Y' when the report is in batch n and '-' when it is
  // not, so "-Y" means batch 1 only.
  std::string FlagsOf(int report) const { return std::string(Report(report).Cell(report_cell::kBatchFlags)); }

  TBatchPrintReportsForm batches{services};
};

TEST_F(BatchTest, TheListSortsNamesAndKeepsItsLineNumbers) {
  AddBatch(0, "Sunday");
  AddBatch(1, "Friday");
  AddBatch(2, "Saturday");
  batches.FormActivate();
  EXPECT_EQ(RowsOf(batches.sgBatchReports),
            (Rows{{"", "Batch Name"}, {"1", "Friday"}, {"2", "Saturday"}, {"3", "Sunday"}}));
  EXPECT_TRUE(batches.ButtonsEnabled);
  // Row 2 is Saturday, whose batch number is 2, so the click maps the row to its batch number and
  // not to the line.
  batches.sgBatchReportsClick(2);
  EXPECT_EQ(batches.CurrentBatch(), 2);
  EXPECT_EQ(RowsOf(BuildBatchListGrid(competition)), RowsOf(batches.sgBatchReports));

  // With no batches the grid keeps a single blank data row, and the buttons are turned off.
  competition.BatchList.Clear();
  batches.FormActivate();
  EXPECT_EQ(RowsOf(batches.sgBatchReports), (Rows{{"", "Batch Name"}, {"", ""}}));
  EXPECT_FALSE(batches.ButtonsEnabled);
}

// Adding a batch takes the lowest free number (1 here, because Friday holds 0). Only the reports
// moved to Selected get flags, and the title prompt is emptied for the next add.
TEST_F(BatchTest, AddingABatchAsksItsTitleThenMovesReports) {
  NamedReport(1, "Final");
  NamedReport(2, "Apprentice");
  AddBatch(0, "Friday");
  scripted.forms.Then([](Form& form) {
    auto& prompt = dynamic_cast<TfmBatchTitle&>(form);
    // OK stays disabled and a click returns None until a title has been typed.
    EXPECT_FALSE(prompt.OKEnabled());
    EXPECT_EQ(prompt.OKClick(), ModalResult::None);
    prompt.tbBatchTitleChange("Saturday");
    return prompt.OKClick();
  });
  scripted.forms.Then([](Form& form) {
    auto& editor = dynamic_cast<TfmEditBatchReports&>(form);
    EXPECT_EQ(editor.Caption, "Add Batch");
    // The available reports are listed by name, whatever their report numbers.
    EXPECT_EQ(editor.Available, (std::vector<std::string>{"Apprentice", "Final"}));
    editor.lbAvailableDblClick(1);  // Final
    EXPECT_EQ(editor.Selected, (std::vector<std::string>{"Final"}));
    EXPECT_EQ(editor.AvailableCaption, "Available : 1 ");
    EXPECT_EQ(editor.SelectedCaption, "Selected : 1 ");
    return editor.OKClick();
  });
  batches.FormActivate();
  batches.AddClick();
  EXPECT_EQ(batches.CurrentBatch(), 1);
  EXPECT_EQ(BatchNameByNumber(competition, 1), "Saturday");
  // That is 41 characters in all: '-' for batch 0, which Final is not in, then 'Y' for the new
  // batch 1.
  EXPECT_EQ(FlagsOf(1), "-Y" + std::string(39, '-'));
  // Apprentice was not chosen, so its empty flag text is left untouched rather than padded with
  // '-'.
  EXPECT_EQ(FlagsOf(2), "");
  EXPECT_TRUE(batches.TitlePrompt().tbBatchTitle.empty());
  EXPECT_TRUE(competition.state.UnsavedData);  // batches are saved with the competition
  EXPECT_EQ(RowsOf(batches.sgBatchReports), (Rows{{"", "Batch Name"}, {"1", "Friday"}, {"2", "Saturday"}}));
}

// A report with empty flag text that is then put in batch 3 must keep that membership through
// PrepareSave and ReadCompetitionText.
TEST_F(BatchTest, MembershipOfANewReportSurvivesSavingAndReading) {
  NamedReport(1, "Final");  // made since the file was read: no flag text
  AddBatch(3, "Saturday");
  AddReportToBatch(competition, 3, 1);
  const PreparedSave save = PrepareSave(competition, "show.FCR", scripted.dialogs);
  ASSERT_TRUE(save.refused.empty());
  Competition reread;
  ASSERT_EQ(ReadCompetitionText(reread, save.text, scripted.dialogs), 1);
  EXPECT_TRUE(ReportInBatch(*FindReport(reread, 1), 3));
  EXPECT_FALSE(ReportInBatch(*FindReport(reread, 1), 2));
}

// Deleting clears the batch's position in every report's flags. A later batch that reuses the same
// number therefore starts with no reports.
TEST_F(BatchTest, DeletingABatchResetsItsFlagsSoANewBatchStartsEmpty) {
  NamedReport(1, "Final", "YY");
  NamedReport(2, "Heats", "-Y");
  AddBatch(0, "Friday");
  AddBatch(1, "Saturday");
  batches.FormActivate();
  // Saturday sorts to row 2 and has batch number 1.
  batches.sgBatchReportsClick(2);  // Saturday, batch 1
  // The first confirmation is answered No, which leaves the batch, the flags and the unsaved
  // marker as they were.
  scripted.dialogs.Answer(false);
  batches.DeleteClick();
  EXPECT_EQ(RowsOf(batches.sgBatchReports), (Rows{{"", "Batch Name"}, {"1", "Friday"}, {"2", "Saturday"}}));
  EXPECT_TRUE(ReportInBatch(Report(2), 1));
  EXPECT_FALSE(competition.state.UnsavedData);
  scripted.dialogs.Answer(true);
  batches.DeleteClick();
  // Both delete attempts asked with the same caption and text. The first of them is checked below.
  EXPECT_EQ(scripted.dialogs.Messages().size(), 2u);
  EXPECT_TRUE(competition.state.UnsavedData);
  EXPECT_EQ(scripted.dialogs.Messages()[0].caption, "Delete Batch");
  EXPECT_EQ(scripted.dialogs.Messages()[0].text, "Delete Batch Record: Saturday?");
  EXPECT_FALSE(ReportInBatch(Report(1), 1));
  EXPECT_FALSE(ReportInBatch(Report(2), 1));
  // Only position 1 is cleared, so Final stays in Friday (batch 0).
  EXPECT_TRUE(ReportInBatch(Report(1), 0));
  EXPECT_EQ(NextFreeBatchNumber(competition), 1);
  EXPECT_EQ(RowsOf(batches.sgBatchReports), (Rows{{"", "Batch Name"}, {"1", "Friday"}}));

  TfmEditBatchReports& editor = batches.Editor();
  editor.lblNo = 1;
  editor.FillBatchEditor(1);
  EXPECT_TRUE(editor.Selected.empty());
}

// In Edit mode, with no reports at all, FormActivate returns false after a message. In Add mode,
// number kMaxBatches is refused and nothing is stored.
TEST_F(BatchTest, TheEditorRefusesWithoutReportsAndTheFortyFirstBatch) {
  TfmEditBatchReports& editor = batches.Editor();
  editor.Caption = TfmEditBatchReports::kEditCaption;
  EXPECT_FALSE(editor.FormActivate());
  EXPECT_EQ(scripted.dialogs.CountShown("Reports", "There are no Reports to add to a Batch"), 1);

  editor.Caption = TfmEditBatchReports::kAddCaption;
  editor.lblNo = kMaxBatches;
  editor.tbBatchTitle = "One too many";
  editor.OKClick();
  EXPECT_EQ(scripted.dialogs.CountShown("Error", "Maximum Batches used!"), 1);
  EXPECT_TRUE(competition.BatchList.Empty());
}

// SetRepFieldTrust false on class 1 of a report in the batch frames the batch's row. Printing that
// batch stops at a message, before any print dialog opens.
TEST_F(BatchTest, AnUntrustedBatchIsFramedAndRefused) {
  NamedReport(1, "Final", "Y");
  Select(1, 1, {1});
  SetRepFieldTrust(competition, 1, 1, false);
  AddBatch(0, "Friday");
  batches.FormActivate();
  EXPECT_TRUE(batches.RowFramed(1));
  // No row has been clicked, so the current batch is still 0.
  batches.PrintBatchClick();  // batch 0 before any click
  EXPECT_EQ(scripted.dialogs.CountShown("Report Not Trusted", "Please check the Reports in this Batch at Reports"), 1);
  EXPECT_TRUE(printDialog.Requests().empty());
  EXPECT_TRUE(printer.DocumentTitles().empty());
}

// One scored competitor and three reports, each selecting class 1 field 1. Zeta is in batches 0
// and 2, Alpha in batch 0 and Mid in batch 2.
class BatchPrintTest : public BatchTest {
 protected:
  BatchPrintTest() {
    AddCompetitor(501, "Ann", "Ash");
    AddScore(501, 1, {{1, "5"}});
    NamedReport(1, "Zeta", "Y-Y");
    NamedReport(2, "Alpha", "Y");
    NamedReport(3, "Mid", "--Y");
    for (int report : {1, 2, 3}) Select(report, 1, {1});
  }
};

// A whole batch uses one print dialog and makes one job per report, in name order. PrintBatch
// returns the number of jobs, and the last report printed becomes the current report name.
TEST_F(BatchPrintTest, EachReportOfTheBatchIsItsOwnJobInNameOrder) {
  printDialog.Confirm();
  EXPECT_EQ(PrintBatch(context, printDialog, 0), 2);
  EXPECT_EQ(printDialog.Requests().size(), 1u);
  EXPECT_EQ(printer.DocumentTitles(), (std::vector<std::string>{"Alpha", "Zeta"}));
  EXPECT_EQ(competition.ReportList.First()->Cell(report_cell::kName), "Alpha");
  EXPECT_EQ(competition.state.CurrentReportName, "Zeta");

  // A report in two batches is printed by both.
  printDialog.Confirm();
  // Batch 2 holds Mid and Zeta, so Zeta, which is last by name, is printed last.
  PrintBatch(context, printDialog, 2);
  EXPECT_EQ(printer.DocumentTitles().back(), "Zeta");
}

// Cancel prints nothing and returns 0. Batch 7 has no reports, yet its dialog was still shown,
// which makes two requests.
TEST_F(BatchPrintTest, ACancelledDialogOrAnEmptyBatchPrintsNothing) {
  printDialog.Cancel();
  EXPECT_EQ(PrintBatch(context, printDialog, 0), 0);
  printDialog.Confirm();
  EXPECT_EQ(PrintBatch(context, printDialog, 7), 0);
  EXPECT_EQ(printDialog.Requests().size(), 2u);
  EXPECT_TRUE(printer.DocumentTitles().empty());
}

// The chosen pages are counted within each report. Each report is one page, so a range starting at
// page 2 prints no jobs, and the dialog offers 1 as the highest page.
TEST_F(BatchPrintTest, TheChosenPagesApplyToEachReportWithinItsOwnPages) {
  struct Case {
    PrintRange range;
    int jobs;
  };
  const std::vector<Case> cases = {
      {PrintRange{1, PrintPages::Selection, 3, 4}, 2},  // page 1 of each
      {PrintRange{1, PrintPages::Range, 1, 1}, 2},
      {PrintRange{1, PrintPages::Range, 2, 9}, 0},  // beyond each one-page report
  };
  for (const Case& c : cases) {
    printDialog.ConfirmWith(c.range);
    EXPECT_EQ(PrintBatch(context, printDialog, 0), c.jobs);
  }
  EXPECT_EQ(printDialog.Requests().front().maxPage, 1);
}

// Without an installed printer there is one message for each report in the batch (two here) and no
// jobs.
TEST_F(BatchPrintTest, WithoutAPrinterEachReportSaysSo) {
  scripted.printing.installed = false;
  printDialog.Confirm();
  EXPECT_EQ(PrintBatch(context, printDialog, 0), 0);
  EXPECT_EQ(scripted.dialogs.Messages().size(), 2u);
  EXPECT_TRUE(printer.DocumentTitles().empty());
}

// The print button prints the current batch, which is 0 before any click, and shows no messages.
TEST_F(BatchPrintTest, TheWindowPrintsTheCurrentBatch) {
  AddBatch(0, "Friday");
  printDialog.Confirm();
  batches.FormActivate();
  batches.PrintBatchClick();
  EXPECT_EQ(printer.DocumentTitles(), (std::vector<std::string>{"Alpha", "Zeta"}));
  EXPECT_TRUE(scripted.dialogs.Messages().empty());
}

}  // namespace
}  // namespace quenchel::testing
