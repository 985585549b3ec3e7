/*
 * Tests PrintScoreSheetPages and the TPrintScoreSheetForm that drives it. The form builds a
 * ScoreSheet for the chosen round, and preview or print then sends it to a RecordingSurface, one
 * page for each round. The tests measure the recorded boxes and texts against the row and column
 * arithmetic. FormShow is called before any round change, print or preview so the sheet exists.
 * The fixture gives the printer a landscape size.
 */
#include "sheets/score_sheet_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "print/print_primitives.h"
#include "sheets/print_score_sheet_form.h"
#include "sheets/score_sheet.h"
#include "sheets_fixture.h"

namespace quenchel::sheets_test {
namespace {

using Doc = RecordingSurface::DocumentEvent;

// At 8 points on 96 pixels per inch: pxX = pxY = 11 and lineH = 16.
constexpr int kPx = 11;
// The row geometry below is rebuilt from these values, so they must follow any change to the
// page's resolution or font size.
constexpr int kLineH = 16;

struct Box {
  int left, top, right, bottom;
};

// The boxes drawn with their left edge at x, top to bottom.
std::vector<Box> BoxesAt(const RecordingSurface& page, int x) {
  std::vector<Box> boxes;
  for (const auto& call : page.Polylines()) {
    // A closed rectangle is five points, with points[2] the opposite corner. Only rectangles that
    // start at x are kept.
    if (call.points.size() != 5 || call.points[0].x != x) continue;
    boxes.push_back({call.points[0].x, call.points[0].y, call.points[2].x, call.points[2].y});
  }
  // Sorting by top lets neighbouring rows be compared whatever order they were drawn in.
  std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.top < b.top; });
  return boxes;
}

class ScoreSheetPagesTest : public ::testing::Test, public SheetsFixture {
 protected:
  // Width above height makes the printer page landscape.
  ScoreSheetPagesTest() { printer.SetSize(7016, 4960); }  // landscape
  TPrintScoreSheetForm form{services};
  RecordingSurface page{1200, 800, 96};
};

TEST_F(ScoreSheetPagesTest, EveryRoundFillsOnePageWithRowsThatMeet) {
  form.FormShow();
  form.RoundChange("All Rounds");
  PrintScoreSheetPages(context, form.Sheet(), 0, page, 2);
  EXPECT_EQ(preview.Tabs(), (std::vector<std::string>{"Page 1", "Page 2"}));

  // The heading of page 2 is round 2's, which has no times.
  EXPECT_TRUE(page.HasText("Round : 2"));
  EXPECT_TRUE(page.HasText("Start : 00:00  End : 00:00"));
  EXPECT_FALSE(page.HasText("Round : 1"));
  EXPECT_TRUE(page.HasText("Eve Lamb"));
  EXPECT_FALSE(page.HasText("Cy Moss"));

  // Rows begin nine line heights down (144 px) and must end four line heights above the page
  // bottom. The space between is split evenly over four places by integer division, so the last
  // bottom may fall up to 3 px short of the limit, as checked below.
  const int firstRowY = 6 * kLineH + 3 * kLineH;
  const int limit = print.PageHeight - 4 * kLineH;
  const int rowH = (limit - firstRowY) / 4;
  const std::vector<Box> boxes = BoxesAt(page, kPx);  // column 0
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes.front().top, firstRowY);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(boxes[i].bottom - boxes[i].top, rowH);
    if (i > 0) {
      EXPECT_EQ(boxes[i].top, boxes[i - 1].bottom);  // no gap, no overlap
    }
  }
  EXPECT_LE(boxes.back().bottom, limit);
  EXPECT_GT(boxes.back().bottom, limit - 4);

  // The Notes column reaches to the page's edge.
  const std::vector<int> colX = ScoreSheetColumns(form.Sheet(), page, kPx);
  // Index 9 is the tenth column, Notes, with all fields included. Its boxes end 5 px short of
  // PageWidth.
  const std::vector<Box> notes = BoxesAt(page, colX[9]);
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes.front().right, print.PageWidth - 5);
}

TEST_F(ScoreSheetPagesTest, OneRoundIsOnePageWithThatRoundsHeading) {
  form.FormShow();
  form.RoundChange("1");
  PrintScoreSheetPages(context, form.Sheet(), form.ChosenRound(), page, 1);
  EXPECT_EQ(preview.PageCount(), 1);
  EXPECT_TRUE(page.HasText("Round : 1"));
  EXPECT_TRUE(page.HasText("Start : 08:00  End : 09:30"));
  EXPECT_TRUE(page.HasText("Shoeing"));
}

// Renaming field 1 widens column 5 to fit its title, and columns 6 and 7 then take that same
// width.
TEST_F(ScoreSheetPagesTest, ScoreColumnsAreAtLeastAsWideAsAWideOneBeforeThem) {
  competition.FieldList.FindKey("1")->SetCell(2, "A very wide field title");
  form.FormShow();
  const std::vector<int> colX = ScoreSheetColumns(form.Sheet(), page, kPx);
  const int wide = colX[6] - colX[5];
  EXPECT_GE(wide, page.TextWidth("A very wide field title"));
  EXPECT_EQ(colX[7] - colX[6], wide);
  EXPECT_EQ(colX[8] - colX[7], wide);
}

TEST_F(ScoreSheetPagesTest, PrintSendsEveryRoundOnItsOwnLandscapeSheet) {
  form.FormShow();
  form.RoundChange("All Rounds");
  // After Confirm the dialog accepts one request for one copy. The document holds one sheet break,
  // so the two rounds land on two sheets. Afterwards PrintToPrinter is back to false.
  printDialog.Confirm();
  form.PrintClick();
  ASSERT_EQ(printDialog.Requests().size(), 1u);
  EXPECT_EQ(printDialog.Requests()[0].copies, 1);
  EXPECT_EQ(printer.DocumentEvents(), (std::vector<Doc>{Doc::Begin, Doc::NewSheet, Doc::End}));
  EXPECT_EQ(printer.DocumentTitles(), (std::vector<std::string>{"Score Sheet 9:30:00  18/04/2026"}));
  EXPECT_EQ(platform.printing.orientation, PageOrientation::Landscape);
  EXPECT_EQ(print.PrintTitle, "Shoeing");
  EXPECT_FALSE(print.PrintToPrinter);
  EXPECT_TRUE(printer.HasText("Round : 1"));
  EXPECT_TRUE(printer.HasText("Round : 2"));

  // Cancel puts the orientation back to portrait, so landscape is held only while the form is
  // open.
  EXPECT_EQ(form.CancelClick(), ModalResult::Cancel);
  EXPECT_EQ(platform.printing.orientation, PageOrientation::Portrait);
}

TEST_F(ScoreSheetPagesTest, PreviewShowsTheSheetUnderItsCaption) {
  form.FormShow();
  bool shown = false;
  // The handler runs when the form shows its modal preview window, which draws onto the test page
  // and then closes with Cancel. The preview caption is empty again afterwards.
  platform.forms.Then([&](Form& shownForm) {
    auto& window = dynamic_cast<TPrintPreviewForm&>(shownForm);
    EXPECT_EQ(window.Caption, "Score Sheet");
    window.FormShow(page);
    shown = true;
    return ModalResult::Cancel;
  });
  form.PrintPreviewClick();
  EXPECT_TRUE(shown);
  EXPECT_EQ(platform.printing.orientation, PageOrientation::Landscape);
  EXPECT_TRUE(page.HasText("Cy Moss"));
  EXPECT_EQ(preview.Caption, "");
}

TEST_F(ScoreSheetPagesTest, AClassWithoutPlacesIsRefusedWithAMessageAndNothingPrints) {
  // Both 0 and a non-number in cell 13 are refused. The message is shown twice, once by print and
  // once by preview, and no document is begun and no form is shown.
  for (const char* cell13 : {"0", "x"}) {
    SCOPED_TRACE(cell13);
    platform.dialogs.ClearMessages();
    competition.ClassList.FindKey("1")->SetCell(13, cell13);  // competitors per fire
    form.FormShow();
    printDialog.Confirm();
    form.PrintClick();
    form.PrintPreviewClick();
    EXPECT_EQ(platform.dialogs.CountShown(TPrintScoreSheetForm::kNoPlacesCaption, TPrintScoreSheetForm::kNoPlacesText),
              2);
    EXPECT_TRUE(printer.DocumentEvents().empty());
    EXPECT_TRUE(platform.forms.Shown().empty());
    // The renderer itself draws nothing rather than divide by zero.
    PrintScoreSheetPages(context, form.Sheet(), 0, page, 1);
    EXPECT_EQ(page.DrawCount(), 0u);
  }
}

}  // namespace
}  // namespace quenchel::sheets_test
