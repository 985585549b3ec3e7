/*
 * Tests how label rows are placed on sheets and drawn. LabelStockOf turns a layout into a stock of
 * rows, columns and label sizes. PlaceLabels gives each label a page, a position on its sheet
 * counted from 1, and a pixel box, plus the start for the next run. LabelSheetPages draws a grid
 * built by BuildLabelGrid onto a preview or printer surface through the fixture's context, and the
 * tests count the recorded texts and outlines.
 */
#include "sheets/label_pages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sheets/label_grid.h"
#include "sheets/label_layout.h"
#include "sheets_fixture.h"

namespace quenchel::sheets_test {
namespace {

// The built-in template gives 21 labels per sheet, 63.5 wide.
LabelStock SevenByThree() { return LabelStockOf(BuiltInLabelTemplate()); }

TEST(LabelPlacement, AStartOfFiveFillsTheRestOfTheSheetThenTheNext) {
  const LabelStock stock = SevenByThree();
  EXPECT_EQ(stock.PerSheet(), 21);
  EXPECT_DOUBLE_EQ(stock.width, 63.5);  // centimetres read in millimetres
  // From start 5, sheet 1 has positions 5 to 21 free, which holds 17 labels (spots 0 to 16). The
  // other 3 labels take positions 1 to 3 of sheet 2, so the next start is 4.
  const LabelRun run = PlaceLabels(stock, 5, 20, 600, 600);
  ASSERT_EQ(run.spots.size(), 20u);
  EXPECT_EQ(run.pages, 2);
  EXPECT_EQ(run.spots[0].page, 1);
  EXPECT_EQ(run.spots[0].position, 5);
  EXPECT_EQ(run.spots[16].page, 1);
  EXPECT_EQ(run.spots[16].position, 21);
  EXPECT_EQ(run.spots[17].page, 2);
  EXPECT_EQ(run.spots[17].position, 1);
  EXPECT_EQ(run.spots[19].position, 3);
  EXPECT_EQ(run.nextStart, 4);
}

TEST(LabelPlacement, NextStartIsTheFirstFreePositionOfTheLastSheet) {
  struct Case {
    int start, count, perSheet, next;
  };
  // The cases show these rules. A full sheet, or a run ending on a sheet's last position, gives 1.
  // No labels keeps the start. A start of 0 or past the sheet acts as 1, so 22 or 0 with two
  // labels gives 3. Zero labels per sheet gives 1.
  for (const Case& c : {Case{5, 20, 21, 4}, Case{1, 21, 21, 1}, Case{1, 0, 21, 1}, Case{7, 0, 21, 7},
                        Case{16, 1, 16, 1}, Case{22, 2, 21, 3}, Case{0, 2, 16, 3}, Case{3, 5, 0, 1}}) {
    SCOPED_TRACE(std::to_string(c.start) + " " + std::to_string(c.count));
    EXPECT_EQ(NextLabelStart(c.start, c.count, c.perSheet), c.next);
  }
}

TEST(LabelPlacement, BoxesAreMeasuredFromThePaperEdgeWithoutAddingUpErrors) {
  const LabelStock stock = LabelStockOf(LoadLabelLayout(DefaultLabelRecord()));
  // Pixels per millimetre at 600 per inch, which turns the expected millimetre edges into pixels.
  const double unit = 600 / 25.4;
  // The point is subtracted from every edge, as the expected left and top show. For position 3
  // (row 1, column 0), the top is 48 mm, about 1133.9 px, minus 236. Each edge is expected within
  // half a pixel of its own distance from the paper edge, so errors cannot add up down the sheet.
  const LabelRun run = PlaceLabels(stock, 1, 16, 600, 600, Point{236, 236});
  ASSERT_EQ(run.spots.size(), 16u);
  for (const LabelSpot& spot : run.spots) {
    const int r = (spot.position - 1) / 2;
    const int c = (spot.position - 1) % 2;
    const double left = (6 + c * (98 + 5)) * unit - 236;
    const double top = (14 + r * 34) * unit - 236;
    EXPECT_NEAR(spot.x, left + 1, 0.51);
    EXPECT_NEAR(spot.y, top + 1, 0.51);
    EXPECT_NEAR(spot.x + spot.width, left + 98 * unit + 1, 0.51);
    EXPECT_NEAR(spot.y + spot.height, top + 34 * unit + 1, 0.51);
  }
}

// LabelStockProblem returns "" for stock that fits a 210 by 297 page. It returns a message for
// zero rows down, for zero width, or for three 75-wide labels that exceed 210. PlaceLabels places
// nothing for an empty stock.
TEST(LabelPlacement, StockThatCannotBePrintedIsNamed) {
  LabelStock stock = SevenByThree();
  EXPECT_EQ(LabelStockProblem(stock, 210, 297), "");
  stock.down = 0;
  EXPECT_NE(LabelStockProblem(stock, 210, 297), "");
  stock = SevenByThree();
  stock.width = 0;
  EXPECT_NE(LabelStockProblem(stock, 210, 297), "");
  stock = SevenByThree();
  stock.width = 75;  // three across run off A4
  EXPECT_NE(LabelStockProblem(stock, 210, 297), "");
  stock = LabelStockOf(LoadLabelLayout(DefaultLabelRecord()));
  EXPECT_EQ(LabelStockProblem(stock, 210, 297), "");
  EXPECT_TRUE(PlaceLabels(LabelStock{}, 1, 5, 600, 600).spots.empty());
}

class LabelSheetTest : public ::testing::Test, public SheetsFixture {
 protected:
  LabelSheetTest() {
    layout = BuiltInLabelTemplate();
    layout.lines = {"Competitor Number", "Competitor Name", "Class Name", "", "", ""};
    // Five scheduled places, four copies each.
    layout.repeat = "4";  // 20 labels
    BuildLabelGrid(competition, platform.dialogs, layout, 1, table);
  }
  LabelLayout layout;
  Grid table;
  RecordingSurface page{800, 1150, 96};
};

TEST_F(LabelSheetTest, PreviewAnnouncesEverySheetAndDrawsOnlyTheWantedOne) {
  // With start 5, the 20 labels need two sheets. Sheet 1 takes 17, so sheet 2 holds only the three
  // remaining copies of 505. Both sheets get a tab, but only sheet 2, the one asked for, is drawn,
  // with one outline per label.
  const LabelRun run = LabelSheetPages(context, layout, 5, table, page, 2);
  EXPECT_EQ(run.pages, 2);
  EXPECT_EQ(preview.Tabs(), (std::vector<std::string>{"Page 1", "Page 2"}));
  EXPECT_EQ(print.JobTitle, "Labels Created by Quenchel");
  // Sheet 2 holds the last three labels, each outlined.
  EXPECT_EQ(page.CountText("505"), 3);
  EXPECT_EQ(page.CountText("501"), 0);
  EXPECT_EQ(page.Polylines().size(), 3u);
}

TEST_F(LabelSheetTest, PrintingDrawsEverySheetWithoutOutlines) {
  print.PrintToPrinter = true;
  // Wanted page 0 while printing draws all labels. Each of 501's four copies appears, and no
  // outlines are drawn on paper.
  const LabelRun run = LabelSheetPages(context, layout, 5, table, printer, 0);
  EXPECT_EQ(run.nextStart, 4);
  EXPECT_EQ(printer.SheetCount(), 1);
  EXPECT_EQ(printer.CountText("501"), 4);
  EXPECT_EQ(printer.CountText("Class: Shoeing"), 20);
  EXPECT_TRUE(printer.Polylines().empty());
}

TEST_F(LabelSheetTest, TextsStayInsideTheirLabel) {
  // A 50-character name is wider than a label. Every drawn text, measured in its own font, must
  // lie within some spot's box. Each of the four copies still begins with the name's first
  // letters.
  competition.CompetitorList.FindKey("501")->SetCell(2, std::string(50, 'W'));
  BuildLabelGrid(competition, platform.dialogs, layout, 1, table);
  print.PrintToPrinter = true;
  const LabelRun run = LabelSheetPages(context, layout, 1, table, printer, 0);
  const std::vector<RecordingSurface::Text> texts = printer.Texts();
  for (const RecordingSurface::Text& text : texts) {
    printer.SetFont(text.font);
    bool inside = false;
    for (const LabelSpot& spot : run.spots) {
      inside = inside || (text.x >= spot.x && text.x + printer.TextWidth(text.text) <= spot.x + spot.width &&
                          text.y >= spot.y && text.y + printer.TextHeight(text.text) <= spot.y + spot.height);
    }
    EXPECT_TRUE(inside) << text.text;
  }
  EXPECT_EQ(printer.FindTextsStartingWith("Ann WWW").size(), 4u);
}

}  // namespace
}  // namespace quenchel::sheets_test
