/*
 * Tests the add/edit report wizard: a new report is stored at once with default cells, and the
 * wizard covers class and field lists, per-class field flags, tie-break acceptance, trust framing,
 * lettered headings, text limits, colour and font checks, and settings carried into the next new
 * report. Flags are read back from the competition with GetRepFieldFlag, so each check covers what
 * was stored and not only what the lists show. Scripted dialogs and fonts answer the wizard's
 * questions, and ShowStep moves it between steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted_dialogs.h"
#include "reports/rep_fields.h"
#include "reports/report_edit_form.h"
#include "reports/report_list_form.h"
#include "report_windows_fixture.h"
#include "store/competition.h"

namespace quenchel::testing {
namespace {

using Strings = std::vector<std::string>;
using Step = TAddEditReportForm::Step;
using FieldList = TAddEditReportForm::FieldList;

class ReportEditorTest : public ReportWindowsFixture {
 protected:
  // A new report, stored as the list stores it, with the editor open on it.
  TAddEditReportForm& OpenNew() {
    // Each test opens the editor this way, so it is in Add mode and activated before any class is
    // chosen.
    editor.OpenForAdd();
    editor.FormActivate();
    return editor;
  }
  // Every index whose name matches is clicked, so with equal names the last match ends up chosen.
  void ChooseClass(std::string_view name) {
    for (std::size_t i = 0; i < editor.Classes.size(); ++i)
      if (editor.Classes[i] == name) editor.lbClassesClick(static_cast<int>(i));
  }
  // One flag per field from 1 to kReportFieldCount: 'N' for not selected, 'Y' for selected, 'B'
  // for breaks ties. "YBNN…" means field 1 is shown and field 2 breaks ties.
  std::string Flags(int classNo) const {
    std::string flags;
    for (int field = 1; field <= kReportFieldCount; ++field)
      flags += GetRepFieldFlag(competition, editor.ReportNumber, classNo, field);
    return flags;
  }

  TAddEditReportForm editor{services};
};

// With report 1 present, the new report gets number 2. Its record exists with the default cells as
// soon as the editor opens, before any OK.
TEST_F(ReportEditorTest, AddStoresAnEmptyReportAtOnceWithTheNewReportDefaults) {
  AddReport(1, "T");
  OpenNew();
  EXPECT_EQ(editor.Caption, "Add Report");
  EXPECT_EQ(editor.ReportNumber, 2);
  const DSNode& stored = Report(2);
  EXPECT_EQ(stored.Cell(report_cell::kName), "");
  EXPECT_EQ(stored.Cell(report_cell::kTemplate), "I");
  EXPECT_EQ(stored.Cell(report_cell::kDirection), "D");
  EXPECT_EQ(stored.Cell(report_cell::kFontName), "Arial Narrow");
  EXPECT_EQ(stored.Cell(report_cell::kFontSize), "10");
  EXPECT_EQ(stored.Cell(report_cell::kTieBreakInUse), "Y");
  EXPECT_EQ(stored.Cell(report_cell::kShowTieBreak), "N");
  EXPECT_EQ(stored.Cell(report_cell::kShowIndividualPosition), "Y");
  EXPECT_EQ(stored.Cell(report_cell::kWebTextColour), "Black");
  EXPECT_EQ(stored.Cell(report_cell::kWebBackgroundColour), "Yellow Light");
  EXPECT_EQ(stored.Cell(report_cell::kWebItalic), "Italic OFF");
  EXPECT_EQ(stored.Cell(report_cell::kWebWeight), "Normal");
  EXPECT_EQ(stored.Cell(report_cell::kOrientation), "P");
  EXPECT_EQ(stored.Cell(report_cell::kBatchFlags), "");
  EXPECT_EQ(stored.Cell(21), "N");
}

// Classes are listed by name, and the grid's columns follow that class order rather than the order
// fields were added. Shoe was added first but comes after Apprentice's Nails.
TEST_F(ReportEditorTest, OpeningSortsTheClassesByNameAndTheColumnsFollow) {
  OpenNew();
  EXPECT_EQ(editor.Classes, (Strings{"Apprentice", "Open"}));
  ChooseClass("Open");
  editor.AddToListClick(0);  // Open's Shoe
  ChooseClass("Apprentice");
  editor.AddToListClick(1);  // Apprentice's Nails
  EXPECT_EQ(RowsOf(editor.ReportDefineGrid),
            (Rows{{"Ind.Pos.", "Name", " No.", "Nails", "Shoe", "Total", ""}}));
}

// Each move writes the flag at once. Selected keeps field order (Shoe, Fit), a tie-break field is
// marked with '*' and raises the alert, and a field taken back out of Selected returns to 'N'.
TEST_F(ReportEditorTest, FieldMovesSetTheFlagsAndRefillTheLists) {
  OpenNew();
  ChooseClass("Open");
  EXPECT_EQ(editor.AvailableFields, (Strings{"Shoe", "Fit", "Finish", "Total"}));
  editor.ListBox1DblClick(1);                                       // Fit in
  editor.FieldDragDrop(FieldList::Available, FieldList::Selected, 0);  // Shoe in
  EXPECT_EQ(editor.SelectedFields, (Strings{"Shoe", "Fit"}));
  EXPECT_FALSE(editor.TieBreakAlert);
  editor.AddTBClick(1);  // Fit breaks ties
  EXPECT_EQ(Flags(1), "YBNNNNNNNNNNNNNNN");
  EXPECT_EQ(editor.SelectedFields, (Strings{"Shoe", "Fit*"}));
  EXPECT_EQ(editor.TieBreakFields, (Strings{"Fit"}));
  EXPECT_TRUE(editor.TieBreakAlert);
  editor.AcceptTieBreakClick();
  // Moving the field from the tie-break list back to Selected turns its 'B' into 'Y'. The alert is
  // raised again because the tie-break changed.
  editor.FieldDragDrop(FieldList::TieBreak, FieldList::Selected, 0);
  EXPECT_EQ(Flags(1), "YYNNNNNNNNNNNNNNN");
  EXPECT_TRUE(editor.TieBreakAlert);
  editor.FieldDragDrop(FieldList::Selected, FieldList::Available, 0);
  EXPECT_EQ(Flags(1), "NYNNNNNNNNNNNNNNN");
  EXPECT_EQ(editor.AvailableFields, (Strings{"Shoe", "Finish", "Total"}));
  // A drop on the list it came from, or a move with nothing chosen, does nothing.
  editor.FieldDragDrop(FieldList::Available, FieldList::TieBreak, 0);
  // Index -1 means nothing is chosen.
  editor.DelFromListClick(-1);
  EXPECT_EQ(Flags(1), "NYNNNNNNNNNNNNNNN");
  EXPECT_TRUE(scripted.dialogs.Messages().empty());
}

// The title cell of field n is cell n+1, so setting cell 3 makes field 2's title "Shoe" as well.
TEST_F(ReportEditorTest, EqualTitlesAreToldApartByTheirPlaceInTheList) {
  competition.FieldList.FindKey("1")->SetCell(3, "Shoe");  // field 2 is also "Shoe"
  OpenNew();
  ChooseClass("Open");
  editor.AddToListClick(1);
  EXPECT_EQ(Flags(1), "NYNNNNNNNNNNNNNNN");
  editor.AddToListClick(0);
  // Removing Selected index 1 clears field 2 and leaves field 1 set, which shows that moves go by
  // list position and not by title.
  editor.DelFromListClick(1);
  EXPECT_EQ(Flags(1), "YNNNNNNNNNNNNNNNN");
}

// Within a class, Total and the other fields exclude each other in either order. The second add is
// refused with exactly one warning, and the stored flags are unchanged.
TEST_F(ReportEditorTest, TotalAndSingleFieldsOfAClassExcludeEachOther) {
  struct Case {
    std::string first;
    std::string second;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"Shoe", "Total",
       "You can use Total or 'field titles' but not both, when 'field titles' are used their sum will be shown in "
       "a Total."},
      {"Total", "Fit", "You can't Fit when Total is selected for the report, is causes errors."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    // Each case opens a fresh new report, so the flags from the previous case do not carry over.
    editor.OpenForAdd();
    editor.FormActivate();
    ChooseClass("Open");
    // Returns the field's position in the current Available list, or -1 when it is not there.
    const auto index = [this](const std::string& title) {
      for (std::size_t i = 0; i < editor.AvailableFields.size(); ++i)
        if (editor.AvailableFields[i] == title) return static_cast<int>(i);
      return -1;
    };
    editor.AddToListClick(index(c.first));
    const std::string before = Flags(1);
    scripted.dialogs.ClearMessages();
    editor.AddToListClick(index(c.second));
    EXPECT_EQ(scripted.dialogs.CountShown("Warning!", c.text), 1);
    EXPECT_EQ(scripted.dialogs.Messages().size(), 1u);
    EXPECT_EQ(Flags(1), before);
  }
}

// While a tie-break change is unaccepted, OK returns None and goes back to the Fields step, and
// View shows a message without calling showActiveReport. FlashTimer turns the red flash on and off
// on alternate ticks.
TEST_F(ReportEditorTest, AChangedTieBreakMustBeAcceptedBeforeClosingOrViewing) {
  int viewed = 0;
  editor.showActiveReport = [&viewed] { ++viewed; };
  OpenNew();
  ChooseClass("Open");
  editor.AddToListClick(0);
  editor.AddTBClick(0);
  editor.ShowStep(Step::Summary);

  EXPECT_EQ(editor.OKClick(), ModalResult::None);
  EXPECT_EQ(editor.CurrentStep, Step::Fields);
  editor.ViewReportClick();
  EXPECT_EQ(viewed, 0);
  EXPECT_EQ(scripted.dialogs.CountShown("Tie-break Changed",
                                        "You must Accept the Tie-break message before you can close."), 1);
  EXPECT_EQ(scripted.dialogs.CountShown("Tie-break Changed",
                                        "You must Accept the Tie-break message before you can View the Report."), 1);
  editor.FlashTimer();
  EXPECT_TRUE(editor.TieBreakFlashRed);
  editor.FlashTimer();
  EXPECT_FALSE(editor.TieBreakFlashRed);

  editor.AcceptTieBreakClick();
  editor.ViewReportClick();
  EXPECT_EQ(viewed, 1);
  // Viewing also makes the edited report the active one.
  EXPECT_EQ(competition.state.ActiveReport, editor.ReportNumber);
  EXPECT_EQ(editor.OKClick(), ModalResult::OK);
}

// Class 1 (Open) is marked changed. ClassFramed follows the sorted Classes list, so Open is the
// second entry, and the editor opens on it with the trust group shown.
TEST_F(ReportEditorTest, AChangedClassIsFramedAndBlocksOKUntilTrusted) {
  NamedReport(1, "Final");
  Select(1, 1, {1});
  Select(1, 2, {1});
  SetRepFieldTrust(competition, 1, 1, false);  // Open's field count changed
  editor.OpenForEdit(1);
  editor.FormActivate();
  EXPECT_EQ(editor.ClassFramed, (std::vector<bool>{false, true}));
  EXPECT_EQ(editor.Classes[static_cast<std::size_t>(editor.SelectedClass)], "Open");
  EXPECT_TRUE(editor.TrustGroupVisible);

  // Looking at another class does not let the report close.
  ChooseClass("Apprentice");
  EXPECT_FALSE(editor.TrustGroupVisible);
  EXPECT_EQ(editor.OKClick(), ModalResult::None);
  EXPECT_EQ(scripted.dialogs.CountShown("Report not trusted", "You must confirm report is trusted before you can close."),
            1);
  EXPECT_TRUE(editor.TrustGroupVisible);
  EXPECT_EQ(editor.CurrentStep, Step::Fields);

  editor.ReportTrustedClick();
  EXPECT_TRUE(IsReportTrusted(competition, 1));
  EXPECT_EQ(editor.ClassFramed, (std::vector<bool>{false, false}));
  EXPECT_FALSE(editor.TrustGroupVisible);
  EXPECT_EQ(editor.OKClick(), ModalResult::OK);
}

// With letter headings, columns are lettered A, B, C across classes in class order, and the
// tie-break field gets '*'. The Summary lists the letters and adds a Total row at the end.
TEST_F(ReportEditorTest, SummaryAndPreviewOfALetteredReportWithShortNamesAndATieBreak) {
  OpenNew();
  editor.RepTitleChange("Championship");
  editor.LettersClick(true);
  editor.ShortClassNamesClick(true);
  editor.ShowTieBreakClick(true);
  ChooseClass("Open");
  editor.AddToListClick(0);  // Shoe
  editor.AddToListClick(1);  // Finish (Fit moved up to 0)
  editor.AddTBClick(1);      // Finish breaks ties
  editor.AcceptTieBreakClick();
  ChooseClass("Apprentice");
  editor.AddToListClick(2);  // Total

  EXPECT_EQ(RowsOf(editor.ReportDefineGrid),
            (Rows{{"Ind.Pos.", "Name", " No.", "   A ", "   B ", "   C* ", "Grand-Total", "Tie Break(*)"}}));
  editor.ShowStep(Step::Summary);
  EXPECT_EQ(RowsOf(editor.Summary), (Rows{{"Class", "Fields in this report", "Tie Break Field"},
                                          {"Apprentice", " A Total", ""},
                                          {"Open", " B Shoe", ""},
                                          {"", " C Finish", " C Finish"},
                                          {"", "", ""},
                                          {"Automatically Added-->", "Total", ""}}));
  // After the title change the caption reads "Edit Report", and the name is already stored without
  // pressing OK.
  EXPECT_EQ(editor.Caption, "Edit Report");
  EXPECT_EQ(Report(editor.ReportNumber).Cell(report_cell::kName), "Championship");
}

// Texts are cut to 48 characters, and the title is copied into both the name and the heading
// panel.
TEST_F(ReportEditorTest, TheTitleIsTheNameAndTextsStopAt48Characters) {
  OpenNew();
  editor.RepTitleChange(std::string(60, 'x'));
  EXPECT_EQ(editor.RepTitle, std::string(48, 'x'));
  EXPECT_EQ(editor.RepName, editor.RepTitle);
  EXPECT_EQ(editor.HeadingPanel, editor.RepTitle);
  editor.RepSponsorChange(std::string(50, 's'));
  EXPECT_EQ(editor.RepSponsor.size(), 48u);
}

// Each click flips the tie-break cell between "N" and "Y" and stores it straight away.
TEST_F(ReportEditorTest, TieBreakButtonTogglesAndStoresAtOnce) {
  OpenNew();
  editor.TieBreakClick();
  EXPECT_EQ(Report(editor.ReportNumber).Cell(report_cell::kTieBreakInUse), "N");
  EXPECT_EQ(editor.Caption, "Edit Report");
  editor.TieBreakClick();
  EXPECT_EQ(Report(editor.ReportNumber).Cell(report_cell::kTieBreakInUse), "Y");
}

// The colour comparison ignores case, so "BLack" matches "Black". The error is shown but the
// choice is kept, and choosing a different colour adds no message.
TEST_F(ReportEditorTest, SameTextAndBackgroundColourIsAnErrorButTheChoiceStands) {
  OpenNew();
  editor.TextColourChange("Black");
  editor.BackColourChange("BLack");
  EXPECT_EQ(scripted.dialogs.CountShown("Error", "Selected Colours are the same"), 1);
  EXPECT_EQ(editor.WebBackColour, "BLack");
  editor.TextColourChange("Red");
  EXPECT_EQ(scripted.dialogs.Messages().size(), 1u);
}

// The report font's size is stored as text. A web font whose name holds characters such as ';',
// '}' or '<' gets one message, and the previous font and size stay.
TEST_F(ReportEditorTest, FontsAreStoredAndAnUnsafeWebFontIsRefused) {
  OpenNew();
  scripted.fonts.Choose(FontChoice{"Times New Roman", 12});
  editor.RepFontClick();
  EXPECT_EQ(editor.RepFont, "Times New Roman");
  EXPECT_EQ(editor.RepFontSize, "12");

  scripted.fonts.Choose(FontChoice{"Evil;}</style>", 30});
  editor.WebpageFontClick();
  EXPECT_EQ(scripted.dialogs.Messages().size(), 1u);
  EXPECT_EQ(editor.WebFont, "Arial Narrow");
  EXPECT_EQ(editor.WebFontSize, "20");
  scripted.fonts.Choose(FontChoice{"Verdana", 24});
  editor.WebpageFontClick();
  EXPECT_EQ(editor.WebFont, "Verdana");
  EXPECT_EQ(editor.WebFontSize, "24");
}

// The next new report takes its orientation, letter headings and web background from the report
// last opened. Its font name and template go back to the defaults.
TEST_F(ReportEditorTest, LastShownSettingsCarryOverToANewReportButTheOthersReset) {
  NamedReport(1, "Old").SetCell(report_cell::kOrientation, "L");
  // Report returns a const reference, but the record lives in the competition, so changes made
  // through this cast are kept there.
  DSNode& old = const_cast<DSNode&>(Report(1));
  old.SetCell(report_cell::kLetterHeadings, "Y");
  old.SetCell(report_cell::kWebBackgroundColour, "Grey Light");
  old.SetCell(report_cell::kFontName, "Courier");
  old.SetCell(report_cell::kTemplate, "T");
  editor.OpenForEdit(1);
  editor.FormActivate();
  OpenNew();
  const DSNode& fresh = Report(editor.ReportNumber);
  EXPECT_EQ(fresh.Cell(report_cell::kOrientation), "L");
  EXPECT_EQ(fresh.Cell(report_cell::kLetterHeadings), "Y");
  EXPECT_EQ(fresh.Cell(report_cell::kWebBackgroundColour), "Grey Light");
  EXPECT_EQ(fresh.Cell(report_cell::kFontName), "Arial Narrow");
  EXPECT_EQ(fresh.Cell(report_cell::kTemplate), "I");
}

// Saving from the form renames the report and keeps its batch flag text exactly as it was.
TEST_F(ReportEditorTest, EditingKeepsTheBatchMemberships) {
  NamedReport(1, "Final", "-Y--Y");
  editor.OpenForEdit(1);
  editor.FormActivate();
  editor.RepTitleChange("Final results");
  editor.ShowStep(Step::Summary);
  editor.SaveReportFromForm("Edit");
  EXPECT_EQ(Report(1).Cell(report_cell::kBatchFlags), "-Y--Y");
  EXPECT_EQ(Report(1).Cell(report_cell::kName), "Final results");
}

}  // namespace
}  // namespace quenchel::testing
