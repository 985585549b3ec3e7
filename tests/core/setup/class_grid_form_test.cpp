/*
 * Tests the class list form against an in-memory Competition and a ScriptedPlatform whose dialogs
 * and forms are answered by scripts queued before the click that raises them. The fixture builds
 * the main window and the form over the same competition and platform. The form's active-class
 * callback bumps a counter and refreshes the main window's heading, so each test can check both
 * how often the form reported a change and what heading resulted. Each test calls FormActivate
 * first, then selects a row with a mouse-down or arrow move, then clicks Add, Edit or Delete. It
 * then asserts on the lists, the grid, the button states and the active class.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/form_services.h"
#include "platform/scripted_platform.h"
#include "prompts/get_date_form.h"
#include "prompts/question_radio_form.h"
#include "setup/class_edit_form.h"
#include "setup/class_grid_form.h"
#include "shell/main_form.h"
#include "store/competition.h"

namespace quenchel {
namespace {

using Kind = ScriptedDialogs::Kind;
using Shown = ScriptedDialogs::Shown;

// Collects cell 1 of every record in list order; for the class list that is the class name, so a
// test can check the order FormActivate or an edit leaves behind.
std::vector<std::string> Names(const DSList& list) {
  std::vector<std::string> names;
  for (const DSNode& record : list) names.emplace_back(record.Cell(1));
  return names;
}

// Builds "number/cell 1" keys such as "3/2", so a test can see exactly which class's fields,
// rounds, forges or horses survived a delete.
std::vector<std::string> Keys(const DSList& list) {
  std::vector<std::string> keys;
  for (const DSNode& record : list) keys.push_back(std::string(record.Cell(0)) + "/" + std::string(record.Cell(1)));
  return keys;
}

// The class list over a competition, with the main window beside it so that the heading
// it shows for the active class can be checked.
class ClassGridFormTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, not in the order of this initializer list, so
  // competition, platform, main and the counter all exist before the form that captures them.
  ClassGridFormTest()
      : main(competition, platform.Get()),
        form(FormServices{competition, platform.Get(), nullptr, [this] {
                            // Counting the calls lets tests prove the callback is skipped on a
                            // refusal or a cancel, and runs once on a delete, a first add or an
                            // edit.
                            ++activeClassShown;
                            // Reads ActiveClass when the callback runs, so the heading reflects
                            // whatever the form left there, including 0 after the active class is
                            // deleted.
                            main.ShowActiveClass(competition.state.ActiveClass);
                          }}) {}

  // Class 1 "Shoeing", 12 "Apprentice" and 3 "Open", with their score-field titles,
  // rounds, forges and horses; a competitor is entered in class 3 only.
  void AddThreeClasses() {
    // Numbers 1, 12 and 3 are inserted in a different order from their names, so the name sort
    // done on opening is visible in the grid.
    for (const auto& [number, name] : {std::pair{"1", "Shoeing"}, std::pair{"12", "Apprentice"}, std::pair{"3", "Open"}}) {
      competition.ClassList.AddSorted(MakeRecord({number, name, "2", "2", "2", "2", "Y", "00:50", "00:15", "", "",
                                                  "Forge", "", "1", "N", "00:15", "08:00", "18/04/2026"}));
      competition.FieldList.AddSorted(MakeRecord({number, "2", "Specimen A", "Specimen B"}));
      // Two rounds, forges and horses per class give six of each, the counts the delete tests
      // expect to stay unchanged on a refusal or a cancel.
      for (const char* n : {"1", "2"}) {
        competition.RoundList.AddSorted(MakeRecord({number, n, "08:00", "08:50"}));
        competition.ForgeList.AddSorted(MakeRecord({number, n, "Forge"}));
        competition.HorseList.AddSorted(MakeRecord({number, n, "Horse"}));
      }
    }
    // A score for competitor 501 in class 3 is what makes "Open" undeletable in
    // AClassWithAnEnteredCompetitorIsNotDeleted.
    competition.ScoreList.AddSorted(MakeRecord({"501", "3"}));
    competition.ScheduleList.AddSorted(MakeRecord({"501", "3", "", "", "", "N"}));
    // Report records mention class 1 but must survive its deletion, as the delete test checks.
    competition.ReportList.AddSorted(MakeRecord({"1", "Report on 1"}));
    competition.RepFieldList.AddSorted(MakeRecord({"1", "1"}));
  }
  // Row 0 is the heading, so the search starts at row 1 and clicks the first row whose column 0
  // shows the name.
  void Select(std::string_view name) {
    for (int row = 1; row < form.ClassGrid().RowCount(); ++row)
      if (form.ClassGrid().Cell(0, row) == name) return form.ClassGridMouseDown(row);
    // FAIL() records a fatal failure and returns from this helper, so the caller keeps running
    // with nothing selected.
    FAIL() << "no row shows " << name;
  }
  // Scripts the prompts of a new class's opening (a shoeing class) and then the class
  // form itself, where the user types `name` and presses OK.
  void ScriptAddedClass(std::string name) {
    // The three scripts answer the forms in the order AddClick shows them: the question, the date
    // prompt, then the class form.
    platform.forms.Then([](Form& shown) {
      auto& question = dynamic_cast<QuestionRadioForm&>(shown);
      // Picks option 1 before pressing OK.
      question.rg_OptionsClick(1);
      return question.OKClick();
    });
    // Accepts the date prompt as offered, without changing it.
    platform.forms.Then([](Form& shown) { return dynamic_cast<GetDateForm&>(shown).OKClick(); });
    // Captures name by value because the script runs later, inside AddClick, after this helper has
    // returned.
    platform.forms.Then([name](Form& shown) {
      auto& classForm = dynamic_cast<TClassEditForm&>(shown);
      classForm.ClassName = name;
      // Takes the first two characters, e.g. "Novice" gives "No"; an empty name gives an empty
      // short name rather than throwing.
      classForm.ShortClassName = name.substr(0, 2);
      return classForm.OKClick();
    });
  }
  // Counts the dialogs shown with exactly this caption and text, so a test can tell that a message
  // appeared once, or not at all.
  int CountShown(std::string_view caption, std::string_view text) const {
    return platform.dialogs.CountShown(caption, text);
  }

  Competition competition;
  ScriptedPlatform platform;
  TMainForm main;
  int activeClassShown = 0;
  // Declared last so that its callback's captures of main and activeClassShown refer to members
  // that are already constructed.
  TClassGridForm form;
};

// --- opening and selecting ------------------------------------------------------------------

TEST_F(ClassGridFormTest, OpeningPutsTheClassesInNameOrderAndShowsThem) {
  AddThreeClasses();
  form.FormActivate();
  // Inserted as 1 Shoeing, 12 Apprentice, 3 Open; opening re-sorts the list itself by name, not
  // just the grid.
  EXPECT_EQ(Names(competition.ClassList), (std::vector<std::string>{"Apprentice", "Open", "Shoeing"}));
  EXPECT_EQ(form.ClassGrid().ColCount(), 1);
  // Four rows: the heading row plus one per class.
  EXPECT_EQ(form.ClassGrid().RowCount(), 4);
  EXPECT_EQ(form.ClassGrid().Cell(0, 1), "Apprentice");
  EXPECT_EQ(form.ClassGrid().Cell(0, 3), "Shoeing");
  EXPECT_TRUE(form.GridVisible());
  EXPECT_TRUE(form.AddEnabled());
  EXPECT_TRUE(form.EditEnabled());
  EXPECT_TRUE(form.DeleteEnabled());
  // Opening selects nothing, leaving the heading row marked.
  EXPECT_EQ(form.SelectedRow(), 0);
}

TEST_F(ClassGridFormTest, WithoutClassesTheGridIsHiddenAndOnlyAddWorks) {
  // With an empty competition the grid is hidden and only Add stays enabled.
  form.FormActivate();
  EXPECT_FALSE(form.GridVisible());
  EXPECT_TRUE(form.AddEnabled());
  EXPECT_FALSE(form.EditEnabled());
  EXPECT_FALSE(form.DeleteEnabled());
}

TEST_F(ClassGridFormTest, AClickOutsideTheRowsSelectsTheHeading) {
  AddThreeClasses();
  form.FormActivate();
  form.ClassGridMouseDown(2);
  EXPECT_EQ(form.SelectedRow(), 2);
  // Both a click off any row (nullopt) and a row past the last (9, with only 4 rows) fall back to
  // the heading.
  form.ClassGridMouseDown(std::nullopt);
  EXPECT_EQ(form.SelectedRow(), 0);
  form.ClassGridMouseDown(9);
  EXPECT_EQ(form.SelectedRow(), 0);
}

TEST_F(ClassGridFormTest, ArrowsMoveTheMarkedRowWithinTheClasses) {
  AddThreeClasses();
  form.FormActivate();
  form.ClassGridMoveSelection(1);  // nothing marked: the first class
  EXPECT_EQ(form.SelectedRow(), 1);
  form.ClassGridMoveSelection(1);
  EXPECT_EQ(form.SelectedRow(), 2);
  // Moves clamp to rows 1 through 3: 2 + 5 stops at 3 and 3 − 9 stops at 1.
  form.ClassGridMoveSelection(5);
  EXPECT_EQ(form.SelectedRow(), 3);
  form.ClassGridMoveSelection(-9);
  EXPECT_EQ(form.SelectedRow(), 1);  // never the heading
}

// --- delete ---------------------------------------------------------------------------------

TEST_F(ClassGridFormTest, DeleteRemovesExactlyTheClassAndItsFieldsRoundsForgesAndHorses) {
  AddThreeClasses();
  // Class 3 is active while class 1 is deleted, to show that deleting another class keeps the
  // active class.
  competition.state.ActiveClass = 3;
  form.FormActivate();
  Select("Shoeing");
  platform.dialogs.Answer(true);
  form.DeleteClick();

  // Exactly one question is asked; the scripted yes answers it.
  EXPECT_EQ(platform.dialogs.Messages(), (std::vector<Shown>{{Kind::Question, "Delete", "Delete Class No 1 Shoeing?"}}));
  EXPECT_EQ(Names(competition.ClassList), (std::vector<std::string>{"Apprentice", "Open"}));
  EXPECT_EQ(Keys(competition.FieldList), (std::vector<std::string>{"3/2", "12/2"}));
  EXPECT_EQ(Keys(competition.RoundList), (std::vector<std::string>{"3/1", "3/2", "12/1", "12/2"}));
  EXPECT_EQ(Keys(competition.ForgeList), Keys(competition.RoundList));
  EXPECT_EQ(Keys(competition.HorseList), Keys(competition.RoundList));
  // Records that only refer to the class by number in other lists stay.
  EXPECT_EQ(competition.ScoreList.Count(), 1);
  EXPECT_EQ(competition.ScheduleList.Count(), 1);
  EXPECT_EQ(competition.ReportList.Count(), 1);
  EXPECT_EQ(competition.RepFieldList.Count(), 1);

  // One class fewer leaves the heading plus two rows.
  EXPECT_EQ(form.ClassGrid().RowCount(), 3);
  EXPECT_EQ(competition.state.ActiveClass, 3);
  // The callback still fires once after a delete, even though the active class did not change.
  EXPECT_EQ(activeClassShown, 1);
  EXPECT_EQ(main.ActiveClassLabel(), "Open");
  // The lists changed, so the competition must not count as saved.
  EXPECT_TRUE(competition.state.UnsavedData);
}

TEST_F(ClassGridFormTest, DeletingTheActiveClassLeavesNoActiveClass) {
  AddThreeClasses();
  competition.state.ActiveClass = 12;
  // Sets the heading directly, because the form has not called the callback yet.
  main.ShowActiveClass(12);
  form.FormActivate();
  Select("Apprentice");
  platform.dialogs.Answer(true);
  form.DeleteClick();
  // Deleting the active class resets it to 0 and the heading falls back to its placeholder text.
  EXPECT_EQ(competition.state.ActiveClass, 0);
  EXPECT_EQ(main.ActiveClassLabel(), "Class Name Here");
  EXPECT_EQ(competition.ClassList.FindKey("12"), nullptr);
}

TEST_F(ClassGridFormTest, AClassWithAnEnteredCompetitorIsNotDeleted) {
  AddThreeClasses();
  form.FormActivate();
  Select("Open");
  // No answer is scripted: a class with a score is refused with an information message before any
  // question is asked.
  form.DeleteClick();
  EXPECT_EQ(platform.dialogs.Messages(),
            (std::vector<Shown>{{Kind::Information, "Delete", "Score Found for Class No 3 Open - Can't delete!"}}));
  EXPECT_EQ(competition.ClassList.Count(), 3);
  EXPECT_EQ(competition.FieldList.Count(), 3);
  EXPECT_EQ(competition.RoundList.Count(), 6);
  EXPECT_EQ(competition.HorseList.Count(), 6);
  // A refused delete neither calls the callback nor marks the data unsaved.
  EXPECT_EQ(activeClassShown, 0);
  EXPECT_FALSE(competition.state.UnsavedData);
}

TEST_F(ClassGridFormTest, AnsweringNoOrSelectingNoClassDeletesNothing) {
  AddThreeClasses();
  form.FormActivate();
  // With the heading selected, Delete shows no dialog at all.
  form.DeleteClick();  // nothing selected
  EXPECT_TRUE(platform.dialogs.Messages().empty());

  Select("Shoeing");
  // Answering no to the question leaves every list and the saved flag unchanged.
  platform.dialogs.Answer(false);
  form.DeleteClick();
  EXPECT_EQ(CountShown("Delete", "Delete Class No 1 Shoeing?"), 1);
  EXPECT_EQ(competition.ClassList.Count(), 3);
  EXPECT_EQ(competition.RoundList.Count(), 6);
  EXPECT_EQ(activeClassShown, 0);
  EXPECT_FALSE(competition.state.UnsavedData);
}

TEST_F(ClassGridFormTest, DeletingTheLastClassHidesTheGridAndDisablesEditAndDelete) {
  // A class record with only number and name is enough for deletion to run.
  competition.ClassList.AddSorted(MakeRecord({"1", "Shoeing"}));
  competition.state.ActiveClass = 1;
  form.FormActivate();
  Select("Shoeing");
  platform.dialogs.Answer(true);
  form.DeleteClick();
  EXPECT_TRUE(competition.ClassList.Empty());
  EXPECT_EQ(competition.state.ActiveClass, 0);
  EXPECT_FALSE(form.GridVisible());
  EXPECT_FALSE(form.EditEnabled());
  EXPECT_FALSE(form.DeleteEnabled());
  EXPECT_EQ(form.SelectedRow(), 0);
  EXPECT_EQ(main.ActiveClassLabel(), "Class Name Here");
}

// --- add ------------------------------------------------------------------------------------

TEST_F(ClassGridFormTest, TheFirstClassAddedBecomesActiveAndIsShownInTheMainWindow) {
  form.FormActivate();
  ScriptAddedClass("Open Shoeing");
  form.AddClick();

  // The wizard's notice appears once, before the scripted prompts.
  EXPECT_EQ(CountShown("Add New Class Wizard",
                       "A new class will be created with default settings - Edit to suit your needs"),
            1);
  EXPECT_EQ(form.ClassForm().Caption, "Add Class");
  EXPECT_EQ(platform.forms.UnexpectedForms(), 0);
  ASSERT_EQ(competition.ClassList.Count(), 1);
  EXPECT_EQ(competition.ClassList.First()->Cell(1), "Open Shoeing");
  EXPECT_EQ(competition.FieldList.Count(), 1);
  // The new class gets four rounds, unlike the two per class built by AddThreeClasses.
  EXPECT_EQ(competition.RoundList.Count(), 4);
  // In an empty competition the new class is numbered 1 and becomes active, which fires the
  // callback once.
  EXPECT_EQ(competition.state.ActiveClass, 1);
  EXPECT_EQ(activeClassShown, 1);
  EXPECT_EQ(main.ActiveClassLabel(), "Open Shoeing");
  EXPECT_TRUE(form.GridVisible());
  EXPECT_TRUE(form.EditEnabled());
  EXPECT_EQ(form.ClassGrid().Cell(0, 1), "Open Shoeing");
}

TEST_F(ClassGridFormTest, AddingAnotherClassKeepsTheActiveClass) {
  AddThreeClasses();
  competition.state.ActiveClass = 3;
  form.FormActivate();
  ScriptAddedClass("Novice");
  form.AddClick();
  EXPECT_EQ(competition.ClassList.Count(), 4);
  EXPECT_EQ(competition.state.ActiveClass, 3);
  EXPECT_EQ(activeClassShown, 0);
  // "Novice" sorts between "Apprentice" and "Open", so it lands in row 2.
  EXPECT_EQ(form.ClassGrid().Cell(0, 2), "Novice");
}

TEST_F(ClassGridFormTest, ANewClassNamedLikeAnotherIsRefusedWithItsMessage) {
  AddThreeClasses();
  form.FormActivate();
  ScriptAddedClass("Open");
  form.AddClick();
  // A name equal to an existing class is refused, and nothing is added to any list.
  EXPECT_EQ(CountShown("Duplicate Class Name", "Class Name: 'Open' is duplicated"), 1);
  EXPECT_EQ(competition.ClassList.Count(), 3);
  EXPECT_EQ(competition.FieldList.Count(), 3);
  EXPECT_EQ(competition.RoundList.Count(), 6);
  EXPECT_EQ(competition.ForgeList.Count(), 6);
  EXPECT_EQ(competition.HorseList.Count(), 6);
}

TEST_F(ClassGridFormTest, ANewClassWithoutANameIsDroppedSilently) {
  form.FormActivate();
  ScriptAddedClass("");
  form.AddClick();
  EXPECT_TRUE(competition.ClassList.Empty());
  EXPECT_TRUE(competition.RoundList.Empty());
  EXPECT_EQ(competition.state.ActiveClass, 0);
  // An empty name is dropped without the duplicate message.
  EXPECT_EQ(CountShown("Duplicate Class Name", "Class Name: '' is duplicated"), 0);
  EXPECT_FALSE(form.GridVisible());
}

// --- edit -----------------------------------------------------------------------------------

TEST_F(ClassGridFormTest, EditLoadsTheSelectedClassAndStoresItBack) {
  AddThreeClasses();
  competition.state.ActiveClass = 1;
  main.ShowActiveClass(1);
  form.FormActivate();
  Select("Shoeing");
  std::string loadedNumber;
  // The script records the number the edit form was loaded with before renaming the class.
  platform.forms.Then([&](Form& shown) {
    auto& classForm = dynamic_cast<TClassEditForm&>(shown);
    loadedNumber = classForm.ClassNumber;
    classForm.ClassName = "Advanced Shoeing";
    return classForm.OKClick();
  });
  form.EditClick();

  EXPECT_EQ(form.ClassForm().Caption, "Edit Class");
  EXPECT_EQ(loadedNumber, "1");
  // The record keeps key 1 and gets the new name, so no class is added.
  EXPECT_EQ(competition.ClassList.FindKey("1")->Cell(1), "Advanced Shoeing");
  EXPECT_EQ(competition.ClassList.Count(), 3);
  EXPECT_EQ(activeClassShown, 1);
  EXPECT_EQ(main.ActiveClassLabel(), "Advanced Shoeing");
  // After the edit the list is re-sorted, so the renamed class moves to first place.
  EXPECT_EQ(Names(competition.ClassList), (std::vector<std::string>{"Advanced Shoeing", "Apprentice", "Open"}));
  EXPECT_EQ(form.ClassGrid().Cell(0, 1), "Advanced Shoeing");
}

TEST_F(ClassGridFormTest, EditWithoutASelectedClassSaysSo) {
  AddThreeClasses();
  form.FormActivate();
  form.EditClick();
  EXPECT_EQ(platform.dialogs.Messages(),
            (std::vector<Shown>{{Kind::Information, "Class not selected", "You have not selected a class to edit!   "}}));
  // No edit form is shown when nothing is selected.
  EXPECT_TRUE(platform.forms.Shown().empty());
  EXPECT_EQ(activeClassShown, 0);
}

TEST_F(ClassGridFormTest, DoubleClickEditsTheClickedClass) {
  AddThreeClasses();
  form.FormActivate();
  // Row 2 after the name sort is "Open", class 3.
  form.ClassGridMouseDown(2);
  // Closing the form without OK is enough here; the test only checks which class was loaded.
  platform.forms.Then([](Form& shown) { return dynamic_cast<TClassEditForm&>(shown).CloseClick(); });
  form.ClassGridDblClick();
  EXPECT_EQ(platform.forms.Shown(), std::vector<std::string>{"TClassEditForm"});
  EXPECT_EQ(form.ClassForm().ClassNumber, "3");
}

}  // namespace
}  // namespace quenchel
