/*
 * Drives TPrintPreviewForm through the shared Rig. A two-column, 130-row grid printout is
 * registered under kCompetitors, and each test opens the form on an 845 × 1150 RecordingSurface.
 * It then checks the drawing, the page tabs, navigation, zoom and printing. The fixture's print
 * callback counts runs and samples PrintToPrinter while it runs. onRepaint counts repaint
 * requests, so a page move can be told apart from a move that changed nothing. Most tests call
 * FormShow first, because that call renders page one and fills the page list that tabs and
 * navigation read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/grid_pages.h"
#include "print/print_preview_form.h"
#include "print/printouts.h"
#include "print/schedule_pages.h"
#include "print_test_rig.h"

namespace quenchel::print_test {
namespace {

using Doc = RecordingSurface::DocumentEvent;

// gtest builds a fresh fixture for each test, so the counters below start at zero every time.
class PrintPreviewTest : public ::testing::Test {
 protected:
  PrintPreviewTest() {
    // The lambda is the registered print command; it samples PrintToPrinter at call time so the
    // print test can check that the flag was raised during the run and lowered after it.
    RegisterGridPrintout(rig.preview, rig.previewed, TPrintPreviewForm::kCompetitors, grid, [this] {
      ++printed;
      printedWhilePrinting = rig.print.PrintToPrinter;
    });
    // Counts repaint requests only, which lets the navigation test show that a move past either
    // end asks for none.
    rig.preview.onRepaint = [this] { ++repaints; };
  }

  // Rig supplies a 96 dpi screen resolution and a recording 600 dpi A4 printer surface of 4960 ×
  // 7016.
  Rig rig;
  // 130 rows in one band: three pages on the 845 × 1150 preview page.
  Grid grid = MakeGrid(2, 130, 40);
  // The page every test opens the preview on, matching the scaled screen size of the A4 printer
  // page.
  RecordingSurface page{845, 1150, 96};
  int printed = 0;
  // Set by the print callback from PrintToPrinter at the moment it runs.
  bool printedWhilePrinting = false;
  int repaints = 0;
};

// With PrintToPrinter off, page setup scales the printer page to the screen and makes that the
// working page size. With it on, the working size stays the printer's 4960 × 7016 while the
// on-screen surface keeps its scaled size.
TEST_F(PrintPreviewTest, PageSetUpScalesTheA4PrinterPageToTheScreen) {
  rig.preview.PreviewPageSetup(4960, 7016);
  EXPECT_EQ(rig.competition.state.PrinterResolution, 600);
  EXPECT_EQ(rig.preview.SurfaceWidth(), 845);
  EXPECT_EQ(rig.preview.SurfaceHeight(), 1150);
  EXPECT_EQ(rig.print.PageWidth, 845);
  EXPECT_EQ(rig.print.PageHeight, 1150);
  EXPECT_EQ(rig.preview.PanelColour(), (Rgb{192, 192, 192}));

  rig.print.PrintToPrinter = true;
  rig.preview.PreviewPageSetup(4960, 7016);
  EXPECT_EQ(rig.print.PageWidth, 4960);
  EXPECT_EQ(rig.print.PageHeight, 7016);
  EXPECT_EQ(rig.preview.SurfaceWidth(), 845);
}

TEST_F(PrintPreviewTest, ScalingNeedsBothResolutions) {
  EXPECT_EQ(TPrintPreviewForm::ScaledToScreen(4960, 600, 96, 1.065), 845);
  EXPECT_EQ(TPrintPreviewForm::ScaledToScreen(7016, 600, 96, 1.025), 1150);
  EXPECT_EQ(TPrintPreviewForm::ScaledToScreen(4960, 0, 96, 1.065), 0);
  EXPECT_EQ(TPrintPreviewForm::ScaledToScreen(4960, 600, 0, 1.065), 0);
}

// 130 rows fill three pages and the tab strip gets one tab per page, but only page one's footer
// text is drawn on opening.
TEST_F(PrintPreviewTest, OpeningShowsPageOneAndATabPerPage) {
  rig.preview.Caption = TPrintPreviewForm::kCompetitors;
  rig.preview.FormShow(page);
  EXPECT_EQ(rig.preview.ShownPage(), 1);
  EXPECT_EQ(rig.preview.PageCount(), 3);
  EXPECT_EQ(rig.preview.Tabs(), (std::vector<std::string>{"Page 1", "Page 2", "Page 3"}));
  EXPECT_EQ(page.CountText("Page 1"), 1);
  EXPECT_EQ(page.CountText("Page 2"), 0);

  // The white page framed in green comes first.
  ASSERT_FALSE(page.Rects().empty());
  // The first filled rectangle is the white sheet covering the whole surface, drawn before any
  // content.
  const auto& white = page.Rects()[0];
  EXPECT_EQ(white.colour, (Rgb{255, 255, 255}));
  EXPECT_EQ(white.right, 845);
  EXPECT_EQ(white.bottom, 1150);
  ASSERT_FALSE(page.Polylines().empty());
  EXPECT_EQ(page.Polylines()[0].pen, (Rgb{0, 255, 0}));
  // The third corner of the green frame is the bottom-right pixel, one less than the surface size
  // on each axis.
  EXPECT_EQ(page.Polylines()[0].points[2], (Point{844, 1149}));
  // Rules at the screen's pen width.
  ASSERT_FALSE(page.Lines().empty());
  EXPECT_EQ(page.Lines()[0].width, 1);
}

TEST_F(PrintPreviewTest, ChoosingTheThirdTabShowsPageThree) {
  rig.preview.Caption = TPrintPreviewForm::kCompetitors;
  rig.preview.FormShow(page);
  // TabChange takes a zero-based tab index, so 2 selects page 3 and requests exactly one repaint.
  rig.preview.TabChange(2);
  EXPECT_EQ(repaints, 1);
  EXPECT_EQ(rig.preview.ShownPage(), 3);
  EXPECT_EQ(rig.preview.SelectedTab(), 2);

  RecordingSurface repainted(845, 1150, 96);
  rig.preview.Paint(repainted);
  EXPECT_EQ(repainted.CountText("Page 3"), 1);
  // A single "Page " text shows that the repaint draws page three's footer only, not page one's as
  // well.
  EXPECT_EQ(repainted.FindTextsStartingWith("Page ").size(), 1u);
  EXPECT_EQ(repainted.CountText("Competitors"), 1);
  // Row 130 is drawn while rows 1 and 122 are not, so page three begins after row 122.
  EXPECT_TRUE(repainted.HasText(CellText(0, 130, 40)));
  EXPECT_FALSE(repainted.HasText(CellText(0, 1, 40)));
  EXPECT_FALSE(repainted.HasText(CellText(0, 122, 40)));
  EXPECT_EQ(rig.preview.Tabs().size(), 3u);  // rebuilt, not added to
}

TEST_F(PrintPreviewTest, ToolBarMovesStayWithinThePagesAndRepaintOnlyOnAChange) {
  EXPECT_EQ(rig.preview.PageOfPages(), "");
  rig.preview.NextPage();  // no pages yet
  EXPECT_EQ(repaints, 0);

  rig.preview.Caption = TPrintPreviewForm::kCompetitors;
  rig.preview.FormShow(page);
  EXPECT_EQ(rig.preview.PageOfPages(), "Page 1 of 3");
  EXPECT_TRUE(rig.preview.OnFirstPage());
  // Previous on the first page changes nothing and requests no repaint.
  rig.preview.PreviousPage();
  EXPECT_EQ(repaints, 0);
  rig.preview.NextPage();
  EXPECT_EQ(rig.preview.SelectedTab(), 1);
  rig.preview.LastPage();
  EXPECT_EQ(rig.preview.PageOfPages(), "Page 3 of 3");
  EXPECT_TRUE(rig.preview.OnLastPage());
  rig.preview.NextPage();
  EXPECT_EQ(rig.preview.ShownPage(), 3);
  rig.preview.FirstPage();
  EXPECT_EQ(rig.preview.ShownPage(), 1);
  // The three repaints come from Next, Last and First; the Previous at page one and the Next at
  // page three were ignored.
  EXPECT_EQ(repaints, 3);
}

TEST_F(PrintPreviewTest, ZoomStepsStayInRangeAndFitsUseTheViewport) {
  rig.preview.Caption = TPrintPreviewForm::kCompetitors;
  rig.preview.FormShow(page);  // an 845 × 1150 page
  EXPECT_DOUBLE_EQ(rig.preview.Zoom(), 1.0);
  // One ZoomIn step from 1.0 gives 1.25; the loops below show that repeated steps stop at kMaxZoom
  // and kMinZoom instead of passing them.
  rig.preview.ZoomIn();
  EXPECT_DOUBLE_EQ(rig.preview.Zoom(), 1.25);
  for (int i = 0; i < 20; ++i) rig.preview.ZoomIn();
  EXPECT_DOUBLE_EQ(rig.preview.Zoom(), TPrintPreviewForm::kMaxZoom);
  for (int i = 0; i < 40; ++i) rig.preview.ZoomOut();
  EXPECT_DOUBLE_EQ(rig.preview.Zoom(), TPrintPreviewForm::kMinZoom);

  // FitWidth scales the 845-pixel page to the viewport: 1690 / 845 = 2.
  rig.preview.FitWidth(1690);
  EXPECT_DOUBLE_EQ(rig.preview.Zoom(), 2.0);
  // FitPage takes the smaller ratio: 1690 / 845 = 2 against 575 / 1150 = 0.5.
  rig.preview.FitPage(1690, 575);  // the height decides
  EXPECT_DOUBLE_EQ(rig.preview.Zoom(), 0.5);
  rig.preview.FitPage(0, 575);  // no viewport yet: unchanged
  EXPECT_DOUBLE_EQ(rig.preview.Zoom(), 0.5);

  rig.preview.FormShow(page);  // every opening starts at the page's own size
  EXPECT_DOUBLE_EQ(rig.preview.Zoom(), 1.0);
}

// A caption with no registered printout draws nothing, not even the white sheet, and shows no
// message.
TEST_F(PrintPreviewTest, UnknownCaptionDrawsNothing) {
  rig.preview.Caption = "Nothing Here";
  rig.preview.FormShow(page);
  rig.preview.Paint(page);
  EXPECT_EQ(page.DrawCount(), 0u);
  EXPECT_TRUE(rig.dialogs.Messages().empty());
}

// With no printer installed, the message box appears once across FormShow and two Paint calls, and
// nothing at all is drawn.
TEST_F(PrintPreviewTest, NoPrinterShowsTheBoxOnceAndDrawsNothing) {
  rig.printing.installed = false;
  rig.preview.Caption = TPrintPreviewForm::kCompetitors;
  rig.preview.FormShow(page);
  rig.preview.Paint(page);
  rig.preview.Paint(page);
  EXPECT_EQ(rig.dialogs.CountShown("No Printer", "Printer Not Installed"), 1);
  EXPECT_EQ(rig.dialogs.Messages().size(), 1u);
  EXPECT_EQ(page.DrawCount(), 0u);
}

// PrintClick runs the caption's command with PrintToPrinter raised, lowers it afterwards and asks
// for one repaint. Without a printer it shows the no-printer box and skips the command.
TEST_F(PrintPreviewTest, PrintRunsTheCaptionsCommandWhilePrinting) {
  rig.preview.Caption = TPrintPreviewForm::kCompetitors;
  rig.preview.FormShow(page);
  rig.preview.PrintClick();
  EXPECT_EQ(printed, 1);
  EXPECT_TRUE(printedWhilePrinting);
  EXPECT_FALSE(rig.print.PrintToPrinter);
  EXPECT_EQ(repaints, 1);

  rig.printing.installed = false;
  rig.preview.PrintClick();
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(rig.dialogs.CountShown("No Printer", "Printer Not Installed"), 1);
}

TEST_F(PrintPreviewTest, NothingIsPaintedWhilePrinting) {
  rig.preview.Caption = TPrintPreviewForm::kCompetitors;
  rig.preview.FormShow(page);
  // Drops page one's drawing from FormShow, so the count covers only the Paint made with
  // PrintToPrinter set.
  page.ClearRecording();
  rig.print.PrintToPrinter = true;
  rig.preview.Paint(page);
  EXPECT_EQ(page.DrawCount(), 0u);
}

TEST_F(PrintPreviewTest, LayoutGridDrawsLabelledCentimetreSquares) {
  rig.preview.Caption = TPrintPreviewForm::kCompetitors;
  rig.preview.ShowLayoutGrid = true;
  rig.preview.FormShow(page);
  const int cm = 37;  // trunc(96 / 2.54)
  const auto* first = page.FirstText("1, 1");
  ASSERT_NE(first, nullptr);
  // Each square's label sits 5 pixels in from its top-left corner; square (31, 31) starts 30
  // square widths in on both axes.
  EXPECT_EQ(first->x, 5);
  EXPECT_EQ(first->y, 5);
  const auto* last = page.FirstText("31, 31");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->x, 30 * cm + 5);
  EXPECT_EQ(last->y, 30 * cm + 5);
  // The first coordinate 31 appears on 31 labels, one for each square in that line of the grid.
  EXPECT_EQ(page.FindTextsStartingWith("31, ").size(), 31u);
  // The page frame, then 31 × 31 squares.
  ASSERT_GE(page.Polylines().size(), 1u + 31u * 31u);
  // Polyline 0 is the page frame, so index 1 is the first square: a closed five-point outline
  // reaching cm + 1 = 38 on each axis.
  EXPECT_EQ(page.Polylines()[1].points,
            (std::vector<Point>{{0, 0}, {cm + 1, 0}, {cm + 1, cm + 1}, {0, cm + 1}, {0, 0}}));
}

// ShowPrintPreview sets the caption only for the modal showing and clears it once the modal call
// returns, here after a Cancel.
TEST_F(PrintPreviewTest, CaptionIsSetOnlyWhileTheWindowIsShown) {
  ScriptedFormHost host;
  std::string seen;
  host.Then([&](Form& form) {
    seen = static_cast<TPrintPreviewForm&>(form).Caption;
    return ModalResult::Cancel;
  });
  ShowPrintPreview(host, rig.preview, TPrintPreviewForm::kSchedule);
  EXPECT_EQ(seen, "Schedule");
  EXPECT_EQ(rig.preview.Caption, "");
  EXPECT_EQ(host.Shown(), (std::vector<std::string>{"TPrintPreviewForm"}));
}

TEST_F(PrintPreviewTest, ReportPagesAreCountedFromPageOne) {
  std::vector<int> rendered;
  // The printout announces its pages through NewPageList and PageBegins. CountReportPages renders
  // page 1 once and takes the count, first and last from those announcements.
  rig.preview.RegisterPrintout(TPrintPreviewForm::kReport, [&](Surface&, int wanted) {
    rendered.push_back(wanted);
    rig.preview.NewPageList();
    rig.preview.PageBegins(1);
    rig.preview.PageBegins(2);
  });
  EXPECT_EQ(rig.preview.CountReportPages(page), 2);
  EXPECT_EQ(rendered, (std::vector<int>{1}));
  EXPECT_EQ(rig.preview.Report().first, 1);
  EXPECT_EQ(rig.preview.Report().last, 2);

  rig.preview.Caption = TPrintPreviewForm::kReport;
  rig.preview.FormShow(page);
  // On the report printout, TabChange(1) records the selected tab in Report() and shows page 2.
  rig.preview.TabChange(1);
  EXPECT_EQ(rig.preview.Report().selectedTab, 1);
  EXPECT_EQ(rig.preview.ShownPage(), 2);
}

// Buttons are placed from the right edge with a 10-pixel gap before each: cancel at 600 − 10 − 80
// = 510, and print at 510 − 10 − 75 = 425.
TEST_F(PrintPreviewTest, ButtonsAreLaidOutFromTheRight) {
  const auto lefts = TPrintPreviewForm::LayOutButtons(600, 75, 80);
  EXPECT_EQ(lefts.cancel, 600 - 10 - 80);
  EXPECT_EQ(lefts.print, 600 - 10 - 80 - 10 - 75);
}

TEST_F(PrintPreviewTest, SchedulePrintsPagesOneToThePageCount) {
  DSNode shoeing;
  shoeing.SetCell(0, "1");
  shoeing.SetCell(4, "2");
  shoeing.SetCell(13, "1");
  rig.competition.ClassList.AddSorted(shoeing);
  rig.competition.state.ActiveClass = 1;
  // Grid(14, 1) is 14 columns and a heading row; each inner loop turn appends one row, giving 12
  // rounds × 2 forges = 24 rows.
  Grid placeTable(14, 1);
  placeTable.SetCell(0, 0, "id Class");
  for (int r = 1; r <= 12; ++r)
    for (int f = 1; f <= 2; ++f) {
      const int row = placeTable.RowCount();
      placeTable.SetRowCount(row + 1);
      placeTable.SetCell(1, row, std::to_string(r));
      placeTable.SetCell(2, row, "Forge " + std::to_string(f));
    }
  ScriptedPrintDialog dialog;
  // Confirm makes the scripted print dialog accept the request, so PrintClick goes on to print.
  dialog.Confirm();
  RegisterSchedulePrintout(rig.preview, rig.previewed, dialog, placeTable, [] { return ScheduleCaptions{}; });

  rig.preview.Caption = TPrintPreviewForm::kSchedule;
  rig.preview.FormShow(page);
  EXPECT_EQ(rig.preview.PageCount(), 2);  // nine rounds a page
  rig.preview.PrintClick();

  ASSERT_EQ(dialog.Requests().size(), 1u);
  const PrintRequest& asked = dialog.Requests()[0];
  EXPECT_EQ(asked.copies, 1);
  // The dialog is offered all pages, with page numbers enabled and the range running from 1 to the
  // page count of 2.
  EXPECT_EQ(asked.pages, PrintPages::All);
  EXPECT_TRUE(asked.pageNumbersEnabled);
  EXPECT_EQ(asked.fromPage, 1);
  EXPECT_EQ(asked.toPage, 2);
  EXPECT_EQ(asked.maxPage, 2);
  // Both pages go out as one document, with a single sheet break between them.
  EXPECT_EQ(rig.printer.DocumentEvents(), (std::vector<Doc>{Doc::Begin, Doc::NewSheet, Doc::End}));
  EXPECT_EQ(rig.printer.CountText("Round : 1"), 1);
  EXPECT_EQ(rig.printer.CountText("Round : 12"), 1);
  EXPECT_FALSE(rig.print.PrintToPrinter);
}

}  // namespace
}  // namespace quenchel::print_test
