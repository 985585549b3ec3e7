// The score entry form: finding a competitor by number, typing and formatting values,
// the running total, the cursor keys, Zero scores, OK and Close.

#include <gtest/gtest.h>

#include "platform/scripted_platform.h"
#include "score_fixture.h"
#include "scoring/score_edit_form.h"

namespace quenchel {
namespace {

using namespace scoringtest;

// Class 1 has three fields, class 2 sixteen and class 3 none. Competitor 501 has a stored class 1
// score and an empty class 2 score. Competitor 502 has no score, so it is entered in no class.
class ScoreEditFormTest : public ::testing::Test {
 protected:
  ScoreEditFormTest() {
    AddClass(competition, 1, "Shoeing", 3);
    AddClass(competition, 2, "Full", 16);
    AddClass(competition, 3, "Empty", 0);
    AddCompetitor(competition, 501, "Ann", "Smith", "Forge");
    AddCompetitor(competition, 502, "Bob", "Jones");
    SetScore(competition, 1, 501, {"7", "dnf", ""}, "   7.0");
    CreateEmptyScore(competition, 2, 501);
    competition.state.ActiveClass = 1;
  }

  // Opens the form as batch entry by number; the caption is set before ResetEntryForm and
  // FormActivate run.
  void OpenBatch(int classNo = 1) {
    competition.state.ActiveClass = classNo;
    form.Caption = TScoreEditForm::kByCompNoCaption;
    form.ResetEntryForm();
    form.FormActivate();
  }
  // Stands for typing the whole number and then pressing Enter.
  void EnterNumber(std::string_view number) {
    form.CompNoChange(number);
    form.CompNoEnter();
  }
  // Sends one key at a time through FieldKey, so the form's filter and length limit act on each
  // key; '\b' is backspace.
  void Type(int field, std::string_view keys) {
    for (char key : keys) form.FieldKey(field, key);
  }

  Competition competition;
  ScriptedPlatform platform;
  FormServices services{competition, platform.Get()};
  TScoreEditForm form{services};
};

// The stored "7" is shown six characters wide with one decimal, as "   7.0". The stored "dnf" is
// upper-cased, and the empty third field stays empty. The total counts DNF as 0.
TEST_F(ScoreEditFormTest, EnterOnAnEnteredNumberLoadsTheSheetAndLaysOutTheFields) {
  OpenBatch();
  EXPECT_EQ(form.Focus(), TScoreEditForm::kFocusCompNo);
  EXPECT_EQ(form.Panel1, "Shoeing");
  EnterNumber("501");
  EXPECT_TRUE(platform.dialogs.Messages().empty());
  EXPECT_EQ(form.Caption, "Edit Score");
  EXPECT_FALSE(form.CompNoEnabled);
  EXPECT_EQ(form.NameLabel, "501 Ann Smith");
  EXPECT_EQ(form.TeamLabel, "Forge");
  EXPECT_EQ(form.Field(1), "   7.0");
  EXPECT_EQ(form.Field(2), "DNF");
  EXPECT_EQ(form.Field(3), "");
  EXPECT_EQ(form.TotalLabel, "   7.0");
  EXPECT_EQ(form.TotalPanel, "   7.0");
  EXPECT_EQ(form.ShownFields(), 3);
  EXPECT_EQ(form.FieldTitle(2), "F2");
  EXPECT_EQ(form.Focus(), 1) << "the checked radio button's field takes the cursor";
}

TEST_F(ScoreEditFormTest, EnterOnANumberNotEnteredOrNotInUseSaysWhyAndLoadsNothing) {
  struct Case {
    std::string_view number;
    std::vector<ScriptedDialogs::Shown> messages;
  };
  using K = ScriptedDialogs::Kind;
  // 502 exists but has no class 1 score, while 999 and the empty text match no competitor. Each
  // case must leave the typed number, the by-number caption, the enabled number box, empty fields
  // and the cursor on the number.
  const Case cases[] = {
      {"502",
       {{K::Information, "Competitor Name Found", "This Competitor NOT 'Entered' in this Class?"},
        {K::Information, "Help", "Goto Set Up-> Competitors and change entered in class status"}}},
      {"999", {{K::Information, "Competitor Not Found", "This competitor number is not in use!"}}},
      {"", {{K::Information, "Competitor Not Found", "This competitor number is not in use!"}}},
  };
  for (const Case& c : cases) {
    platform.dialogs.ClearMessages();
    OpenBatch();
    EnterNumber(c.number);
    EXPECT_EQ(platform.dialogs.Messages(), c.messages) << c.number;
    EXPECT_EQ(form.CompNo, c.number);
    EXPECT_EQ(form.Caption, TScoreEditForm::kByCompNoCaption);
    EXPECT_TRUE(form.CompNoEnabled);
    EXPECT_EQ(form.Field(1), "");
    EXPECT_EQ(form.Focus(), TScoreEditForm::kFocusCompNo);
  }
}

TEST_F(ScoreEditFormTest, TypedValuesAreFilteredCutAndFormattedWhenLeftWithTheTotalFollowing) {
  OpenBatch();
  EnterNumber("501");
  form.ZeroScoresClick();  // unanswered: No, nothing cleared
  EXPECT_EQ(form.Field(1), "   7.0");

  // The field is emptied first, so the typed keys build a new value. The total follows each key:
  // 8, plus DNF as 0, plus an empty field gives 8.0.
  form.FieldChange(1, "");
  Type(1, "8x ");
  EXPECT_EQ(form.Field(1), "8") << "keys outside the accepted set are swallowed";
  EXPECT_EQ(form.TotalLabel, "   8.0");
  // Enter formats the field and moves the cursor to the next shown field.
  form.FieldEnterKey(1);
  EXPECT_EQ(form.Field(1), "   8.0");
  EXPECT_EQ(form.Focus(), 2);

  form.FieldChange(2, "");
  Type(2, "dnf");
  form.FieldEnterKey(2);
  EXPECT_EQ(form.Field(2), "DNF");
  EXPECT_EQ(form.TotalLabel, "   8.0") << "did not finish counts 0";

  // Twelve characters are typed and the first eight kept. Five backspaces then leave "1.2", and
  // the total becomes 8 + 0 + 1.2 = 9.2.
  Type(3, "1.2345678999");
  EXPECT_EQ(form.Field(3), "1.234567") << "eight characters fit";
  Type(3, "\b\b\b\b\b");
  EXPECT_EQ(form.Field(3), "1.2");
  EXPECT_EQ(form.TotalLabel, "   9.2");
  EXPECT_EQ(form.TotalPanel, "   9.2");
  form.FieldEnterKey(3);
  EXPECT_EQ(form.Focus(), TScoreEditForm::kFocusOK) << "Enter after the last shown field goes to OK";
  EXPECT_EQ(platform.dialogs.CountShown("Input Error", "Not a valid input"), 0);
}

// The filter lets "1-2" through key by key, but the text is no score: while typed it counts as 0
// without a message. Leaving with the down key and pressing OK each show the error once and keep
// the cursor in place. Nothing is marked unsaved until a valid value lets OK through.
TEST_F(ScoreEditFormTest, ATextThatIsNotAScoreIsRefusedOnceWhenLeftAndOKWaitsForIt) {
  OpenBatch();
  EnterNumber("501");
  form.FieldChange(2, "");
  Type(2, "1-2");
  EXPECT_EQ(form.TotalLabel, "   7.0") << "counts 0 while typed, without a message";
  EXPECT_TRUE(platform.dialogs.Messages().empty());

  form.FieldDown(2);
  EXPECT_EQ(form.Focus(), 2);
  EXPECT_EQ(form.OKClick(), ModalResult::None);
  EXPECT_EQ(platform.dialogs.CountShown("Input Error", "Not a valid input"), 2) << "once per attempt to leave";
  EXPECT_EQ(form.Field(2), "1-2");
  EXPECT_FALSE(competition.state.UnsavedData);

  form.FieldChange(2, "3");
  EXPECT_EQ(form.OKClick(), ModalResult::OK);
  EXPECT_EQ(form.Field(2), "   3.0");
  EXPECT_TRUE(competition.state.UnsavedData);
}

// FieldDown and FieldUp return whether they handled the key. Down on the last shown field returns
// false and stays; up on field 1 returns true and stays. Class 2 checks the same limit at sixteen
// fields.
TEST_F(ScoreEditFormTest, ArrowKeysMoveBetweenShownFieldsOnly) {
  OpenBatch();
  EnterNumber("501");
  EXPECT_TRUE(form.FieldDown(1));
  EXPECT_EQ(form.Focus(), 2);
  EXPECT_EQ(form.Field(1), "   7.0");
  EXPECT_TRUE(form.FieldDown(2));
  EXPECT_FALSE(form.FieldDown(3)) << "field 4 is hidden";
  EXPECT_EQ(form.Focus(), 3);
  EXPECT_TRUE(form.FieldUp(3));
  EXPECT_EQ(form.Focus(), 2);
  EXPECT_TRUE(form.FieldUp(2));
  EXPECT_TRUE(form.FieldUp(1)) << "consumed without moving";
  EXPECT_EQ(form.Focus(), 1);

  OpenBatch(2);
  EnterNumber("501");
  EXPECT_EQ(form.ShownFields(), 16);
  EXPECT_TRUE(form.FieldDown(15));
  EXPECT_FALSE(form.FieldDown(16));
  EXPECT_EQ(form.Focus(), 16);
}

// With no fields there is nowhere to move, so after the load the cursor stays on the number.
TEST_F(ScoreEditFormTest, AClassWithoutFieldsShowsNoneAndAZeroTotal) {
  CreateEmptyScore(competition, 3, 501);
  OpenBatch(3);
  EnterNumber("501");
  EXPECT_EQ(form.ShownFields(), 0);
  EXPECT_FALSE(form.FieldShown(1));
  EXPECT_EQ(form.TotalLabel, "   0.0");
  EXPECT_EQ(form.Focus(), TScoreEditForm::kFocusCompNo);
}

// Cancel on an untouched form closes without asking. Once a competitor is loaded, Cancel asks
// first. No keeps the form open with its values. Yes closes it and resets the number, the fields
// and the number box, saving nothing.
TEST_F(ScoreEditFormTest, CloseAsksOnlyWhenTheNumberBelongsToACompetitor) {
  OpenBatch();
  EXPECT_EQ(form.CancelClick(), ModalResult::Cancel) << "untouched: no question";
  EXPECT_TRUE(platform.dialogs.Messages().empty());

  OpenBatch();
  EnterNumber("501");
  platform.dialogs.Answer(false);
  EXPECT_EQ(form.CancelClick(), ModalResult::None);
  EXPECT_EQ(form.Field(1), "   7.0") << "No keeps the sheet";
  platform.dialogs.Answer(true);
  EXPECT_EQ(form.CancelClick(), ModalResult::Cancel);
  EXPECT_EQ(platform.dialogs.CountShown("Cancel", "Changes will not be saved - Continue?"), 2);
  EXPECT_EQ(form.CompNo, "");
  EXPECT_EQ(form.Field(1), "");
  EXPECT_TRUE(form.CompNoEnabled);
  EXPECT_FALSE(competition.state.UnsavedData);
}

// Zero scores answered with Yes empties every field and puts the cursor on field 1. Saving then
// writes all sixteen field cells, 2 to 17, as empty, the total in cell 18 as "   0.0", and
// "Entered" in cell 19.
TEST_F(ScoreEditFormTest, ZeroScoresEmptiesEveryFieldAndTheSavedTotalIsAFormattedZero) {
  OpenBatch();
  EnterNumber("501");
  platform.dialogs.Answer(true);
  form.ZeroScoresClick();
  EXPECT_EQ(platform.dialogs.CountShown("Zero scores", "Clear score fields?"), 1);
  EXPECT_EQ(form.Field(1), "");
  EXPECT_EQ(form.Focus(), 1);
  ASSERT_EQ(form.OKClick(), ModalResult::OK);
  SaveScoreFromEntryForm(competition, form);
  const DSNode* score = competition.ScoreList.FindKey2("501", "1");
  ASSERT_NE(score, nullptr);
  for (int cell = 2; cell <= 17; ++cell) EXPECT_EQ(score->Cell(cell), "") << cell;
  EXPECT_EQ(score->Cell(18), "   0.0");
  EXPECT_EQ(score->Cell(19), "Entered");
}

// The checked radio button picks which field takes the cursor after a load. Clicking one sends the
// cursor back to the number, and the choice outlives Cancel and a new opening.
TEST_F(ScoreEditFormTest, TheCheckedRadioButtonSurvivesBetweenOpenings) {
  OpenBatch();
  form.RadioClick(3);
  EXPECT_EQ(form.Focus(), TScoreEditForm::kFocusCompNo) << "the cursor returns to the number";
  form.CancelClick();
  OpenBatch();
  EnterNumber("501");
  EXPECT_EQ(form.CheckedRadio(), 3);
  EXPECT_EQ(form.Focus(), 3);
}

// Cell 1 of the field titles record holds the field count. At 99 the form shows 16 fields, and a
// total asked for over 99 fields still sums only the stored 7, DNF and empty field, giving 7.0.
TEST_F(ScoreEditFormTest, ADamagedFieldCountIsHeldToSixteen) {
  competition.FieldList.FindKey("1")->SetCell(1, "99");
  OpenBatch();
  EnterNumber("501");
  EXPECT_EQ(form.ShownFields(), 16);
  EXPECT_EQ(form.ComputeEntryTotal(99), "   7.0");
}

}  // namespace
}  // namespace quenchel
