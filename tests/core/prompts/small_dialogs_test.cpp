/*
 * Exercises the small modal prompts one at a time: the time picker's reading and clicks, the text
 * and whole-number prompts, the radio-choice question, the about box and the date picker. The last
 * test covers the class names each form reports to a ScriptedFormHost. Each test builds a form
 * directly, calls its handlers (FormShow or FormActivate, clicks, key presses) and reads the
 * resulting fields. A form shown through ScriptedFormHost runs the queued Then callback as its
 * modal session. That is how the time picker's Cancel path and the host names are checked.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/scripted_platform.h"
#include "prompts/get_date_form.h"
#include "prompts/get_value_form.h"
#include "prompts/question_radio_form.h"
#include "prompts/text_edit_form.h"
#include "prompts/time_form.h"
#include "setup/class_edit_form.h"
#include "setup/defaults_form.h"
#include "shell/about_form.h"
#include "store/whole_number.h"

namespace quenchel {
namespace {

using namespace std::chrono_literals;

// --- time picker -------------------------------------------------------------------------

struct OpeningCase {
  // The PickedTime handed in before opening.
  const char* picked;
  // Expected Time() after FormShow.
  const char* field;
  const char* summary;
  // Hours past 24 are split into whole days: 36:00 gives 1 day and 12 hours.
  int days, hours, minutes;
};

class TimePickerOpening : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(TimePickerOpening, ReadsTheTimeByPositionAndSummarisesIt) {
  const OpeningCase& c = GetParam();
  TTimeForm form;
  form.PickedTime = c.picked;
  form.FormShow();
  EXPECT_EQ(form.Time(), c.field);
  EXPECT_EQ(form.lblDayHourMinute(), c.summary);
  EXPECT_EQ(form.DayCount(), c.days);
  EXPECT_EQ(form.HourCount(), c.hours);
  EXPECT_EQ(form.MinuteCount(), c.minutes);
  // Opening only reads the shared time; it changes with clicks.
  EXPECT_EQ(form.PickedTime, c.picked);
}

// Reading is by position. "8:30" keeps hour 8 but loses its minutes, " 9:07" reads as 09:07, and
// empty or unreadable text gives 00:00. 96:59 is four days, no hours and 59 minutes. The summary
// does not pad, hence "12:0".
INSTANTIATE_TEST_SUITE_P(Times, TimePickerOpening,
                         ::testing::Values(OpeningCase{"08:30", "08:30", "0 Day(s),   8:30", 0, 8, 30},
                                           OpeningCase{"36:00", "36:00", "1 Day(s),   12:0", 1, 12, 0},
                                           OpeningCase{"26:05", "26:05", "1 Day(s),   2:5", 1, 2, 5},
                                           OpeningCase{"8:30", "08:00", "0 Day(s),   8:0", 0, 8, 0},
                                           OpeningCase{"", "00:00", "0 Day(s),   0:0", 0, 0, 0},
                                           OpeningCase{" 9:07", "09:07", "0 Day(s),   9:7", 0, 9, 7},
                                           OpeningCase{"ab:cd", "00:00", "0 Day(s),   0:0", 0, 0, 0},
                                           OpeningCase{"96:59", "96:59", "4 Day(s),   0:59", 4, 0, 59}));

// Hours run 00 to 96 (97 entries) and minutes 00 to 59; opening leaves both lists unselected at
// -1.
TEST(TimePicker, OffersHoursUpTo96AndEveryMinuteWithNothingSelected) {
  TTimeForm form;
  form.FormShow();
  ASSERT_EQ(form.HoursLB().size(), 97u);
  EXPECT_EQ(form.HoursLB().front(), "00");
  EXPECT_EQ(form.HoursLB()[7], "07");
  EXPECT_EQ(form.HoursLB().back(), "96");
  ASSERT_EQ(form.MinsLB().size(), 60u);
  EXPECT_EQ(form.MinsLB().back(), "59");
  EXPECT_EQ(form.HoursLBIndex(), -1);
  EXPECT_EQ(form.MinsLBIndex(), -1);
  EXPECT_EQ(form.Caption, "Time");
  EXPECT_EQ(form.pnlTopCaption, "Time");
}

TEST(TimePicker, EveryClickUpdatesTheSharedTimeTheFieldAndTheSummary) {
  TTimeForm form;
  form.PickedTime = "8:30";
  form.FormShow();

  form.MinsLBClick(45);  // the hour read on opening is kept
  EXPECT_EQ(form.PickedTime, "08:45");
  EXPECT_EQ(form.Time(), "08:45");

  // Each click rewrites PickedTime, so hour 96 then minute 0 gives "96:00", summarised as 4 days.
  form.HoursLBClick(96);
  form.MinsLBClick(0);
  EXPECT_EQ(form.PickedTime, "96:00");
  EXPECT_EQ(form.Time(), "96:00");
  EXPECT_EQ(form.lblDayHourMinute(), "4 Day(s),   0:0");
  EXPECT_EQ(form.HoursLBIndex(), 96);
  EXPECT_EQ(form.MinsLBIndex(), 0);

  // Index 97 is past the last hour and -1 is no minute, so neither click changes the time.
  form.HoursLBClick(97);
  form.MinsLBClick(-1);
  EXPECT_EQ(form.PickedTime, "96:00");

  form.FormShow();  // reopening clears the selection and reads the time handed back
  EXPECT_EQ(form.HoursLBIndex(), -1);
  EXPECT_EQ(form.Time(), "96:00");
}

// The picker writes PickedTime on every click, so the caller sees 01:50 even though the modal
// session ended with Cancel.
TEST(TimePicker, CallerReadsTheTimeHoweverThePickerClosed) {
  ScriptedFormHost host;
  host.Then([](Form& shown) {
    auto& picker = dynamic_cast<TTimeForm&>(shown);
    picker.FormShow();
    picker.HoursLBClick(1);
    return ModalResult::Cancel;
  });
  TTimeForm form;
  form.PickedTime = "00:50";
  host.ShowModal(form);
  EXPECT_EQ(form.PickedTime, "01:50");
  EXPECT_EQ(host.Shown(), std::vector<std::string>{"TTimeForm"});
}

// --- text and number prompts -------------------------------------------------------------

TEST(TextPrompt, EnterReturnsTheTypedText) {
  TextEditForm form;
  EXPECT_EQ(form.Heading, "Enter Text");
  form.FormActivate();
  EXPECT_EQ(form.ActiveControl(), "Edit");
  form.Edit = "Spring Show";
  // Only a carriage return closes with OK; any other key returns None and leaves the text as
  // typed.
  EXPECT_EQ(form.EditKeyPress('a'), ModalResult::None);
  EXPECT_EQ(form.EditKeyPress('\r'), ModalResult::OK);
  EXPECT_EQ(form.Edit, "Spring Show");
}

TEST(TextPrompt, ClearEmptiesTheEditAndGivesItTheCursor) {
  TextEditForm form;
  form.Edit = "Spring Show";
  // ClearClick also moves focus to the edit.
  form.ClearClick();
  EXPECT_EQ(form.Edit, "");
  EXPECT_EQ(form.ActiveControl(), "Edit");
}

struct ValueCase {
  const char* typed;
  int value;
};

class NumberPromptValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(NumberPromptValue, ReadsAWholeNumberOrZero) {
  GetValueForm form;
  form.EditValue = GetParam().typed;
  EXPECT_EQ(form.Value(), GetParam().value);
}

// Value() gives 0 for anything that is not a whole int: blanks, letters, trailing text, a decimal,
// a doubled sign, or 99999999999, which exceeds int. Surrounding spaces and one leading sign are
// accepted, and 2147483647, the int maximum, is kept.
INSTANTIATE_TEST_SUITE_P(Texts, NumberPromptValue,
                         ::testing::Values(ValueCase{"12", 12}, ValueCase{" 42 ", 42}, ValueCase{"-3", -3},
                                           ValueCase{"+7", 7}, ValueCase{"", 0}, ValueCase{"   ", 0},
                                           ValueCase{"abc", 0}, ValueCase{"12abc", 0}, ValueCase{"1.5", 0},
                                           ValueCase{"+-4", 0}, ValueCase{"99999999999", 0},
                                           ValueCase{"2147483647", 2147483647}));

TEST(WholeNumberTyping, LetsOnlyDigitsAndAWantedLeadingMinusIn) {
  struct Case {
    const char* typed;
    bool digitsOnly;
    bool withMinus;
  };
  // The empty string passes in both modes, and a lone "-" passes when a minus is wanted. A minus
  // is allowed only first and only when asked for, while spaces, "+", decimal points and letters
  // never pass.
  const Case cases[] = {
      {"", true, true},          {"500", true, true},   {"-", false, true},     {"-12", false, true},
      {"abc", false, false},     {"5a", false, false},  {"five hundred", false, false},
      {"1-2", false, false},     {"--1", false, false}, {" 5", false, false},   {"1.5", false, false},
      {"+7", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsWholeNumberTyping(c.typed, false), c.digitsOnly) << c.typed;
    EXPECT_EQ(IsWholeNumberTyping(c.typed, true), c.withMinus) << c.typed;
  }
  // Every number field of the forms takes digits only.
  EXPECT_FALSE(GetValueForm::AcceptsTyped("abc"));
  EXPECT_FALSE(TDefaultsForm::AcceptsTypedLowestCompNo("five hundred"));
  EXPECT_FALSE(TClassEditForm::AcceptsTypedFieldCount("-1"));
  EXPECT_TRUE(GetValueForm::AcceptsTyped("12"));
}

TEST(NumberPrompt, StartsAsInputWithTheForgeFieldHiddenAndEnterCloses) {
  GetValueForm form;
  EXPECT_EQ(form.Caption, "Input");
  // The forge field starts hidden, and its label text is a fixed constant.
  EXPECT_FALSE(form.ForgeTitlesVisible);
  EXPECT_EQ(GetValueForm::kForgeTitlesLabel, "Type of Forge");
  EXPECT_EQ(form.EditValueKeyPress('\r'), ModalResult::OK);
  EXPECT_EQ(form.EditValueKeyPress('5'), ModalResult::None);
  // SetValue writes the number back into the edit as text.
  form.SetValue(4);
  EXPECT_EQ(form.EditValue, "4");
}

// --- question ----------------------------------------------------------------------------

TEST(Question, AnswersTheNumberOfTheCheckedVisibleChoice) {
  QuestionRadioForm form;
  EXPECT_EQ(form.Caption, "Question?");
  form.Question = "Print which sheet?";
  form.SetChoiceCount(3);
  form.SetChoiceText(1, "All");
  form.SetChoiceText(2, "Active class");
  form.SetChoiceText(3, "None");
  // Answer is 0 until a visible choice is checked.
  EXPECT_EQ(form.Answer(), 0);

  form.rg_OptionsClick(2);
  EXPECT_EQ(form.Answer(), 2);
  EXPECT_EQ(form.ChoiceText(2), "Active class");
  form.rg_OptionsClick(4);  // hidden
  form.rg_OptionsClick(0);
  // Both clicks were ignored: 4 lies beyond the count of 3 and 0 is no choice, so 2 stays checked.
  EXPECT_EQ(form.Answer(), 2);
  EXPECT_TRUE(form.ChoiceVisible(3));
  EXPECT_FALSE(form.ChoiceVisible(4));
}

TEST(Question, OpensWithTheFirstChoiceCheckedUnlessOneIs) {
  QuestionRadioForm none;
  none.SetChoiceCount(2);
  // FormShow checks the first choice when none is checked; a choice already checked, 3 in the
  // second form, is kept.
  none.FormShow();
  EXPECT_EQ(none.Answer(), 1);

  QuestionRadioForm chosen;
  chosen.rg_OptionsClick(3);
  chosen.FormShow();
  EXPECT_EQ(chosen.Answer(), 3);
}

// SetChoiceCount clamps to 1..4, so 7 becomes 4 and 0 becomes 1. Shrinking the count below the
// checked choice resets the answer to 0, and text for a choice past 4 is dropped.
TEST(Question, ChoiceCountStaysWithinOneToFourAndHidesAnAnswerBeyondIt) {
  QuestionRadioForm form;
  form.SetChoiceCount(7);
  EXPECT_EQ(form.ChoiceCount(), 4);
  form.rg_OptionsClick(4);
  form.SetChoiceCount(2);
  EXPECT_EQ(form.Answer(), 0);
  form.SetChoiceCount(0);
  EXPECT_EQ(form.ChoiceCount(), 1);
  form.SetChoiceText(5, "ignored");
  EXPECT_EQ(form.ChoiceText(5), "");
}

// --- about box and date picker -----------------------------------------------------------

TEST(AboutBox, ShowsProductVersionAndReleaseDate) {
  const About1 about;
  // The caption and the build date line both end in a space.
  EXPECT_EQ(about.Caption(), "QUENCHEL ");
  EXPECT_EQ(about.Heading(), "QUENCHEL v3.0.0");
  EXPECT_EQ(about.BuildDate(), "Build Date: 12/03/2024 ");
}

TEST(DatePicker, ShowsTheChosenDateAndItsDayName) {
  GetDateForm form;
  // SetToday takes only the date part of the LocalDateTime; the day name is derived from it.
  form.SetToday(LocalDateTime{2026, 4, 18, 9, 30, 0});
  EXPECT_EQ(form.DateText(), "18/04/2026");
  EXPECT_EQ(form.DayNameText(), "Saturday");

  // A leap day in a leap year is accepted, and Date() returns it unchanged.
  form.CalendarClick(2024y / std::chrono::February / 29);
  EXPECT_EQ(form.DateText(), "29/02/2024");
  EXPECT_EQ(form.DayNameText(), "Thursday");
  EXPECT_EQ(form.Date(), 2024y / std::chrono::February / 29);
}

TEST(DatePicker, KeepsItsDateWhenGivenOneThatDoesNotExist) {
  GetDateForm form;
  form.SetDate(2025y / std::chrono::March / 1);
  // A leap day in a non-leap year through CalendarClick, and month 13 through SetToday, both leave
  // the date from SetDate in place.
  form.CalendarClick(2023y / std::chrono::February / 29);
  form.SetToday(LocalDateTime{2025, 13, 1});
  EXPECT_EQ(form.DateText(), "01/03/2025");
  EXPECT_EQ(form.OKClick(), ModalResult::OK);
  EXPECT_EQ(form.CancelClick(), ModalResult::Cancel);
}

// --- hosting -----------------------------------------------------------------------------

TEST(SmallDialogs, NameThemselvesForTheHost) {
  TextEditForm text;
  GetValueForm value;
  QuestionRadioForm question;
  About1 about;
  TTimeForm time;
  GetDateForm date;
  ScriptedFormHost host;
  // Each form gets its own queued OK callback before it is shown. Shown() then lists the class
  // name each form reports, in showing order.
  for (Form* form : std::vector<Form*>{&text, &value, &question, &about, &time, &date}) {
    host.Then([](Form&) { return ModalResult::OK; });
    host.ShowModal(*form);
  }
  EXPECT_EQ(host.Shown(), (std::vector<std::string>{"TextEditForm", "GetValueForm", "QuestionRadioForm", "About1",
                                                    "TTimeForm", "GetDateForm"}));
}

}  // namespace
}  // namespace quenchel
