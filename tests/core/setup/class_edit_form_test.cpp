/*
 * Tests for TClassEditForm, which builds or edits a class in steps (name, fields, rounds, horses,
 * summary). It stores the class in ClassList, FieldList, RoundList, ForgeList and HorseList, and
 * takes competitors off ScheduleList when a new setting leaves them no place. Every modal prompt
 * the form opens is answered by a handler queued in advance with Then. Questions are answered with
 * scripted.dialogs.Answer, and every message shown is recorded in order so the tests can compare
 * it. OpenNewClass drives add mode, AddClass stores the result, EditClass loads a stored class,
 * and Place sets up scheduled competitors.
 */
#include "forms/form_services.h"
#include "setup/class_edit_form.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/scripted_platform.h"
#include "prompts/get_date_form.h"
#include "prompts/get_value_form.h"
#include "prompts/question_radio_form.h"
#include "prompts/text_edit_form.h"
#include "prompts/time_form.h"
#include "reports/rep_fields.h"
#include "schedule/schedule_cells.h"
#include "setup/class_forges_horses.h"
#include "setup/class_rounds_table.h"
#include "store/competition.h"

namespace quenchel {
namespace {

using Kind = ScriptedDialogs::Kind;
using Shown = ScriptedDialogs::Shown;
using std::chrono::year;

// Builds the record the scripted dialogs keep for an information message, for exact comparison
// with Messages().
Shown Info(std::string caption, std::string text) { return {Kind::Information, std::move(caption), std::move(text)}; }
Shown Question(std::string caption, std::string text) { return {Kind::Question, std::move(caption), std::move(text)}; }

// The expected messages are compared character for character, so their text must stay exactly as
// the form shows it.
const Shown kShoeingSettings =
    Info("Shoeing Class", "The standard settings for a Shoeing Class have been made. You can edit them if required.");
const Shown kAskDate = Info("Date of competition", "Please give the date this Class will take place.");
const Shown kAskName = Info("Class Name", "Please give this Class a Name (e.g. Class 1) and Short name (e.g. C1).");
const Shown kMayRemove =
    Question("Warning", "Some Competitors for this Class may be removed from the Schedule - Continue?");
const Shown kTimeError =
    Info("Time Error", "You can't set a time which is less than the Finish time of the round before!");

class ClassFormTest : public ::testing::Test {
 protected:
  // --- what the user does with the prompts the form opens -----------------------------
  template <class Prompt>
  void Then(std::function<ModalResult(Prompt&)> handle) {
    // Handlers are used in queue order, one for each form opened. A dynamic_cast to a reference
    // throws std::bad_cast when the form that opened is another type, so a prompt arriving out of
    // order fails the test.
    scripted.forms.Then([handle](Form& form) { return handle(dynamic_cast<Prompt&>(form)); });
  }
  void ChooseType(int type) {
    // Checks the question and both choice labels, then picks choice 1 or 2 the way a click on the
    // radio group would.
    Then<QuestionRadioForm>([type](QuestionRadioForm& question) {
      EXPECT_EQ(question.Question, "Which type of Class?");
      EXPECT_EQ(question.ChoiceText(1), "Shoeing Class");
      EXPECT_EQ(question.ChoiceText(2), "Shoemaking Class");
      question.rg_OptionsClick(type);
      return ModalResult::OK;
    });
  }
  void PickDate(int y, unsigned m, unsigned d, ModalResult result = ModalResult::OK) {
    // Clicks the calendar at that day before returning, so a cancelled picker has still had a date
    // clicked; DateClick later shows that cancel discards it.
    Then<GetDateForm>([=](GetDateForm& picker) {
      picker.CalendarClick(year{y} / m / d);
      return result;
    });
  }
  void PickTime(std::string time, std::string* heading = nullptr) {
    // When heading is given, the picker's caption is copied out, so a test can check which button
    // or cell opened it.
    Then<TTimeForm>([time, heading](TTimeForm& picker) {
      if (heading != nullptr) *heading = picker.pnlTopCaption;
      picker.PickedTime = time;
      return ModalResult::OK;
    });
  }
  void EnterCount(int value, std::function<void(GetValueForm&)> check = {}) {
    // The check runs before SetValue, so it sees the prompt's starting values, such as EditValue
    // "4" for a four-round class.
    Then<GetValueForm>([value, check](GetValueForm& prompt) {
      if (check) check(prompt);
      prompt.SetValue(value);
      return ModalResult::OK;
    });
  }

  // A new class as the class list adds it: standard settings of the type, dated
  // 18/04/2026, then named.
  void OpenNewClass(int type = 1) {
    // OpenAddMode opens the type question and then the date picker, so both handlers must be
    // queued before the call. The caption is set before Reset, as EditClass does with the edit
    // caption.
    ChooseType(type);
    PickDate(2026, 4, 18);
    form.Caption = TClassEditForm::kAddCaption;
    form.Reset();
    form.OpenAddMode();
  }
  void AddClass(std::string name, std::string shortName, int type = 1) {
    OpenNewClass(type);
    form.ClassName = std::move(name);
    form.ShortClassName = std::move(shortName);
    // OKClick closes the form and StoreNewClass writes the lists. The messages are cleared so
    // later expectations see only their own.
    form.OKClick();
    form.StoreNewClass();
    scripted.dialogs.ClearMessages();
  }
  void EditClass(int classNo) {
    form.Caption = TClassEditForm::kEditCaption;
    form.Reset();
    // No prompt is queued, since a class with a stored date loads without opening one (see
    // EditModeAsksForAMissingDate).
    form.LoadClass(classNo);
    scripted.dialogs.ClearMessages();
  }
  // Competitor `competitor` of the class placed in `round` at `fire` on a foot of `horse`.
  void Place(int competitor, int classNo, int round, int fire, int horse) {
    // Schedule cells are competitor, class, round and fire, then an empty cell, then "Y", the
    // in-schedule flag later read through schedule_cell::kInSched.
    DSNode entry = MakeRecord(
        {std::to_string(competitor), std::to_string(classNo), std::to_string(round), std::to_string(fire), "", "Y"});
    // Numbers under 10 get a leading space: horse 2 gives " 2 LF Horse", horse 12 gives "12 LF
    // Horse".
    entry.SetCell(schedule_cell::kHorseFoot, (horse < 10 ? " " : "") + std::to_string(horse) + " LF Horse");
    competition.ScheduleList.AddSorted(entry);
    DSNode* horseRecord = competition.HorseList.FindKey2(std::to_string(classNo), std::to_string(horse));
    // When the class has that horse, its first foot is marked with the competitor, so the form can
    // free the foot when the competitor is removed.
    if (horseRecord != nullptr) horseRecord->SetCell(horse_cell::kFirstFoot, std::to_string(competitor));
  }
  // Row 0 of the rounds grid is the heading, so rounds run from row 1; four rounds give RowCount
  // 5.
  std::string Round(int column, int row) const { return std::string(form.RoundsGrid.Cell(column, row)); }
  const std::vector<Shown>& Messages() const { return scripted.dialogs.Messages(); }

  Competition competition;
  ScriptedPlatform scripted;
  // Taken from the scripted platform before the form, which is declared after it and built from
  // it.
  Platform platform = scripted.Get();
  // No parent and an empty show callback; these tests watch the dialogs and forms of the scripted
  // platform instead.
  TClassEditForm form{FormServices{competition, platform, nullptr, {}}};
};

// --- Add mode -----------------------------------------------------------------------------

TEST_F(ClassFormTest, AddModeMakesAStandardShoeingClass) {
  // Classes 1 and 3 exist, so the new class gets 2, the lowest free number rather than the highest
  // plus one.
  competition.ClassList.AddSorted(MakeRecord({"1", "Open"}));
  competition.ClassList.AddSorted(MakeRecord({"3", "Novice"}));
  OpenNewClass(1);

  EXPECT_EQ(Messages(), (std::vector<Shown>{kShoeingSettings, kAskDate, kAskName}));
  EXPECT_EQ(scripted.forms.Shown(), (std::vector<std::string>{"QuestionRadioForm", "GetDateForm"}));
  EXPECT_EQ(form.ClassNumber, "2");
  EXPECT_EQ(form.NoScoreFields, "5");
  EXPECT_EQ(form.F[0], "Prep.");
  EXPECT_EQ(form.F[3], "Nail-Finish");
  EXPECT_EQ(form.F[4], "Specimen");
  EXPECT_EQ(form.lblDate, "18/04/2026");
  EXPECT_EQ(form.lblDayName, "Saturday");
  // The standard table starts at 08:00, with rounds of 00:50 and change-overs of 00:15. Round 2
  // starts 08:00 + 50 + 15 = 09:05, and round 4 starts two further 65-minute steps on, at 11:15.
  EXPECT_EQ(form.DispRounds, "4");
  EXPECT_EQ(Round(rounds_col::kStart, 2), "09:05");
  EXPECT_EQ(Round(rounds_col::kStartDateTime, 4), "18/04/2026 11:15");
  EXPECT_EQ(form.DispForges, "6");
  EXPECT_EQ(form.ForgesGrid.Cell(forges_col::kTitle, 6), "Forge 6");
  EXPECT_EQ(form.DispHorses, "6");
  // Six horses plus the heading row.
  ASSERT_EQ(form.HorsesGrid.RowCount(), 7);
  EXPECT_EQ(form.HorsesGrid.Cell(horses_col::kName, 6), "Horse F");
  EXPECT_EQ(form.ActivePage(), TClassEditForm::kNameStep);
  EXPECT_EQ(form.ActiveControl(), TClassEditForm::kClassNameControl);

  form.ClassName = "Young Farriers";
  // Once a name is given, the horses step may be shown. The label is empty because 4 rounds × 6
  // forges × 1 competitor = 24 places, matching 6 horses × 4 feet.
  EXPECT_EQ(form.PageControlChange(TClassEditForm::kHorsesStep), TClassEditForm::kHorsesStep);
  EXPECT_EQ(form.lblHorsesRequired, "");
}

TEST_F(ClassFormTest, AddModeMakesAShoemakingClassWithNineHorses) {
  // Two specimen fields instead of five, and nine horses. The places still fill only 6 horses,
  // hence the label.
  OpenNewClass(2);
  EXPECT_EQ(Messages().front(),
            Info("Shoemaking Class",
                 "The standard settings for a Shoeingmaking Class have been made. You need to edit the names of the "
                 "Specimen Shoes."));
  EXPECT_EQ(form.NoScoreFields, "2");
  EXPECT_EQ(form.F[1], "Specimen B");
  EXPECT_EQ(form.F[2], "");
  EXPECT_EQ(form.DispHorses, "9");
  EXPECT_EQ(form.HorsesGrid.Cell(horses_col::kName, 9), "Horse I");
  form.ClassName = "Shoemaking";
  form.PageControlChange(TClassEditForm::kHorsesStep);
  EXPECT_EQ(form.lblHorsesRequired, "6 Horses Required");
}

TEST_F(ClassFormTest, AddModeWithTheQuestionAndDateUnansweredStillDatesTheClass) {
  // The question is confirmed without a choice being made, so no standard settings are applied: no
  // settings message and no field count. The date picker's Cancel still leaves it on today.
  Then<QuestionRadioForm>([](QuestionRadioForm&) { return ModalResult::OK; });
  Then<GetDateForm>([](GetDateForm&) { return ModalResult::Cancel; });
  form.Caption = TClassEditForm::kAddCaption;
  form.Reset();
  form.OpenAddMode();
  EXPECT_EQ(Messages(), (std::vector<Shown>{kAskDate, kAskName}));
  EXPECT_EQ(form.NoScoreFields, "");
  EXPECT_EQ(form.lblDate, "18/04/2026");  // the picker opens on today
  EXPECT_EQ(Round(rounds_col::kStartDateTime, 2), "18/04/2026 09:05");
  // Nine horses plus the heading row, even without a chosen type.
  EXPECT_EQ(form.HorsesGrid.RowCount(), 10);
}

// Cell 4 is 6 and cell 5 is 6, matching the six forges and six horses built here. The last round
// has no change-over, so round 4's cell 4 is empty. Horse 5 sits on forge 5 and fire 5, one horse
// per forge.
TEST_F(ClassFormTest, NewClassIsStoredInTheFiveLists) {
  AddClass("Open Shoeing", "OS");
  const DSNode* record = competition.ClassList.FindKey("1");
  ASSERT_NE(record, nullptr);
  const std::vector<std::pair<int, std::string>> cells{
      {1, "Open Shoeing"}, {2, "5"},      {3, "4"},           {4, "6"},      {5, "6"},  {6, "Y"},
      {7, "00:50"},        {8, "00:15"},  {10, "OS"},         {11, "Forge"}, {13, "1"}, {14, "N"},
      {15, "00:15"},       {16, "08:00"}, {17, "18/04/2026"}, {20, ""}};
  for (const auto& [cell, text] : cells) EXPECT_EQ(record->Cell(cell), text) << "cell " << cell;
  const DSNode* fields = competition.FieldList.FindKey("1");
  ASSERT_NE(fields, nullptr);
  EXPECT_EQ(fields->Cell(1), "5");
  EXPECT_EQ(fields->Cell(2), "Prep.");
  EXPECT_EQ(fields->Cell(7), "");
  EXPECT_EQ(fields->Cell(18), "Total");
  EXPECT_EQ(competition.RoundList.Count(), 4);
  const DSNode* round = competition.RoundList.FindKey2("1", "2");
  ASSERT_NE(round, nullptr);
  EXPECT_EQ(round->Cell(2), "09:05");
  EXPECT_EQ(round->Cell(3), "09:55");
  EXPECT_EQ(round->Cell(4), "00:15");
  EXPECT_EQ(round->Cell(6), "18/04/2026 09:05");
  EXPECT_EQ(round->Cell(7), "18/04/2026 09:55");
  EXPECT_EQ(round->Cell(8), "18/04/2026");
  EXPECT_EQ(competition.RoundList.FindKey2("1", "4")->Cell(4), "");
  EXPECT_EQ(competition.ForgeList.Count(), 6);
  EXPECT_EQ(competition.ForgeList.FindKey2("1", "3")->Cell(2), "Forge 3");
  EXPECT_EQ(competition.HorseList.Count(), 6);
  const DSNode* horse = competition.HorseList.FindKey2("1", "5");
  EXPECT_EQ(horse->Cell(horse_cell::kName), "Horse E");
  EXPECT_EQ(horse->Cell(horse_cell::kForgeTitle), "Forge 5");
  EXPECT_EQ(horse->Cell(horse_cell::kFire), "5");
  EXPECT_TRUE(competition.state.UnsavedData);
}

TEST_F(ClassFormTest, OkAndCloseBothKeepTheClassAsUnsavedAndDropUnusedTitles) {
  // Both exits are checked with one setup each. Close returns Cancel, yet both keep the class
  // marked unsaved and blank the titles past the third.
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Close");
    competition.state.UnsavedData = false;
    OpenNewClass();
    form.NoScoreFields = "3";
    EXPECT_EQ(ok ? form.OKClick() : form.CloseClick(), ok ? ModalResult::OK : ModalResult::Cancel);
    EXPECT_TRUE(competition.state.UnsavedData);
    EXPECT_EQ(form.F[2], "Fit");
    EXPECT_EQ(form.F[3], "");
  }
}

// --- steps --------------------------------------------------------------------------------

TEST_F(ClassFormTest, OtherStepsNeedAClassName) {
  OpenNewClass();
  scripted.dialogs.ClearMessages();
  // Leaving the name step without a name is refused, with one message and focus back on the name.
  // After a name is typed, the same change succeeds without another message.
  EXPECT_EQ(form.PageControlChange(TClassEditForm::kFieldsStep), TClassEditForm::kNameStep);
  EXPECT_EQ(Messages(),
            std::vector<Shown>{Info("Class Name not Entered", "You have not entered a name for this Class!")});
  EXPECT_EQ(form.ActiveControl(), TClassEditForm::kClassNameControl);
  form.ClassName = "Open";
  EXPECT_EQ(form.PageControlChange(TClassEditForm::kFieldsStep), TClassEditForm::kFieldsStep);
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(ClassFormTest, ShowingTheRoundsStepWorksTheTableOut) {
  OpenNewClass();
  form.ClassName = "Open";
  form.lblStartTime = "09:00";
  // The rounds are worked out again from the new start on showing the step: 09:00 + 50 + 15 gives
  // round 2 at 10:05.
  form.PageControlChange(TClassEditForm::kRoundsStep);
  EXPECT_EQ(Round(rounds_col::kStart, 2), "10:05");
}

TEST_F(ClassFormTest, SummarySaysWhatTheClassHolds) {
  AddClass("Open", "OS");
  // Two competitors are placed and a third is left with "N", so the active count reads 2.
  Place(501, 1, 1, 1, 1);
  Place(502, 1, 2, 2, 2);
  competition.ScheduleList.AddSorted(MakeRecord({"503", "1", "", "", "", "N"}));
  EditClass(1);
  form.lblNoComps = "2";
  form.PageControlChange(TClassEditForm::kSummaryStep);
  // Capacity is 4 rounds × 6 forges × 2 per forge = 48. Values carry a leading ": ", and the first
  // and last rows are a heading and a blank.
  const std::vector<std::pair<std::string, std::string>> expected{{"Information", ""},
                                                                  {"Competitors Active in Schedule", ": 2"},
                                                                  {"Competitor Capacity for class", ": 48"},
                                                                  {"Competitors per Forge", ": 2"},
                                                                  {"Rounds", ": 4"},
                                                                  {"Forges", ": 6"},
                                                                  {"Horses", ": 6"},
                                                                  {"", ""}};
  ASSERT_EQ(form.SumGrid.RowCount(), 8);
  ASSERT_EQ(form.SumGrid.ColCount(), 2);
  for (int row = 0; row < 8; ++row) {
    EXPECT_EQ(form.SumGrid.Cell(0, row), expected[static_cast<std::size_t>(row)].first);
    EXPECT_EQ(form.SumGrid.Cell(1, row), expected[static_cast<std::size_t>(row)].second);
  }
}

TEST_F(ClassFormTest, HorsesRequiredLabelComparesPlacesWithFeet) {
  struct Case {
    const char *rounds, *forges, *comps, *horses, *label;
  };
  OpenNewClass();
  form.ClassName = "Open";
  // Each case fits rounds × forges × competitors places against four feet per horse, with the
  // label empty when they match. 4×6×1 = 24 places on 9 horses asks for 6. 3×5×1 = 15 places gives
  // "3", whole horses only. 4×6×2 = 48 places matches 12 horses, and zero rounds with zero horses
  // shows nothing.
  for (const Case& c :
       {Case{"4", "6", "1", "6", ""}, Case{"4", "6", "1", "9", "6 Horses Required"},
        Case{"3", "5", "1", "3", "3 Horses Required"}, Case{"4", "6", "2", "12", ""}, Case{"0", "6", "1", "0", ""}}) {
    SCOPED_TRACE(std::string(c.rounds) + " " + c.forges + " " + c.comps + " " + c.horses);
    form.DispRounds = c.rounds;
    form.DispForges = c.forges;
    form.lblNoComps = c.comps;
    form.DispHorses = c.horses;
    form.PageControlChange(TClassEditForm::kHorsesStep);
    EXPECT_EQ(form.lblHorsesRequired, c.label);
  }
}

// --- fields of step 1 and 2 ------------------------------------------------------------------

TEST_F(ClassFormTest, LeavingADuplicatedNameSendsTheCursorBack) {
  // The stored class "Open"/"OS" makes both names duplicates for the new class.
  AddClass("Open", "OS");
  OpenNewClass();
  scripted.dialogs.ClearMessages();
  form.ClassName = "Open";
  form.ShortClassName = "OS";
  // Each exit returns false and puts focus back on its own field, leaving the typed text in place.
  // A unique name lets the exit return true.
  EXPECT_FALSE(form.ClassNameExit());
  EXPECT_EQ(form.ActiveControl(), TClassEditForm::kClassNameControl);
  EXPECT_FALSE(form.ShortClassNameExit());
  EXPECT_EQ(form.ActiveControl(), TClassEditForm::kShortClassNameControl);
  EXPECT_EQ(Messages(),
            (std::vector<Shown>{Info("Duplicate Class Name", "Class Name: 'Open' is duplicated"),
                                Info("Duplicate Short Class Name", "Short Class Name: 'OS' is duplicated")}));
  EXPECT_EQ(form.ClassName, "Open");
  form.ClassName = "Novice";
  EXPECT_TRUE(form.ClassNameExit());
}

TEST_F(ClassFormTest, ClassNumberIsCheckedOnlyInAddMode) {
  AddClass("Open", "OS");
  OpenNewClass();
  scripted.dialogs.ClearMessages();
  // In add mode a taken number is replaced by the next free one, with a message. In edit mode the
  // number is disabled, and leaving it changes and says nothing.
  form.ClassNumber = "1";
  form.ClassNumberExit();
  EXPECT_EQ(form.ClassNumber, "2");
  EXPECT_EQ(Messages(), std::vector<Shown>{Info("Duplicated Class Number",
                                                "This class number already in use - Next free number suggested")});
  EditClass(1);
  form.ClassNumberExit();
  EXPECT_FALSE(form.ClassNumberEnabled);
  EXPECT_EQ(form.ClassNumber, "1");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ClassFormTest, FieldCountOutsideTheRangeIsEmptied) {
  OpenNewClass();
  scripted.dialogs.ClearMessages();
  // Empty, "0" and numbers up to 16 are left as typed without a message. Only 17 is emptied and
  // reported, which also hides every field title.
  for (const char* count : {"16", "0", "", "1"}) {
    form.NoScoreFields = count;
    form.NoScoreFieldsChange();
    EXPECT_EQ(form.NoScoreFields, count);
  }
  EXPECT_TRUE(Messages().empty());
  form.NoScoreFields = "17";
  form.NoScoreFieldsChange();
  EXPECT_EQ(form.NoScoreFields, "");
  EXPECT_EQ(form.VisibleFieldCount(), 0);
  EXPECT_EQ(Messages(), std::vector<Shown>{Info("Out of Range", "Range from 1 to 16 Score Fields")});
}

TEST_F(ClassFormTest, OnlyShownTitlesAreChecked) {
  OpenNewClass();
  scripted.dialogs.ClearMessages();
  // F[1] repeats F[0], "Prep.", so leaving it reports a duplicate. Title 7 lies beyond the five
  // shown and is not checked at all.
  form.F[1] = "Prep.";
  form.FieldExit(1);
  form.FieldExit(7);  // beyond the five shown
  EXPECT_EQ(Messages(),
            std::vector<Shown>{Info("Duplicate Feild", "You have already entered\n a score field with this title!")});
}

TEST_F(ClassFormTest, ChangingTheFieldCountOfAStoredClassUpdatesItsReports) {
  AddClass("Open", "OS");
  // Marks the fifth field as used by the report entry keyed 7 and class 1. Dropping to four fields
  // removes that field.
  SetRepFieldFlag(competition, 7, 1, 5, "Y");
  EditClass(1);
  form.NoScoreFields = "4";
  scripted.dialogs.Answer(false);
  // Refusing the question puts the count back to 5 and leaves the report as it was.
  form.NoScoreFieldsExit();
  EXPECT_EQ(form.NoScoreFields, "5");
  EXPECT_TRUE(IsRepFieldTrusted(competition, 7, 1));

  form.NoScoreFields = "4";
  scripted.dialogs.Answer(true);
  // Accepting keeps 4, marks the report entry untrusted and turns the fifth field's flag to "N". A
  // note follows the question, giving three messages in all.
  form.NoScoreFieldsExit();
  EXPECT_EQ(form.NoScoreFields, "4");
  EXPECT_FALSE(IsRepFieldTrusted(competition, 7, 1));
  EXPECT_EQ(GetRepFieldFlag(competition, 7, 1, 5), "N");
  EXPECT_EQ(Messages().size(), 3u);  // the question twice, the note once

  // Leaving it unchanged, or emptied after an out-of-range entry, changes nothing.
  scripted.dialogs.ClearMessages();
  // Trust is restored so the next exits can show they leave the report alone when the count has
  // not changed from 4, or has been emptied.
  SetRepFieldTrust(competition, 7, 1, true);
  form.NoScoreFieldsExit();
  form.NoScoreFields = "";
  form.NoScoreFieldsExit();
  EXPECT_EQ(form.NoScoreFields, "4");
  EXPECT_TRUE(IsRepFieldTrusted(competition, 7, 1));
  EXPECT_TRUE(Messages().empty());
  // The stored field record holds the count in cell 1 and the titles from cell 2, so cell 6, the
  // fifth title, is emptied.
  form.StoreExistingClass();
  EXPECT_EQ(competition.FieldList.FindKey("1")->Cell(1), "4");
  EXPECT_EQ(competition.FieldList.FindKey("1")->Cell(6), "");
}

TEST_F(ClassFormTest, FieldCountOfANewClassTouchesNoReport) {
  // The new class has not been stored, so even a smaller field count neither asks nor touches the
  // report flagged for class 1.
  SetRepFieldFlag(competition, 7, 1, 5, "Y");
  OpenNewClass();
  scripted.dialogs.ClearMessages();
  form.NoScoreFields = "2";
  form.NoScoreFieldsExit();
  EXPECT_TRUE(IsRepFieldTrusted(competition, 7, 1));
  EXPECT_TRUE(Messages().empty());
}

// --- setting buttons ----------------------------------------------------------------------------

TEST_F(ClassFormTest, FewerRoundsAskFirstWhenCompetitorsArePlaced) {
  AddClass("Open", "OS");
  // 501 is in round 4 and 502 in round 2, so cutting to two rounds affects only 501.
  Place(501, 1, 4, 2, 2);
  Place(502, 1, 2, 1, 1);
  EditClass(1);

  EnterCount(2, [](GetValueForm& prompt) {
    EXPECT_EQ(prompt.Heading, "Number of Rounds");
    EXPECT_EQ(prompt.InputText, "No Rounds");
    EXPECT_EQ(prompt.EditValue, "4");
  });
  scripted.dialogs.Answer(false);
  // The refused question keeps four rounds and leaves 501 in the schedule.
  form.RoundsClick();
  EXPECT_EQ(form.DispRounds, "4");
  EXPECT_EQ(form.RoundsGrid.RowCount(), 5);
  EXPECT_EQ(competition.ScheduleList.FindKey2("501", "1")->Cell(schedule_cell::kInSched), "Y");
  EXPECT_EQ(Messages(), std::vector<Shown>{kMayRemove});

  EnterCount(2);
  scripted.dialogs.Answer(true);
  form.RoundsClick();
  EXPECT_EQ(form.DispRounds, "2");
  EXPECT_EQ(form.RoundsGrid.RowCount(), 3);
  // Round 2 is now the last round, so its change-over is blanked.
  EXPECT_EQ(Round(rounds_col::kChangeOver, 2), "");
  EXPECT_EQ(competition.ScheduleList.FindKey2("501", "1")->Cell(schedule_cell::kInSched), "N");
  EXPECT_EQ(competition.ScheduleList.FindKey2("502", "1")->Cell(schedule_cell::kInSched), "Y");
  // The foot the competitor left is free again, on the form as in the list.
  EXPECT_EQ(form.HorsesGrid.Cell(horses_col::kFirstFoot, 2), "");
  EXPECT_EQ(form.HorsesGrid.Cell(horses_col::kFirstFoot, 1), "502");

  // Storing drops rounds 3 and 4 from RoundList and writes the freed foot of horse 2.
  form.StoreExistingClass();
  EXPECT_EQ(competition.RoundList.Count(), 2);
  EXPECT_EQ(competition.RoundList.FindKey2("1", "3"), nullptr);
  EXPECT_EQ(competition.HorseList.FindKey2("1", "2")->Cell(horse_cell::kFirstFoot), "");
  EXPECT_EQ(competition.HorseList.FindKey2("1", "1")->Cell(horse_cell::kFirstFoot), "502");
}

TEST_F(ClassFormTest, MoreRoundsNeedNoQuestionAndAreWorkedOut) {
  AddClass("Open", "OS");
  Place(501, 1, 4, 2, 2);
  EditClass(1);
  EnterCount(5);
  form.RoundsClick();
  EXPECT_TRUE(Messages().empty());
  // Round 5 starts at round 4's 11:15 + 50 + 15 = 12:20. Round 4 now has a change-over because it
  // is no longer last, and the new round takes the class date.
  EXPECT_EQ(Round(rounds_col::kStart, 5), "12:20");
  EXPECT_EQ(Round(rounds_col::kChangeOver, 4), "00:15");
  EXPECT_EQ(Round(rounds_col::kDate, 5), "18/04/2026");
}

TEST_F(ClassFormTest, PromptsThatAreCancelledOrOutOfRangeChangeNothing) {
  OpenNewClass();
  scripted.dialogs.ClearMessages();
  // A value set in a cancelled prompt is ignored, and so is a negative count.
  Then<GetValueForm>([](GetValueForm& prompt) {
    prompt.SetValue(2);
    return ModalResult::Cancel;
  });
  form.RoundsClick();
  EnterCount(-3);
  form.RoundsClick();
  Then<GetValueForm>([](GetValueForm& prompt) {
    prompt.EditValue = "many";  // not a number reads 0, so every horse would go
    return ModalResult::OK;
  });
  scripted.dialogs.Answer(false);
  form.HorsesClick();
  // Of the three prompts only the zero-horse one asks its question, and refusing it keeps the six
  // horses.
  EXPECT_EQ(form.DispRounds, "4");
  EXPECT_EQ(form.RoundsGrid.RowCount(), 5);
  EXPECT_EQ(form.DispHorses, "6");
  EXPECT_EQ(form.HorsesGrid.RowCount(), 7);
  EXPECT_EQ(Messages(),
            std::vector<Shown>{Question(
                "Warning", "Any competitors found on horses being removed will have to be reschduled - Continue?")});
}

TEST_F(ClassFormTest, ForgesTakeTheirTitlesFromTheForgeType) {
  AddClass("Open", "OS");
  Place(501, 1, 1, 5, 5);
  EditClass(1);
  // The forges prompt also offers a title word, and "Fire" renames every forge as "Fire n".
  Then<GetValueForm>([](GetValueForm& prompt) {
    EXPECT_EQ(prompt.Heading, "Number of Forges");
    EXPECT_EQ(prompt.InputText, "No Forges");
    EXPECT_TRUE(prompt.ForgeTitlesVisible);
    prompt.SetValue(4);
    prompt.ForgeTitles = "Fire";
    return ModalResult::OK;
  });
  scripted.dialogs.Answer(true);
  // 501 is on fire 5, which goes when the forges drop to four, so the question is asked and 501
  // leaves the schedule.
  form.ForgesClick();
  EXPECT_EQ(Messages(), std::vector<Shown>{kMayRemove});
  EXPECT_EQ(form.DispForges, "4");
  EXPECT_EQ(form.lblForgeTitles, "Fire");
  EXPECT_EQ(form.ForgesGrid.RowCount(), 5);
  EXPECT_EQ(form.ForgesGrid.Cell(forges_col::kTitle, 4), "Fire 4");
  // The horses grid takes the new title of its forge too.
  EXPECT_EQ(form.HorsesGrid.Cell(horses_col::kForgeTitle, 2), "Fire 2");
  EXPECT_EQ(competition.ScheduleList.FindKey2("501", "1")->Cell(schedule_cell::kInSched), "N");

  form.StoreExistingClass();
  EXPECT_EQ(competition.ForgeList.Count(), 4);
  EXPECT_EQ(competition.ForgeList.FindKey2("1", "1")->Cell(2), "Fire 1");
  // The title word is stored in cell 20 of the class record.
  EXPECT_EQ(competition.ClassList.FindKey("1")->Cell(20), "Fire");
}

TEST_F(ClassFormTest, RemovingHorsesNamesEveryCompetitorTakenOff) {
  AddClass("Open", "OS");
  // The competitor record supplies the name in the removal note; 502 has none and stays placed
  // anyway.
  competition.CompetitorList.AddSorted(MakeRecord({"501", "Ann", "Smith"}));
  Place(501, 1, 1, 5, 5);
  Place(502, 1, 1, 1, 1);
  EditClass(1);

  EnterCount(4, [](GetValueForm& prompt) {
    EXPECT_EQ(prompt.Heading, "Number Horses");
    EXPECT_EQ(prompt.InputText, "No Horses");
  });
  scripted.dialogs.Answer(false);
  form.HorsesClick();
  EXPECT_EQ(form.DispHorses, "6");
  EXPECT_EQ(competition.ScheduleList.FindKey2("501", "1")->Cell(schedule_cell::kInSched), "Y");

  EnterCount(4);
  scripted.dialogs.Answer(true);
  form.HorsesClick();
  const Shown ask =
      Question("Warning", "Any competitors found on horses being removed will have to be reschduled - Continue?");
  // The question appears once for each attempt. The note names only 501, on horse 5, which is
  // removed; 502 on horse 1 is kept.
  EXPECT_EQ(Messages(),
            (std::vector<Shown>{ask, ask, Info("Plese Note:", "Competitor 501 Ann Smith was removed from Schedule")}));
  EXPECT_EQ(form.DispHorses, "4");
  EXPECT_EQ(form.HorsesGrid.RowCount(), 5);
  EXPECT_EQ(competition.ScheduleList.FindKey2("501", "1")->Cell(schedule_cell::kInSched), "N");
  EXPECT_EQ(competition.ScheduleList.FindKey2("502", "1")->Cell(schedule_cell::kInSched), "Y");

  form.StoreExistingClass();
  EXPECT_EQ(competition.HorseList.Count(), 4);
  EXPECT_EQ(competition.HorseList.FindKey2("1", "1")->Cell(horse_cell::kFirstFoot), "502");
}

TEST_F(ClassFormTest, ChangingCompetitorsPerForgeTakesTheWholeClassOffTheSchedule) {
  AddClass("Open", "OS");
  Place(501, 1, 1, 1, 1);
  EditClass(1);
  EnterCount(2, [](GetValueForm& prompt) { EXPECT_EQ(prompt.Heading, "No. of Comps. per Round"); });
  scripted.dialogs.Answer(false);
  // Any change to competitors per forge asks to take the whole class off. Refusing keeps 1, and
  // accepting sets 2, unschedules 501, frees its foot and reports the count.
  form.NoCompsClick();
  EXPECT_EQ(form.lblNoComps, "1");
  EnterCount(2);
  scripted.dialogs.Answer(true);
  form.NoCompsClick();
  EXPECT_EQ(form.lblNoComps, "2");
  const Shown ask = Question("Warning", "All Competitors for this Class will be removed from the Schedule - Continue?");
  EXPECT_EQ(Messages(),
            (std::vector<Shown>{ask, ask, Info("Please Note", "1 Competitor have been unallocated from Schedule")}));
  EXPECT_EQ(competition.ScheduleList.FindKey2("501", "1")->Cell(schedule_cell::kInSched), "N");
  EXPECT_EQ(form.HorsesGrid.Cell(horses_col::kFirstFoot, 1), "");
}

TEST_F(ClassFormTest, TimeButtonsWarnAndWorkTheTableOut) {
  OpenNewClass();
  // Round 1's change-over is set to 01:00 first, so the effect of each button can be seen.
  form.RoundsGrid.SetCell(rounds_col::kChangeOver, 1, "01:00");
  scripted.dialogs.ClearMessages();
  std::string heading;
  PickTime("01:00", &heading);
  // The duration becomes 01:00, so round 2 starts at 08:00 + 60 + 60 = 10:00.
  form.DurationClick();
  EXPECT_EQ(heading, "Duration of Round");
  EXPECT_EQ(Round(rounds_col::kStart, 2), "10:00");

  PickTime("07:00", &heading);
  // From 07:00 with the same steps, round 2 starts at 09:00.
  form.StartTimeClick();
  EXPECT_EQ(heading, "Start of First Round");
  EXPECT_EQ(form.lblStartTime, "07:00");
  EXPECT_EQ(Round(rounds_col::kStart, 2), "09:00");

  PickTime("00:30", &heading);
  // Every change-over but the last becomes 00:30. Round 4 then starts at 07:00 plus three
  // 90-minute steps, 11:30.
  form.ChangeOverClick();
  EXPECT_EQ(heading, "Change over time");
  EXPECT_EQ(Round(rounds_col::kChangeOver, 1), "00:30");
  EXPECT_EQ(Round(rounds_col::kChangeOver, 4), "");
  EXPECT_EQ(Round(rounds_col::kStart, 4), "11:30");

  PickTime("00:20", &heading);
  form.GetReadyClick();
  EXPECT_EQ(heading, "Get ready time before start of Round");
  EXPECT_EQ(form.lblPrepTime, "00:20");
  // Only the start-time and change-over buttons warn; duration and get-ready do not.
  EXPECT_EQ(Messages(),
            (std::vector<Shown>{
                Info("Warning", "You will be updating all the start times in the table"),
                Info("Warning", "You will be updating all the change over times in the table and any date changes!")}));
}

TEST_F(ClassFormTest, DateButtonMovesEveryRound) {
  OpenNewClass();
  scripted.dialogs.ClearMessages();
  // The warning is shown on each press, even when the picker is then cancelled and the date is
  // kept.
  PickDate(2026, 5, 2, ModalResult::Cancel);
  form.DateClick();
  EXPECT_EQ(form.lblDate, "18/04/2026");
  PickDate(2026, 5, 2);
  form.DateClick();
  EXPECT_EQ(form.lblDate, "02/05/2026");
  EXPECT_EQ(form.lblDayName, "Saturday");
  // Round 4 ends at its 11:15 start + 50 minutes, on the new date.
  EXPECT_EQ(Round(rounds_col::kEndDateTime, 4), "02/05/2026 12:05");
  const Shown warning = Info("Warning", "You will be updating all the dates in the table");
  EXPECT_EQ(Messages(), (std::vector<Shown>{warning, warning}));
}

TEST_F(ClassFormTest, TickingAutoUpdateWorksTheTableOut) {
  OpenNewClass();
  form.lblStartTime = "10:00";
  // Unticking stops the table following the new 10:00 start. Ticking it again works the table out
  // at once from that start.
  form.AutoUpDateClick(false);
  EXPECT_EQ(Round(rounds_col::kStart, 1), "08:00");
  EXPECT_FALSE(form.AutoUpDate);
  form.AutoUpDateClick(true);
  EXPECT_EQ(Round(rounds_col::kStart, 1), "10:00");
}

// --- cells of the rounds table -----------------------------------------------------------------

TEST_F(ClassFormTest, StartOfTheFirstRoundIsTheClassStart) {
  OpenNewClass();
  std::string heading;
  PickTime("09:00", &heading);
  // Round 1's start cell is the class start, and its picker is headed with the round. 09:00 then
  // moves round 2 to 10:05.
  form.RoundsGridSelectCell(rounds_col::kStart, 1);
  EXPECT_EQ(heading, "Round 1");
  EXPECT_EQ(form.lblStartTime, "09:00");
  EXPECT_EQ(Round(rounds_col::kStart, 2), "10:05");
}

TEST_F(ClassFormTest, StartOfALaterRoundStaysWhereItIsPut) {
  OpenNewClass();
  scripted.dialogs.ClearMessages();
  PickTime("11:00");
  form.RoundsGridSelectCell(rounds_col::kStart, 3);
  // Round 3 is pinned at 11:00. Round 2's change-over widens from 09:55 to 01:05, round 4 follows
  // at 11:00 + 50 + 15 = 12:05, and working out the table on the rounds step keeps 11:00.
  EXPECT_EQ(Round(rounds_col::kStart, 3), "11:00");
  EXPECT_EQ(Round(rounds_col::kChangeOver, 2), "01:05");
  EXPECT_EQ(Round(rounds_col::kStart, 4), "12:05");
  form.ClassName = "Open";
  form.PageControlChange(TClassEditForm::kRoundsStep);
  EXPECT_EQ(Round(rounds_col::kStart, 3), "11:00");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ClassFormTest, StartBeforeTheRoundBeforeFinishesIsRefused) {
  OpenNewClass();
  scripted.dialogs.ClearMessages();
  PickTime("09:50");  // round 2 finishes 09:55
  // A start earlier than the previous round's finish is refused, and both the start and the
  // change-over stay as they were.
  form.RoundsGridSelectCell(rounds_col::kStart, 3);
  EXPECT_EQ(Messages(), std::vector<Shown>{kTimeError});
  EXPECT_EQ(Round(rounds_col::kStart, 3), "10:10");
  EXPECT_EQ(Round(rounds_col::kChangeOver, 2), "00:15");
}

TEST_F(ClassFormTest, DatesOfRoundsCannotGoBackwards) {
  OpenNewClass();
  scripted.dialogs.ClearMessages();
  PickDate(2026, 4, 19);
  // Moving round 3 a day later keeps its 10:10 start. Round 2's change-over becomes 24:15, from
  // 09:55 to 10:10 the next day, and round 4 moves with it.
  form.RoundsGridSelectCell(rounds_col::kDate, 3);
  EXPECT_EQ(Round(rounds_col::kDate, 3), "19/04/2026");
  EXPECT_EQ(Round(rounds_col::kStart, 3), "10:10");
  EXPECT_EQ(Round(rounds_col::kDate, 4), "19/04/2026");
  EXPECT_EQ(Round(rounds_col::kChangeOver, 2), "24:15");

  PickDate(2026, 4, 17);
  // A round may not be dated before the round above it, so round 4 keeps 19/04.
  form.RoundsGridSelectCell(rounds_col::kDate, 4);
  EXPECT_EQ(Messages(),
            std::vector<Shown>{Info("Date Error", "You can't select a date before the previous rounds date!")});
  EXPECT_EQ(Round(rounds_col::kDate, 4), "19/04/2026");

  PickDate(2026, 4, 20);
  // Round 1's date is the class date. Round 3 keeps its one-day lead and lands on 21/04.
  form.RoundsGridSelectCell(rounds_col::kDate, 1);
  EXPECT_EQ(form.lblDate, "20/04/2026");
  EXPECT_EQ(Round(rounds_col::kDate, 2), "20/04/2026");
  EXPECT_EQ(Round(rounds_col::kDate, 3), "21/04/2026");
}

TEST_F(ClassFormTest, ChangeOverAndMessageCellsTakeWhatIsEntered) {
  OpenNewClass();
  PickTime("00:45");
  // A 45-minute change-over after round 1 gives round 2 08:00 + 50 + 45 = 09:35.
  form.RoundsGridSelectCell(rounds_col::kChangeOver, 1);
  EXPECT_EQ(Round(rounds_col::kStart, 2), "09:35");
  Then<TextEditForm>([](TextEditForm& prompt) {
    EXPECT_EQ(prompt.Heading, "Change-over Message");
    prompt.Edit = "Lunch";
    return ModalResult::OK;
  });
  form.RoundsGridSelectCell(rounds_col::kMessage, 2);
  EXPECT_EQ(Round(rounds_col::kMessage, 2), "Lunch");
  // The finish column and the heading row open no prompt, as the zero count of unexpected forms
  // confirms.
  form.RoundsGridSelectCell(rounds_col::kFinish, 2);
  form.RoundsGridSelectCell(rounds_col::kStart, 0);
  EXPECT_EQ(scripted.forms.UnexpectedForms(), 0);
}

// --- Edit mode ----------------------------------------------------------------------------------

TEST_F(ClassFormTest, EditModeLoadsWhatWasStored) {
  AddClass("Open", "OS");
  EditClass(1);
  // Settings are changed on the form and stored, so the reload can show each one survives.
  form.RoundsGrid.SetCell(rounds_col::kMessage, 1, "Tea");
  form.lblChangeOverTime = "00:20";
  form.FootOrder = true;
  form.AutoUpDate = false;
  form.LocationCB = "Main Ring";
  form.StoreExistingClass();

  EditClass(1);
  EXPECT_EQ(form.ClassName, "Open");
  EXPECT_EQ(form.ShortClassName, "OS");
  EXPECT_EQ(form.ClassNumber, "1");
  EXPECT_FALSE(form.ClassNumberEnabled);
  EXPECT_EQ(form.NoScoreFields, "5");
  EXPECT_EQ(form.F[4], "Specimen");
  EXPECT_EQ(form.lblDate, "18/04/2026");
  EXPECT_EQ(form.lblChangeOverTime, "00:20");
  EXPECT_TRUE(form.FootOrder);
  EXPECT_FALSE(form.AutoUpDate);
  EXPECT_EQ(form.LocationCB, "Main Ring");
  EXPECT_EQ(Round(rounds_col::kMessage, 1), "Tea");
  EXPECT_EQ(Round(rounds_col::kStart, 2), "09:05");  // its own change-over was stored
  EXPECT_EQ(form.ForgesGrid.Cell(forges_col::kTitle, 2), "Forge 2");
  EXPECT_EQ(form.HorsesGrid.Cell(horses_col::kName, 3), "Horse C");
  EXPECT_EQ(scripted.forms.UnexpectedForms(), 0);

  form.Reset();
  // After Reset the location choices include the stored location.
  EXPECT_NE(std::find(form.LocationItems.begin(), form.LocationItems.end(), "Main Ring"), form.LocationItems.end());
}

TEST_F(ClassFormTest, EditModeAsksForAMissingDate) {
  AddClass("Open", "OS");
  // Clearing the date and storing non-time text in cell 8 and an empty forge title tests how
  // loading copes with damaged records.
  competition.ClassList.FindKey("1")->SetCell(17, "");
  competition.ClassList.FindKey("1")->SetCell(8, "later");
  competition.ForgeList.FindKey2("1", "2")->SetCell(2, "");
  std::string heading;
  Then<GetDateForm>([&heading](GetDateForm& picker) {
    heading = picker.Heading;
    picker.CalendarClick(year{2026} / 6 / 1);
    return ModalResult::OK;
  });
  form.Caption = TClassEditForm::kEditCaption;
  form.Reset();
  form.LoadClass(1);
  EXPECT_EQ(heading, "Date of Competion");
  // A missing date brings up a note and a picker. The picked date is then used for the class and
  // every round.
  EXPECT_EQ(Messages(), std::vector<Shown>{Info("Updating File", "Please set a date for this competition")});
  EXPECT_EQ(form.lblDate, "01/06/2026");
  EXPECT_EQ(form.lblPrepTime, "00:15");
  EXPECT_EQ(Round(rounds_col::kDate, 4), "01/06/2026");  // the rounds follow the class date
  EXPECT_EQ(form.ForgesGrid.Cell(forges_col::kTitle, 2), "Forge 2");
}

TEST_F(ClassFormTest, SavingAnExistingClassKeepsCellsTheFormDoesNotEdit) {
  AddClass("Open", "OS");
  // Cells 18 and 19 of the class record and cell 9 of a round record are not shown on the form.
  // Storing must keep them and must not add duplicate records.
  competition.ClassList.FindKey("1")->SetCell(18, "1");
  competition.ClassList.FindKey("1")->SetCell(19, "0");
  competition.RoundList.FindKey2("1", "1")->SetCell(9, "kept");
  EditClass(1);
  form.ClassName = "Open Shoeing";
  form.StoreExistingClass();
  const DSNode* record = competition.ClassList.FindKey("1");
  EXPECT_EQ(record->Cell(1), "Open Shoeing");
  EXPECT_EQ(record->Cell(18), "1");
  EXPECT_EQ(record->Cell(19), "0");
  EXPECT_EQ(competition.RoundList.FindKey2("1", "1")->Cell(9), "kept");
  EXPECT_EQ(competition.ClassList.Count(), 1);
  EXPECT_EQ(competition.FieldList.Count(), 1);
  EXPECT_EQ(competition.RoundList.Count(), 4);
  EXPECT_EQ(competition.HorseList.Count(), 6);
}

TEST_F(ClassFormTest, StoredCountsFromAFileAreKeptWithinReach) {
  // The record holds rounds "99999999", forges "-4" and horses "x". The date picker is answered OK
  // without a click, since the record has no date.
  competition.ClassList.AddSorted(MakeRecord({"1", "Huge", "5", "99999999", "-4", "x"}));
  Then<GetDateForm>([](GetDateForm&) { return ModalResult::OK; });
  form.Caption = TClassEditForm::kEditCaption;
  form.Reset();
  form.LoadClass(1);
  // Rounds are capped at kMaxCount, while negative and non-numeric counts read as 0, so the grids
  // stay a bounded size.
  EXPECT_EQ(form.DispRounds, std::to_string(TClassEditForm::kMaxCount));
  EXPECT_EQ(form.DispForges, "0");
  EXPECT_EQ(form.DispHorses, "0");
  EXPECT_EQ(form.RoundsGrid.RowCount(), TClassEditForm::kMaxCount + 1);
}

}  // namespace
}  // namespace quenchel
