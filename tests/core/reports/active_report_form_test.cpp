// The Active Report window: what activation shows, its buttons, the cell alignment and
// Data Check colours, the preview's "Report" printout and the Save as Webpage command.

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "forms/form_services.h"
#include "file/atomic_file.h"
#include "platform/scripted_platform.h"
#include "print/print_context.h"
#include "print/print_preview_form.h"
#include "print/print_state.h"
#include "print/recording_surface.h"
#include "reports/active_report_form.h"
#include "report_fixture.h"
#include "store/cell_text.h"

namespace quenchel::testing {
namespace {

using Kind = ScriptedDialogs::Kind;

// Captures each write without touching the disk; setting succeed to false makes the write fail
// with a "disk full" message.
class RecordingWriter final : public FileWriter {
 public:
  WriteResult WriteWholeFile(const std::string& path, std::string_view bytes) override {
    paths.push_back(path);
    texts.emplace_back(bytes);
    // The error text is empty on success.
    return {succeed, succeed ? "" : "disk full"};
  }
  bool succeed = true;
  std::vector<std::string> paths;
  std::vector<std::string> texts;
};

class ActiveReportFormTest : public ReportFixture {
 protected:
  // Sets up one class with one scored field and three competitors, plus two reports, each with a
  // class-1 selection.
  ActiveReportFormTest() {
    competition.state.ScreenResolution = 96;
    AddClass(1, "Open");
    AddFieldTitles(1, {"Shoe"});
    AddCompetitor(101, "Ann", "Smith", "Reds");
    AddCompetitor(102, "Bob", "Jones", "Blues");
    AddCompetitor(103, "Cy", "Brown", "Reds");
    AddScore(101, 1, {{1, "7"}});
    AddScore(102, 1, {{1, "9"}});
    AddScore(103, 1, {{1, "8"}});
    // Cell 1 becomes CurrentReportName on activation and cell 2 the Heading, as the tests below
    // check.
    DSNode& report = AddReport(1, "I");
    report.SetCell(1, "Final");
    report.SetCell(2, "Open Results");
    Select(1, 1, {1});
    DSNode& teams = AddReport(2, "T");
    teams.SetCell(1, "Teams");
    teams.SetCell(2, "Team Results");
    Select(2, 1, {1});
    // Report 1 is active, so activation shows it without calling the chooser.
    competition.state.ActiveReport = 1;
  }

  // Data rows of the results table, each row's cells joined by "|".
  std::vector<std::string> DataRows() const {
    std::vector<std::string> rows;
    const Grid& grid = form.ResultsGrid;
    // Row 0 holds the headings, so data starts at row 1.
    for (int r = 1; r < grid.RowCount(); ++r) {
      std::string line;
      for (int c = 0; c < grid.ColCount(); ++c) line += (c ? "|" : "") + std::string(grid.Cell(c, r));
      rows.push_back(line);
    }
    return rows;
  }

  ScriptedPlatform scripted;
  Platform platform = scripted.Get();
  RecordingWriter writer;
  PrintState print;
  TPrintPreviewForm preview{competition, print, scripted.dialogs, scripted.printing};
  RecordingSurface printer{4960, 7016, 600};
  PrintContext context{competition, print, scripted.dialogs, scripted.printing, scripted.clock, preview, printer};
  ScriptedPrintDialog printDialog;
  PrintServices printing{context, printDialog, preview};
  // The form reaches printing through PrintServices, which pairs the preview's context with the
  // scripted print dialog; its file writes go to writer.
  TActiveReportGridForm form{FormServices{competition, platform, &printing, {}}, writer};
};

TEST_F(ActiveReportFormTest, ActivationShowsTheActiveReport) {
  form.FormActivate();
  EXPECT_EQ(form.Heading, "Open Results");
  // Rows are ranked by score, highest first: 9, 8, 7.
  EXPECT_EQ(DataRows(), (std::vector<std::string>{"1 |Bob Jones|102|   9.0|   9.0", "2 |Cy Brown|103|   8.0|   8.0",
                                                  "3 |Ann Smith|101|   7.0|   7.0"}));
  EXPECT_EQ(competition.state.CurrentReportName, "Final");
  EXPECT_TRUE(scripted.dialogs.Messages().empty());
}

TEST_F(ActiveReportFormTest, AnUntrustedReportShowsTheMessageOnceAndAnEmptyTable) {
  form.FormActivate();
  // Clearing the flag between two activations shows a single information box. It also blanks the
  // five cells of every row left over from the first showing.
  SetRepFieldTrust(competition, 1, 1, false);
  form.FormActivate();
  EXPECT_EQ(scripted.dialogs.Messages(),
            (std::vector<ScriptedDialogs::Shown>{{Kind::Information, "Report Not Trusted", "Please check at Reports"}}));
  for (const std::string& row : DataRows()) EXPECT_EQ(row, "||||") << "rows of the earlier showing are emptied";
}

TEST_F(ActiveReportFormTest, WithoutAnActiveReportOnlyTheChooserOpens) {
  // With ActiveReport 0, activation only calls chooseActiveReport and leaves no report shown.
  competition.state.ActiveReport = 0;
  int chooserOpened = 0;
  form.chooseActiveReport = [&] { ++chooserOpened; };
  form.FormActivate();
  EXPECT_EQ(chooserOpened, 1);
  EXPECT_EQ(form.ShownReport(), nullptr);
  EXPECT_TRUE(scripted.dialogs.Messages().empty());
}

TEST_F(ActiveReportFormTest, ChangeReportShowsTheNewActiveReport) {
  form.FormActivate();
  form.ChangeReportClick();  // no chooser yet: the active report again
  EXPECT_EQ(form.Heading, "Open Results");
  form.chooseActiveReport = [&] { competition.state.ActiveReport = 2; };
  form.ChangeReportClick();
  EXPECT_EQ(form.Heading, "Team Results");
  // Team rows sum their members' scores: the team of 101 and 103 scores 7 + 8 = 15.
  EXPECT_EQ(DataRows(), (std::vector<std::string>{"1 |Reds|  15.0|  15.0", "2 |Blues|   9.0|   9.0"}));
  EXPECT_EQ(competition.state.CurrentReportName, "Teams");
  // In this report column 1 is left-aligned (0) and column 0 takes the other value, 2.
  EXPECT_EQ(form.ColumnAlignment(1), 0);
  EXPECT_EQ(form.ColumnAlignment(0), 2);
}

TEST_F(ActiveReportFormTest, ColumnsAlignByTemplate) {
  struct Case {
    std::string_view layout;
    std::vector<int> left;
  } cases[] = {{"I", {1}}, {"IT", {0, 1, 2, 3, 4}}, {"T", {1}}, {"TI", {1, 4}}};
  for (const Case& c : cases) {
    competition.ReportList.First()->SetCell(6, c.layout);
    form.FormActivate();
    for (int column = 0; column < 7; ++column) {
      const bool left = std::find(c.left.begin(), c.left.end(), column) != c.left.end();
      EXPECT_EQ(form.ColumnAlignment(column), left ? 0 : 2) << c.layout << " column " << column;
    }
  }
  competition.state.DataCheckMode = true;
  EXPECT_EQ(form.ColumnAlignment(5), 0) << "Data Check draws every cell left-aligned";
}

TEST_F(ActiveReportFormTest, DataCheckColoursNumbersAndTotalsFromTheSecondRow) {
  form.FormActivate();
  // Columns 2 and 4 are checked from row 2 on and column 1 never is.
  EXPECT_EQ(form.DataCheckFill(2, 2), std::nullopt) << "only in Data Check mode";
  competition.state.DataCheckMode = true;
  EXPECT_EQ(form.DataCheckFill(2, 1), std::nullopt) << "the first data row is not checked";
  EXPECT_EQ(form.DataCheckFill(2, 2), TActiveReportGridForm::kCheckPassed);
  EXPECT_EQ(form.DataCheckFill(4, 2), TActiveReportGridForm::kCheckPassed);
  EXPECT_EQ(form.DataCheckFill(1, 2), std::nullopt);
  // Row 3 belongs to competitor 101 with a total of 7.0, so a number of 999 and a total of 6.0
  // both fail.
  form.ResultsGrid.SetCell(2, 3, "999");
  form.ResultsGrid.SetCell(4, 3, "   6.0");
  EXPECT_EQ(form.DataCheckFill(2, 3), TActiveReportGridForm::kCheckFailed);
  EXPECT_EQ(form.DataCheckFill(4, 3), TActiveReportGridForm::kCheckFailed);
}

// The competitor check answers as a walk of the whole list for each cell did: the first
// competitor of the row's "first last" name decides, and an unknown name fails.
TEST_F(ActiveReportFormTest, DataCheckNumberColoursEqualAWalkOfTheCompetitorList) {
  const std::string_view firsts[] = {"Ann", "Bob", "Cy", ""};
  const std::string_view lasts[] = {"Smith", "Jones", ""};
  // The fixed seed keeps the generated competitors and rows the same on every run.
  std::mt19937 random(12);
  const auto pick = [&random](auto& values) { return values[random() % std::size(values)]; };
  for (int i = 0; i < 40; ++i) {
    // Every seventh number gets a leading zero, so matching must compare values through ReadInt
    // rather than as text.
    const std::string number = (i % 7 == 0 ? "0" : "") + std::to_string(200 + random() % 30);
    competition.CompetitorList.AddSorted(MakeRecord({number, pick(firsts), pick(lasts)}));
  }
  competition.state.DataCheckMode = true;
  form.FormActivate();
  // The reference check also compares names that have a leading or trailing space, produced when
  // an empty first or last name is picked.
  const auto literal = [this](int row) {
    const std::string_view name = form.ResultsGrid.Cell(1, row);
    for (const DSNode& competitor : competition.CompetitorList)
      if (competitor.CellString(1) + " " + competitor.CellString(2) == name)
        return ReadInt(competitor.Cell(0)) == ReadInt(form.ResultsGrid.Cell(2, row)) ? TActiveReportGridForm::kCheckPassed
                                                                                   : TActiveReportGridForm::kCheckFailed;
    return TActiveReportGridForm::kCheckFailed;
  };
  // Rows 2 to 299 get random name and number pairs, and every eleventh row gets a name that is not
  // in the list.
  form.ResultsGrid.SetRowCount(300);
  int passed = 0;
  for (int row = 2; row < form.ResultsGrid.RowCount(); ++row) {
    const std::string name = row % 11 == 0 ? "Dee Nobody" : std::string(pick(firsts)) + " " + std::string(pick(lasts));
    form.ResultsGrid.SetCell(1, row, name);
    form.ResultsGrid.SetCell(2, row, std::to_string(200 + random() % 30));
    const std::optional<Rgb> fill = form.DataCheckFill(2, row);
    EXPECT_EQ(fill, literal(row)) << name << " " << form.ResultsGrid.Cell(2, row);
    passed += fill == TActiveReportGridForm::kCheckPassed ? 1 : 0;
  }
  EXPECT_GT(passed, 0) << "the cases include passing rows";
}

TEST_F(ActiveReportFormTest, PreviewShowsTheReportPrintoutAndPrintsItsPages) {
  form.FormActivate();
  competition.ReportList.First()->SetCell(8, "P");
  std::string captionWhileShown;
  // The callback plays the modal session: it opens the preview, checks the report's rows on the
  // page, confirms the print dialog and prints.
  scripted.forms.Then([&](Form& shown) {
    captionWhileShown = static_cast<TPrintPreviewForm&>(shown).Caption;
    RecordingSurface page(800, 1100, 96);
    preview.FormShow(page);
    EXPECT_TRUE(page.HasText("Bob Jones"));
    printDialog.Confirm();
    preview.PrintClick();
    return ModalResult::Cancel;
  });
  form.PrintPreviewClick();
  EXPECT_EQ(captionWhileShown, "Report");
  EXPECT_EQ(preview.Caption, "");
  EXPECT_EQ(scripted.printing.orientation, PageOrientation::Portrait);
  ASSERT_EQ(printDialog.Requests().size(), 1u);
  // The confirmed dialog offered a single page, and the printer document is titled with the report
  // name from cell 1.
  EXPECT_EQ(printDialog.Requests()[0].maxPage, 1);
  EXPECT_EQ(printer.DocumentTitles(), (std::vector<std::string>{"Final"}));
  EXPECT_TRUE(printer.HasText("Bob Jones"));
  EXPECT_FALSE(print.PrintToPrinter);
}

TEST_F(ActiveReportFormTest, SaveAsWebpageAsksForTheFileFlashesAndWrites) {
  competition.state.CurrentFileName = "/shows/spring.FCR";
  form.FormActivate();
  // Queues the path the scripted file dialog will return.
  scripted.files.Choose("/shows/final.htm");
  form.HTMLClick();
  ASSERT_EQ(scripted.files.Requests().size(), 1u);
  const FileDialogRequest& asked = scripted.files.Requests()[0].request;
  EXPECT_EQ(asked.title, "Save as Webpage");
  EXPECT_EQ(asked.defaultExtension, "htm");
  EXPECT_EQ(asked.fileName, "Final");
  // The file name comes from the report name, and the folder from the directory part of
  // CurrentFileName.
  EXPECT_EQ(asked.initialFolder, "/shows");
  EXPECT_EQ(scripted.dialogs.Messages(),
            (std::vector<ScriptedDialogs::Shown>{{Kind::Flash, "Save as WebPage ", "Saved"}}));
  ASSERT_EQ(writer.paths, (std::vector<std::string>{"/shows/final.htm"}));
  EXPECT_NE(writer.texts[0].find("Bob Jones"), std::string::npos);
  EXPECT_FALSE(form.WebpageGrid.empty());
}

// A page that could not be written is never flashed "Saved".
TEST_F(ActiveReportFormTest, ACancelledSaveWritesNothingAndAFailedOneSaysSo) {
  form.FormActivate();
  // A cancelled file dialog (nullopt) writes nothing and shows no message.
  scripted.files.Choose(std::nullopt);
  form.HTMLClick();
  EXPECT_TRUE(writer.paths.empty());
  EXPECT_TRUE(scripted.dialogs.Messages().empty());

  // A failed write shows an information box and sets the status text instead of flashing "Saved".
  writer.succeed = false;
  scripted.files.Choose("/nowhere/final.htm");
  form.HTMLClick();
  EXPECT_EQ(scripted.dialogs.Messages(),
            (std::vector<ScriptedDialogs::Shown>{{Kind::Information, "Save Error", "Unable to save as HTML"}}));
  EXPECT_EQ(competition.StatusText(), "Unable to Save as HTML");
}

TEST_F(ActiveReportFormTest, CloseEmptiesTheTable) {
  form.FormActivate();
  // Closing blanks every data cell.
  form.CancelClick();
  for (const std::string& row : DataRows()) EXPECT_EQ(row, "||||");
}

TEST_F(ActiveReportFormTest, PrintersButtonNeedsAPrinter) {
  // SetUpPTRClick opens printer setup only while a printer is installed; without one it shows a
  // single no-printer box.
  form.SetUpPTRClick();
  EXPECT_EQ(scripted.printing.setupShown, 1);
  scripted.printing.installed = false;
  form.SetUpPTRClick();
  EXPECT_EQ(scripted.printing.setupShown, 1);
  EXPECT_EQ(scripted.dialogs.CountShown("No Printer", "Printer Not Installed"), 1);
}

}  // namespace
}  // namespace quenchel::testing
