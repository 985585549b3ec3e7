/*
 * Tests the Defaults and Fonts setup forms and the colour tables behind the web colours.
 * Activating or showing a form loads the competition's settings into its fields. Clicks and typed
 * values change only those fields, OK copies them back and Cancel drops them. The printed font is
 * the exception: it is stored in the settings as soon as it is chosen. ScriptedPlatform answers
 * the font dialogs with choices queued by Choose, in order, and a dialog with nothing queued
 * behaves as cancelled; it records every request and message so the tests can check them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/form_services.h"
#include "platform/scripted_platform.h"
#include "setup/defaults_form.h"
#include "setup/print_font.h"
#include "setup/setup_fonts_form.h"
#include "store/colour_tables.h"
#include "store/competition.h"

namespace quenchel {
namespace {

using Kind = ScriptedDialogs::Kind;
using Shown = ScriptedDialogs::Shown;

// Compares every Settings field the two forms can change, so a test can show that nothing moved;
// any other Settings field is left out of the comparison.
bool SameSettings(const Settings& a, const Settings& b) {
  return a.LowestCompetitorNumber == b.LowestCompetitorNumber && a.ScoreFormat == b.ScoreFormat &&
         a.PrintFontName == b.PrintFontName && a.PrintFontSize == b.PrintFontSize && a.WebFontName == b.WebFontName &&
         a.WebFontSize == b.WebFontSize && a.WebFontColour == b.WebFontColour && a.WebBackColour == b.WebBackColour;
}

// --- defaults form -----------------------------------------------------------------------

struct PrecisionCase {
  // The radio button and the format string it stands for; each case is checked in both directions.
  ScorePrecision precision;
  const char* format;
};

class DefaultsPrecision : public ::testing::TestWithParam<PrecisionCase> {};

TEST_P(DefaultsPrecision, CheckedButtonMatchesTheStoredFormatBothWays) {
  const PrecisionCase& c = GetParam();
  Competition competition;
  TDefaultsForm form(competition);

  // The stored format decides which button activation checks.
  competition.settings.ScoreFormat = c.format;
  form.FormActivate();
  EXPECT_EQ(form.CheckedPrecision, c.precision);

  // Resetting to another format first means the value stored after OK can only come from the
  // click; for the OneDecimal case the reset is the same format.
  competition.settings.ScoreFormat = "%6.1f";
  form.FormActivate();
  form.PrecisionClick(c.precision);
  EXPECT_EQ(form.OKClick(), ModalResult::OK);
  EXPECT_EQ(competition.settings.ScoreFormat, c.format);
}

INSTANTIATE_TEST_SUITE_P(Formats, DefaultsPrecision,
                         ::testing::Values(PrecisionCase{ScorePrecision::WholeNumbers, "%6.f"},
                                           PrecisionCase{ScorePrecision::OneDecimal, "%6.1f"},
                                           PrecisionCase{ScorePrecision::TwoDecimals, "%6.2f"}));

class DefaultsFormTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so competition must stay above form, whose constructor
  // takes it.
  DefaultsFormTest() : form(competition) {
    competition.settings.LowestCompetitorNumber = 250;
    competition.settings.ScoreFormat = "%6.2f";
  }
  Competition competition;
  TDefaultsForm form;
};

TEST_F(DefaultsFormTest, ActivationShowsTheSettingsAndOkStoresTheTypedNumber) {
  form.FormActivate();
  EXPECT_EQ(form.EditLowestCompNo, "250");
  EXPECT_EQ(form.CheckedPrecision, ScorePrecision::TwoDecimals);

  // A leading blank is accepted, and zero is stored as typed.
  form.EditLowestCompNo = " 0";
  form.OKClick();
  EXPECT_EQ(competition.settings.LowestCompetitorNumber, 0);
  EXPECT_EQ(competition.settings.ScoreFormat, "%6.2f");
  // OK on this form does not set UnsavedData.
  EXPECT_FALSE(competition.state.UnsavedData);
}

TEST_F(DefaultsFormTest, NumberThatIsNotANumberIsStoredAsZero) {
  form.FormActivate();
  // The letter O in place of zeros is not a number, so 0 is stored instead of the earlier 250.
  form.EditLowestCompNo = "5OO";
  form.OKClick();
  EXPECT_EQ(competition.settings.LowestCompetitorNumber, 0);
  EXPECT_FALSE(competition.state.UnsavedData);
}

TEST_F(DefaultsFormTest, CancelChangesNothing) {
  const Settings before = competition.settings;
  form.FormActivate();
  form.EditLowestCompNo = "900";
  form.PrecisionClick(ScorePrecision::WholeNumbers);
  EXPECT_EQ(form.CancelClick(), ModalResult::Cancel);
  EXPECT_TRUE(SameSettings(competition.settings, before));
  EXPECT_FALSE(competition.state.UnsavedData);

  // The next activation shows the settings again, not the abandoned edits.
  form.FormActivate();
  EXPECT_EQ(form.EditLowestCompNo, "250");
  EXPECT_EQ(form.CheckedPrecision, ScorePrecision::TwoDecimals);
}

TEST_F(DefaultsFormTest, FormatFromAFileThatMatchesNoButtonSurvivesOk) {
  // No button stands for this format, so none is checked, and OK keeps the stored format instead
  // of writing one.
  competition.settings.ScoreFormat = "%5.3f";
  form.FormActivate();
  EXPECT_FALSE(form.CheckedPrecision.has_value());
  form.OKClick();
  EXPECT_EQ(competition.settings.ScoreFormat, "%5.3f");
}

TEST(DefaultsFormTexts, AreTheFormsOwn) {
  EXPECT_EQ(TDefaultsForm::kCaption, "Defaults");
  EXPECT_EQ(TDefaultsForm::kScoresGroup, "Scores displayed and stored as ....");
  EXPECT_EQ(TDefaultsForm::kPrecisionTexts[0], "000. ( Whole numbers )");
  // Compared exactly, so the trailing blank is part of the text.
  EXPECT_EQ(TDefaultsForm::kPrecisionTexts[2], "000.00 ( two decimal places i.e. 6.55 ) ");
  EXPECT_EQ(TDefaultsForm::kLowestCompNoNote, "( Recommend starting value 500 )");
}

// --- fonts form --------------------------------------------------------------------------

class FontsFormTest : public ::testing::Test {
 protected:
  // competition and platform are declared above form so they exist when its constructor uses them;
  // the settings are set before FormShow copies them into the form's fields.
  FontsFormTest() : form(FormServices{competition, platform.Get(), nullptr, {}}) {
    Settings& s = competition.settings;
    s.WebFontName = "Verdana";
    s.WebFontSize = "18";
    s.WebFontColour = "Red";
    s.WebBackColour = "Grey Light";
    s.PrintFontName = "Arial";
    s.PrintFontSize = "9";
    form.FormShow();
  }
  static FontChoice Font(std::string name, int size) {
    FontChoice font;
    font.name = std::move(name);
    font.size = size;
    return font;
  }
  // Fails the test unless exactly one font dialog was opened, then returns that request.
  const ScriptedFontDialog::Asked& OnlyRequest() const {
    EXPECT_EQ(platform.fonts.Requests().size(), 1u);
    return platform.fonts.Requests().front();
  }

  Competition competition;
  ScriptedPlatform platform;
  TSetUpFontsForm form;
};

TEST_F(FontsFormTest, ColourListsHoldTheTablesInOrder) {
  EXPECT_EQ(form.FontColourItems(),
            (std::vector<std::string>{"Black", "Blue", "Green", "Grey", "Red", "Yellow", "White"}));
  // The background list spells its first name "BLack", and lookups compare names exactly, so this
  // is the spelling the colour lookup cases below find.
  EXPECT_EQ(form.BackColourItems(), (std::vector<std::string>{"BLack", "Blue Light", "Green Light", "Grey Light",
                                                              "Pink Light", "Red Light", "Yellow Light", "White"}));
}

TEST_F(FontsFormTest, ShowingDisplaysTheSettings) {
  EXPECT_EQ(form.WebFontName(), "Verdana");
  EXPECT_EQ(form.WebFontSize(), "18");
  EXPECT_EQ(form.FontColour(), "Red");
  EXPECT_EQ(form.BackColour(), "Grey Light");
  EXPECT_EQ(form.PrintFontName(), "Arial");
  EXPECT_EQ(form.PrintFontSize(), "9");
}

TEST_F(FontsFormTest, WebFontIsShownAtOnceAndStoredOnlyOnOk) {
  // Queued answer for the next font dialog that opens.
  platform.fonts.Choose(Font("Tahoma", 24));
  form.btnWebpageFontClick();
  const auto& asked = OnlyRequest();
  EXPECT_EQ(asked.initial.name, "Verdana");
  EXPECT_EQ(asked.initial.size, 18);
  // A minimum and maximum of zero put no limit on the web font's size.
  EXPECT_EQ(asked.minSize, 0);
  EXPECT_EQ(asked.maxSize, 0);
  // The choice shows on the form at once, but the settings keep Verdana until OK.
  EXPECT_EQ(form.WebFontName(), "Tahoma");
  EXPECT_EQ(form.WebFontSize(), "24");
  EXPECT_EQ(competition.settings.WebFontName, "Verdana");

  EXPECT_EQ(form.OKClick(), ModalResult::OK);
  EXPECT_EQ(competition.settings.WebFontName, "Tahoma");
  EXPECT_EQ(competition.settings.WebFontSize, "24");
  // OK writes the colours as well, unchanged here.
  EXPECT_EQ(competition.settings.WebFontColour, "Red");
  EXPECT_EQ(competition.settings.WebBackColour, "Grey Light");
}

TEST_F(FontsFormTest, WebFontWhoseNameCouldBreakAPageIsRefused) {
  // A name with characters other than letters, digits, blanks, hyphens and commas is refused.
  platform.fonts.Choose(Font("x;}body{background:red}", 24));
  form.btnWebpageFontClick();

  EXPECT_EQ(platform.dialogs.CountShown("Webpage Font",
                                        "The font \"x;}body{background:red}\" cannot be used on web pages.\n"
                                        "Please choose a font whose name has only letters, digits, blanks, "
                                        "hyphens and commas."),
            1);
  // One message only, and the form keeps the previous font and size, so OK stores those.
  EXPECT_EQ(platform.dialogs.Messages().size(), 1u);
  EXPECT_EQ(form.WebFontName(), "Verdana");
  EXPECT_EQ(form.WebFontSize(), "18");
  EXPECT_EQ(form.OKClick(), ModalResult::OK);
  EXPECT_EQ(competition.settings.WebFontName, "Verdana");
  EXPECT_EQ(competition.settings.WebFontSize, "18");
}

TEST_F(FontsFormTest, CancelKeepsTheWebSettingsButThePrintedFontStaysChosen) {
  // Answers are used in order: Tahoma for the web font dialog, then Courier New for the printed
  // one.
  platform.fonts.Choose(Font("Tahoma", 24));
  platform.fonts.Choose(Font("Courier New", 11));
  form.btnWebpageFontClick();
  form.cbFontColourChange("Blue");
  form.btnPrintedFontClick();
  EXPECT_EQ(form.CancelClick(), ModalResult::Cancel);

  // Cancel drops both the web font and the colour changed on the form.
  EXPECT_EQ(competition.settings.WebFontName, "Verdana");
  EXPECT_EQ(competition.settings.WebFontSize, "18");
  EXPECT_EQ(competition.settings.WebFontColour, "Red");
  // The printed font was stored when chosen, so Cancel does not undo it, yet UnsavedData stays
  // unset.
  EXPECT_EQ(competition.settings.PrintFontName, "Courier New");
  EXPECT_EQ(competition.settings.PrintFontSize, "11");
  EXPECT_FALSE(competition.state.UnsavedData);
}

TEST_F(FontsFormTest, PrintedFontTakesEffectAtOnceWithSizesEightToTwelve) {
  // 12 is the top of the allowed range, so it is stored.
  platform.fonts.Choose(Font("Courier New", 12));
  form.btnPrintedFontClick();
  const auto& asked = OnlyRequest();
  EXPECT_EQ(asked.initial.name, "Arial");
  EXPECT_EQ(asked.initial.size, 9);
  // The printed font dialog allows only sizes 8 to 12.
  EXPECT_EQ(asked.minSize, 8);
  EXPECT_EQ(asked.maxSize, 12);
  EXPECT_EQ(competition.settings.PrintFontName, "Courier New");
  EXPECT_EQ(competition.settings.PrintFontSize, "12");
  EXPECT_EQ(form.PrintFontName(), "Courier New");
  EXPECT_EQ(form.PrintFontSize(), "12");
  EXPECT_TRUE(platform.dialogs.Messages().empty());
}

TEST_F(FontsFormTest, CancelledFontDialogsChangeNothing) {
  const Settings before = competition.settings;
  // Nothing is queued, so both dialogs act as cancelled.
  form.btnWebpageFontClick();
  form.btnPrintedFontClick();
  EXPECT_EQ(form.WebFontName(), "Verdana");
  EXPECT_EQ(form.PrintFontSize(), "9");
  form.OKClick();
  EXPECT_TRUE(SameSettings(competition.settings, before));
  EXPECT_TRUE(platform.dialogs.Messages().empty());
}

TEST_F(FontsFormTest, UnreadableStoredPrintSizeIsReportedAndTheDialogStillOpens) {
  // A stored size that is not a number is reported as "Error Font size 1" and the dialog opens at
  // 8, the bottom of the range; the chosen 10 is then stored.
  competition.settings.PrintFontSize = "big";
  platform.fonts.Choose(Font("Arial", 10));
  form.btnPrintedFontClick();
  EXPECT_EQ(platform.dialogs.Messages(),
            (std::vector<Shown>{{Kind::Information, "Error Font size 1", "btnPrintedFontClick"}}));
  EXPECT_EQ(OnlyRequest().initial.size, 8);
  EXPECT_EQ(competition.settings.PrintFontSize, "10");
}

TEST_F(FontsFormTest, ChosenPrintSizeOutsideTheRangeIsReportedAndNotStored) {
  // 14 lies above 12, so it is reported as "Error Font size 2", and the size stays 9 both in the
  // settings and on the form.
  platform.fonts.Choose(Font("Arial", 14));
  form.btnPrintedFontClick();
  EXPECT_EQ(platform.dialogs.Messages(),
            (std::vector<Shown>{{Kind::Information, "Error Font size 2", "btnPrintedFontClick"}}));
  EXPECT_EQ(competition.settings.PrintFontName, "Arial");
  EXPECT_EQ(competition.settings.PrintFontSize, "9");
  EXPECT_EQ(form.PrintFontSize(), "9");
}

TEST_F(FontsFormTest, TypedColoursAreStoredAsTyped) {
  // The colour boxes take free text; neither name is in the tables, yet both are stored.
  form.cbFontColourChange("Purple");
  form.cbBackColourChange("black");
  form.OKClick();
  EXPECT_EQ(competition.settings.WebFontColour, "Purple");
  EXPECT_EQ(competition.settings.WebBackColour, "black");
}

TEST(FontsFormTexts, AreTheFormsOwn) {
  EXPECT_EQ(TSetUpFontsForm::kCaption, "Fonts for Schedules");
  EXPECT_EQ(TSetUpFontsForm::kWebGroup, "Settings for Webpage Schedules");
  EXPECT_EQ(TSetUpFontsForm::kPrintGroup, "Settings for Printed Schedules");
  EXPECT_EQ(TSetUpFontsForm::kWebFontButton, "Webpage Font");
  EXPECT_EQ(TSetUpFontsForm::kPrintFontButton, "Printed Font");
}

// --- the main window's Fonts command -----------------------------------------------------

TEST(PrintFontCommand, ConfirmedChoiceSetsNameAndSizeAsText) {
  Competition competition;
  competition.settings.PrintFontName = "Arial";
  competition.settings.PrintFontSize = "8";
  ScriptedFontDialog fonts;
  FontChoice chosen;
  chosen.name = "Times New Roman";
  chosen.size = 11;
  fonts.Choose(chosen);
  // Opens the dialog at the stored name and size and stores the chosen size as text.
  ChoosePrintFont(competition, fonts);
  ASSERT_EQ(fonts.Requests().size(), 1u);
  EXPECT_EQ(fonts.Requests()[0].initial.name, "Arial");
  EXPECT_EQ(fonts.Requests()[0].initial.size, 8);
  EXPECT_EQ(competition.settings.PrintFontName, "Times New Roman");
  EXPECT_EQ(competition.settings.PrintFontSize, "11");
}

TEST(PrintFontCommand, CancelKeepsThePrintedFont) {
  Competition competition;
  competition.settings.PrintFontName = "Verdana";
  competition.settings.PrintFontSize = "10";
  ScriptedFontDialog fonts;
  // No answer is queued, so the dialog is cancelled and the stored font remains.
  ChoosePrintFont(competition, fonts);
  EXPECT_EQ(fonts.Requests().size(), 1u);
  EXPECT_EQ(competition.settings.PrintFontName, "Verdana");
  EXPECT_EQ(competition.settings.PrintFontSize, "10");
}

// --- colour tables -----------------------------------------------------------------------

struct ColourCase {
  const char* name;
  const char* text;        // TextColourCode
  const char* background;  // BackgroundColourCode
};

class ColourLookup : public ::testing::TestWithParam<ColourCase> {};

// Both lookups are case-sensitive, and any name missing from a table gives that table's default
// code, which is why "red" matches nothing.
TEST_P(ColourLookup, NamesAreComparedExactlyWithBlackTextAndWhiteBackgroundForOthers) {
  const ColourCase& c = GetParam();
  EXPECT_EQ(TextColourCode(c.name), c.text);
  EXPECT_EQ(BackgroundColourCode(c.name), c.background);
}

INSTANTIATE_TEST_SUITE_P(Names, ColourLookup,
                         ::testing::Values(ColourCase{"Black", "000000", "FFFFFF"},
                                           ColourCase{"BLack", "000000", "000000"},
                                           ColourCase{"Blue", "0000FF", "FFFFFF"},
                                           ColourCase{"Grey", "808080", "FFFFFF"},
                                           ColourCase{"Yellow", "FFFF00", "FFFFFF"},
                                           ColourCase{"Blue Light", "000000", "9999FF"},
                                           ColourCase{"Green Light", "000000", "99FF99"},
                                           ColourCase{"Grey Light", "000000", "CCCCCC"},
                                           ColourCase{"Pink Light", "000000", "FF99FF"},
                                           ColourCase{"Red Light", "000000", "FF9999"},
                                           ColourCase{"Yellow Light", "000000", "FFFF99"},
                                           ColourCase{"White", "FFFFFF", "FFFFFF"},
                                           ColourCase{"red", "000000", "FFFFFF"},
                                           ColourCase{"End", "000000", "FFFFFF"},
                                           ColourCase{"", "000000", "FFFFFF"}));

// "End" yields no code from either table, and the sizes match the seven and eight names the fonts
// form lists.
TEST(ColourTables, EveryNamedColourHasItsCodeAndEndIsNoColour) {
  EXPECT_EQ(FindColour(FontColours(), "Green"), "00FF00");
  EXPECT_EQ(FindColour(FontColours(), "Red"), "FF0000");
  EXPECT_EQ(FindColour(FontColours(), "End"), std::nullopt);
  EXPECT_EQ(FindColour(BackgroundColours(), "End"), std::nullopt);
  EXPECT_EQ(FindColour(BackgroundColours(), "Black"), std::nullopt);
  EXPECT_EQ(FontColours().size(), 7u);
  EXPECT_EQ(BackgroundColours().size(), 8u);
}

}  // namespace
}  // namespace quenchel
