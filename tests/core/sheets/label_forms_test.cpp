#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/command_table.h"
#include "sheets/labels_form.h"
#include "sheets/labels_grid_form.h"
#include "sheets/print_score_sheet_form.h"
#include "sheets/sheet_commands.h"
#include "sheets_fixture.h"

namespace quenchel::sheets_test {
namespace {

using Kind = ScriptedDialogs::Kind;
using Field = TLabelsForm::Field;

class LabelWindowTest : public ::testing::Test, public SheetsFixture {
 protected:
  LabelWindowTest() {
    window.layout = LoadLabelLayout(DefaultLabelRecord());
    window.layout.lines[1] = "Competitor Name & Team";
    window.layout.lines[3] = "";
  }
  // Built with the same services that the fixture's print and dialog checks read.
  TLabelsForm window{services};
};

// Opening takes the start from settings.LabelStart and keeps the layout's lines. The line choices
// end with an empty entry, and the round choices are "All Rounds" followed by each round. Changing
// the type replaces every line with that type's first choices, and the round is cleared or set as
// the type needs.
TEST_F(LabelWindowTest, OpeningKeepsStoredChoicesOfTheTypeAndTakesTheCarriedStart) {
  competition.settings.LabelStart = 6;
  window.FormShow();
  EXPECT_EQ(window.Step(), 0);
  EXPECT_EQ(window.Title(), "Labels for Shoeing");
  EXPECT_EQ(window.layout.start, "6");
  EXPECT_EQ(window.layout.lines, (std::array<std::string, kLabelLines>{"Competitor Number", "Competitor Name & Team",
                                                                        "Class Name", "", "Fire/Horse/Foot", ""}));
  EXPECT_EQ(window.LineBoxes()[5].choices, (std::vector<std::string>{"Shape", "Fit", "Finish", ""}));
  EXPECT_EQ(window.RoundItems(), (std::vector<std::string>{"All Rounds", "1", "2"}));
  EXPECT_TRUE(window.RoundEnabled());
  EXPECT_FALSE(window.AllNamesEnabled());
  EXPECT_TRUE(window.PositionUsed(5));
  EXPECT_FALSE(window.PositionUsed(6));

  // A change of type starts again from its first choices.
  window.TypeChange("Address");
  EXPECT_EQ(window.layout.lines, (std::array<std::string, kLabelLines>{"Competitor Name", "Address Line 1",
                                                                        "Address Line 2", "Address Line 3",
                                                                        "Address Line 4", "Address Line 5"}));
  EXPECT_EQ(window.layout.round, "");
  EXPECT_FALSE(window.RoundEnabled());
  EXPECT_TRUE(window.AllNamesEnabled());
  EXPECT_EQ(window.LabelGrid().Cell(0, 1), "Ann Smith");
  window.TypeChange("Schedule");
  EXPECT_EQ(window.layout.round, "All Rounds");
  EXPECT_EQ(window.layout.lines[1], "Competitor Name");
}

// DownChange and AcrossExit write straight into LabelRows and LabelCols. With 7 down and 3 across
// the sheet has 21 positions, so a typed 22, 0 or non-number falls back to "1", and LabelStart
// follows what is kept. A non-number repeat becomes "1".
TEST_F(LabelWindowTest, SheetFieldsStoreTheSettingsAndRefuseAStartOffTheSheet) {
  window.FormShow();
  window.layout.down = "7";
  window.DownChange();
  window.layout.across = "3";
  window.AcrossExit();
  EXPECT_EQ(competition.settings.LabelRows, 7);
  EXPECT_EQ(competition.settings.LabelCols, 3);
  struct Case {
    const char* typed;
    const char* kept;
  };
  for (const Case& c : {Case{"21", "21"}, Case{"22", "1"}, Case{"0", "1"}, Case{"x", "1"}, Case{"5", "5"}}) {
    window.layout.start = c.typed;
    window.StartExit();
    EXPECT_EQ(window.layout.start, c.kept) << c.typed;
    EXPECT_EQ(std::to_string(competition.settings.LabelStart), c.kept);
  }
  window.layout.repeat = "x";
  window.RepeatExit();
  EXPECT_EQ(window.layout.repeat, "1");
}

// The switch multiplies or divides the measurements by 10: 6.35 cm becomes 63.5 mm and 3.81 cm
// becomes 38.1 mm. On leaving a field, text that is not a number becomes "0.00".
TEST_F(LabelWindowTest, MillimetreSwitchRewritesTheSixMeasurements) {
  window.layout = BuiltInLabelTemplate();
  window.FormShow();
  EXPECT_EQ(window.MeasureCaption(), "Values in Centimetres");
  window.MillimetresClick(true);
  EXPECT_EQ(window.MeasureCaption(), "Values in Millimetres");
  EXPECT_EQ(window.layout.width, "63.5");
  EXPECT_EQ(window.layout.height, "38.1");
  EXPECT_EQ(window.layout.verGap, "5");
  EXPECT_EQ(window.layout.topMargin, "15");
  window.MillimetresClick(false);
  EXPECT_EQ(window.layout.width, "6.35");
  EXPECT_EQ(window.layout.sideMargin, "0.5");
  window.layout.height = "3,81x";
  window.MeasureExit(TLabelsForm::Measure::Height);
  EXPECT_EQ(window.layout.height, "0.00");
}

// Each case spoils one field and checks three things: OK keeps the window open, shows that field's
// one "Alert", and returns to step 0 with the field focused. FormShow and the restored layout
// reset the window between cases. The final valid OK stores rows and columns in the settings and
// marks the data unsaved.
TEST_F(LabelWindowTest, OKRefusesAnIncompleteLayoutWithItsAlert) {
  struct Case {
    std::string LabelLayout::*field;
    const char* value;
    const char* text;
    Field focus;
  };
  for (const Case& c : {Case{&LabelLayout::name, "", "You have Not named this label report", Field::Name},
                        Case{&LabelLayout::across, "0", "You have not entered Label Across", Field::Across},
                        Case{&LabelLayout::down, "", "You have not entered Label Down", Field::Down},
                        Case{&LabelLayout::height, "0.00", "You have not entered Label Height", Field::Height},
                        Case{&LabelLayout::width, "x", "You have not entered Label Width", Field::Width}}) {
    SCOPED_TRACE(c.text);
    platform.dialogs.ClearMessages();
    window.FormShow();
    window.StepChange(2);
    const LabelLayout before = window.layout;
    window.layout.*c.field = c.value;
    EXPECT_EQ(window.OKClick(), ModalResult::None);
    EXPECT_EQ(platform.dialogs.Messages(), (std::vector<ScriptedDialogs::Shown>{{Kind::Information, "Alert", c.text}}));
    EXPECT_EQ(window.Step(), 0);
    EXPECT_EQ(window.Focused(), c.focus);
    window.layout = before;
  }
  competition.state.UnsavedData = false;
  window.layout.down = "7";
  window.layout.across = "3";
  EXPECT_EQ(window.OKClick(), ModalResult::OK);
  EXPECT_EQ(competition.settings.LabelRows, 7);
  EXPECT_EQ(competition.settings.LabelCols, 3);
  EXPECT_TRUE(competition.state.UnsavedData);
}

// Unlike OK, the sheet check reports every failing field, one message each, and focus ends on the
// last one, Width. With the check failing, print and preview open nothing at all.
TEST_F(LabelWindowTest, ChecksBeforePrintingShowEveryFailure) {
  window.FormShow();
  EXPECT_TRUE(window.ValidateLabelSheet());
  window.layout.down = "0";
  window.layout.repeat = "none";
  window.layout.width = "0";
  EXPECT_FALSE(window.ValidateLabelSheet());
  EXPECT_EQ(platform.dialogs.Messages(),
            (std::vector<ScriptedDialogs::Shown>{
                {Kind::Information, "Error", "You have not entered the number Labels Down"},
                {Kind::Information, "Error", "You have not entered Number of Labels for each Name"},
                {Kind::Information, "Error", "You have not entered Label Width"}}));
  EXPECT_EQ(window.Focused(), Field::Width);

  // Nothing prints; not even the new-sheet question comes after a failure.
  printDialog.Confirm();
  window.PrintClick();
  window.PrintPreviewClick();
  EXPECT_TRUE(printer.DocumentEvents().empty());
  EXPECT_TRUE(platform.forms.Shown().empty());
}

// Both print and preview refuse, one message each, and the carried start is left unchanged.
TEST_F(LabelWindowTest, LabelsThatRunOffThePaperAreRefused) {
  window.FormShow();
  window.layout.width = "120";  // two across are wider than A4
  const std::string before = window.layout.start;
  printDialog.Confirm();
  window.PrintClick();
  window.PrintPreviewClick();
  EXPECT_EQ(platform.dialogs.CountShown("Error",
                                        "The labels do not fit on the page: check the number of labels, their size, "
                                        "the margins and the gaps"),
            2);
  EXPECT_TRUE(printer.DocumentEvents().empty());
  EXPECT_TRUE(platform.forms.Shown().empty());
  EXPECT_EQ(window.layout.start, before);
}

// Answering No keeps the current sheet, so printing starts at position 5. The 20 labels run past
// the sheet's end once (the one new-sheet event), and the next free position, 4, is stored both in
// the layout and in LabelStart. Answering Yes the second time resets the start to 1 even though
// the print dialog is then cancelled.
TEST_F(LabelWindowTest, PrintingCarriesTheNextFreePositionToTheNextRun) {
  window.layout = BuiltInLabelTemplate();
  window.layout.repeat = "4";  // 20 labels
  competition.settings.LabelStart = 5;
  window.FormShow();
  competition.state.UnsavedData = false;
  platform.dialogs.Answer(false);  // re-use the sheet
  printDialog.Confirm();
  window.PrintClick();
  EXPECT_EQ(platform.dialogs.CountShown(TLabelsForm::kNewSheetCaption, TLabelsForm::kNewSheetText), 1);
  EXPECT_EQ(printer.DocumentEvents().size(), 3u);  // begin, one new sheet, end
  EXPECT_EQ(printer.DocumentTitles(), (std::vector<std::string>{"Labels Created by Quenchel"}));
  EXPECT_EQ(platform.printing.orientation, PageOrientation::Portrait);
  EXPECT_EQ(window.layout.start, "4");
  EXPECT_EQ(competition.settings.LabelStart, 4);
  EXPECT_TRUE(competition.state.UnsavedData);
  EXPECT_FALSE(print.PrintToPrinter);

  // A new sheet starts at position 1 again.
  platform.dialogs.Answer(true);
  printDialog.Cancel();
  window.PrintClick();
  EXPECT_EQ(window.layout.start, "1");
  EXPECT_EQ(competition.settings.LabelStart, 1);
}

// With repeat 2, the output grid lists each label twice under a header row, so 11 rows hold 10
// labels. Previous and Next stop at 1 and 10. Row 3 is the first copy for 502, after 501's two.
// Printing that one label puts 502 on two positions and carries 3 as the next start.
TEST_F(LabelWindowTest, OutputStepShowsOneLabelAndPrintsItRepeated) {
  window.layout.repeat = "2";
  window.FormShow();
  window.StepChange(2);
  EXPECT_EQ(window.LabelGrid().RowCount(), 11);
  EXPECT_EQ(window.ShownLabel(), 1);
  EXPECT_EQ(window.PrintThisLabelCaption(), "Print this label x 2");
  window.PreviousLabelClick();
  EXPECT_EQ(window.ShownLabel(), 1);
  for (int i = 0; i < 12; ++i) window.NextLabelClick();
  EXPECT_EQ(window.ShownLabel(), 10);
  window.GridMouseDown(0, 0);  // the first press sorts ascending
  EXPECT_EQ(window.layout.sortCol, "0");
  EXPECT_EQ(window.layout.sortDir, "A");
  EXPECT_EQ(window.LabelGrid().Cell(0, 1), "501");
  window.GridMouseDown(2, 3);
  EXPECT_EQ(window.ShownLabel(), 3);
  EXPECT_EQ(window.ShownTexts()[0], "502");
  EXPECT_EQ(window.SingleLabelSG().RowCount(), 3);

  printDialog.Confirm();
  window.PrintThisLabelClick();
  EXPECT_EQ(printer.CountText("502"), 2);
  EXPECT_EQ(printer.CountText("501"), 0);
  EXPECT_EQ(window.layout.start, "3");
}

// Preview opens a window captioned "Labels" and draws onto the surface that window is shown with.
// With the fourth layout line blank, no round text is drawn.
TEST_F(LabelWindowTest, PreviewDrawsTheLabelsUnderItsCaption) {
  window.FormShow();
  RecordingSurface page{800, 1150, 96};
  platform.forms.Then([&](Form& shown) {
    auto& previewWindow = dynamic_cast<TPrintPreviewForm&>(shown);
    EXPECT_EQ(previewWindow.Caption, "Labels");
    previewWindow.FormShow(page);
    return ModalResult::Cancel;
  });
  window.PrintPreviewClick();
  EXPECT_EQ(preview.PageCount(), 1);
  EXPECT_TRUE(page.HasText("Class: Shoeing"));
  EXPECT_EQ(page.CountText("Round: 1"), 0);  // line 3 left blank
}

class LabelListTest : public ::testing::Test, public SheetsFixture {
 protected:
  TLabelsGridForm list{services};
};

// A second FormShow does not add another default layout.
TEST_F(LabelListTest, AnEmptyListGetsTheDefaultLayout) {
  list.FormShow();
  ASSERT_EQ(competition.LabelList.Count(), 1);
  EXPECT_EQ(list.LayoutGrid().Cell(0, 0), "Label Report No.");
  EXPECT_EQ(list.LayoutGrid().Cell(1, 1), "8 x 2 Default");
  EXPECT_EQ(list.LayoutGrid().Cell(2, 1), "8");
  EXPECT_EQ(list.LayoutGrid().Cell(3, 1), "2");
  EXPECT_TRUE(list.DeleteEnabled());
  list.FormShow();
  EXPECT_EQ(competition.LabelList.Count(), 1);
}

// Add opens a window on a copy of the first layout, with the next number and an empty name. OK
// stores it. Edit works on the row chosen, and the new value of cell 2 (labels down) shows in both
// the record and the grid. A cancelled edit stores nothing.
TEST_F(LabelListTest, AddStartsFromTheFirstLayoutAndEditReplacesIt) {
  list.FormShow();
  platform.forms.Then([](Form& shown) {
    auto& window = dynamic_cast<TLabelsForm&>(shown);
    EXPECT_EQ(window.Caption, "Add Label");
    EXPECT_EQ(window.layout.number, "2");
    EXPECT_EQ(window.layout.name, "");
    EXPECT_EQ(window.layout.width, "98.00");
    window.layout.name = "Horse tags";
    return ModalResult::OK;
  });
  list.AddClick();
  ASSERT_EQ(competition.LabelList.Count(), 2);
  EXPECT_EQ(competition.LabelList.FindKey("2")->Cell(1), "Horse tags");

  list.GridRowChosen(2);
  platform.forms.Then([](Form& shown) {
    auto& window = dynamic_cast<TLabelsForm&>(shown);
    EXPECT_EQ(window.Caption, "Edit");
    window.layout.down = "4";
    return ModalResult::OK;
  });
  list.ViewEditClick();
  EXPECT_EQ(competition.LabelList.FindKey("2")->Cell(2), "4");
  EXPECT_EQ(list.LayoutGrid().Cell(2, 2), "4");

  // A cancelled edit changes nothing.
  platform.forms.Then([](Form& shown) {
    dynamic_cast<TLabelsForm&>(shown).layout.down = "9";
    return ModalResult::Cancel;
  });
  list.ViewEditClick();
  EXPECT_EQ(competition.LabelList.FindKey("2")->Cell(2), "4");
}

// Once the list is empty, Add starts from the built-in template in centimetres, numbered 1.
// Cancelling that window adds nothing.
TEST_F(LabelListTest, DeleteAsksFirstAndAddWithoutLayoutsUsesTheBuiltInTemplate) {
  list.FormShow();
  platform.dialogs.Answer(false);
  list.DeleteClick();
  EXPECT_EQ(competition.LabelList.Count(), 1);
  platform.dialogs.Answer(true);
  list.DeleteClick();
  EXPECT_EQ(platform.dialogs.CountShown("Delete", "Delete Label Report 1?"), 2);
  EXPECT_TRUE(competition.LabelList.Empty());
  EXPECT_FALSE(list.DeleteEnabled());

  platform.forms.Then([](Form& shown) {
    auto& window = dynamic_cast<TLabelsForm&>(shown);
    EXPECT_EQ(window.layout.number, "1");
    EXPECT_EQ(window.layout.down, "7");
    EXPECT_EQ(window.layout.width, "6.35");
    EXPECT_FALSE(window.layout.millimetres);
    return ModalResult::Cancel;
  });
  list.AddClick();
  EXPECT_TRUE(competition.LabelList.Empty());
}

// The handler keeps a pointer to the sheet window and marks its first field Excluded. Calling the
// refill that RegisterSheetCommands returns, after ActiveClass moves to 2, refills that same
// window. It then shows class 2's field "Speed" as Included again.
TEST_F(LabelListTest, TheMainWindowsRefillResetsTheSheetChoicesForTheNewClass) {
  competition.ClassList.AddSorted(MakeRecord({"2", "Novice", "1", "1", "1", "0", "", "", "", "", "", "", "", "1"}));
  competition.FieldList.AddSorted(MakeRecord({"2", "1", "Speed"}));
  CommandTable commands;
  const std::function<void()> refill = RegisterSheetCommands(commands, services);
  TPrintScoreSheetForm* sheet = nullptr;
  platform.forms.Then([&](Form& shown) {
    sheet = &dynamic_cast<TPrintScoreSheetForm&>(shown);
    sheet->FieldsMouseDown(1, 1);
    return ModalResult::Cancel;
  });
  EXPECT_TRUE(commands.Run(Command::JudgesScoringSheet));
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->FieldsSG().Cell(1, 1), "Excluded");

  competition.state.ActiveClass = 2;
  refill();
  EXPECT_EQ(sheet->FieldsSG().RowCount(), 3);
  EXPECT_EQ(sheet->FieldsSG().Cell(0, 1), "Speed");
  EXPECT_EQ(sheet->FieldsSG().Cell(1, 1), "Included");
}

}  // namespace
}  // namespace quenchel::sheets_test
