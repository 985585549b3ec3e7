/*
 * Tests for TChangeClassForm, which picks the competition's active class by name. Activation fills
 * the combo with class names in alphabetical order regardless of case, and settles
 * state.ActiveClass. It falls back to the first class in number order when none is set, and clears
 * a number no class has. Choosing a name sets the active class, but only on an exact,
 * case-sensitive match. The fourth FormServices argument is a callback the form runs whenever it
 * shows an active class, and the fixture logs each class it saw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted_platform.h"
#include "forms/form_services.h"
#include "platform/scripted_dialogs.h"
#include "setup/change_class_form.h"
#include "store/competition.h"

namespace quenchel {
namespace {

using Kind = ScriptedDialogs::Kind;
using Shown = ScriptedDialogs::Shown;

// Three classes in number order; their names are not in alphabetical order.
class ChangeClassFormTest : public ::testing::Test {
 protected:
  // The form is declared last among the members, so the competition, dialogs and platform it is
  // built from already exist when it is constructed.
  ChangeClassFormTest()
      : form(FormServices{competition,
                          Platform{dialogs, others.files, others.fonts, others.printing, others.clock, others.forms, others.random},
                          nullptr, [this] { shownActiveClasses.push_back(competition.state.ActiveClass); }}) {
    // The names differ in case and are not in number order, so the tests can tell alphabetical
    // order, list order and case handling apart.
    competition.ClassList.AddSorted(MakeRecord({"1", "Shoeing"}));
    competition.ClassList.AddSorted(MakeRecord({"2", "apprentice"}));
    competition.ClassList.AddSorted(MakeRecord({"3", "Open"}));
  }
  Competition competition;
  ScriptedDialogs dialogs;
  ScriptedPlatform others;  // the rest of the platform, unused here
  // Logs ActiveClass each time the form's show callback runs; it stays empty when activation
  // fails.
  std::vector<int> shownActiveClasses;
  TChangeClassForm form;
};

// Sorting ignores case, so "apprentice" comes before "Open". The callback runs once, with class 3.
TEST_F(ChangeClassFormTest, ActivationListsTheNamesAlphabeticallyAndShowsTheActiveClass) {
  competition.state.ActiveClass = 3;
  form.FormActivate();
  EXPECT_EQ(form.ActiveClassCB.Items, (std::vector<std::string>{"apprentice", "Open", "Shoeing"}));
  EXPECT_EQ(form.ActiveClassCB.Text, "Open");
  EXPECT_EQ(competition.state.ActiveClass, 3);
  EXPECT_EQ(shownActiveClasses, std::vector<int>{3});
  EXPECT_TRUE(dialogs.Messages().empty());
}

// ActiveClass starts at 0 here. The fallback is class 1, "Shoeing", the first by number, not
// "apprentice", the first by name.
TEST_F(ChangeClassFormTest, WithNoActiveClassTheFirstClassInListOrderBecomesActive) {
  form.FormActivate();
  EXPECT_EQ(competition.state.ActiveClass, 1);
  EXPECT_EQ(form.ActiveClassCB.Text, "Shoeing");
  EXPECT_EQ(shownActiveClasses, std::vector<int>{1});
}

// No class has number 9, so an error is shown, ActiveClass drops to 0 and the show callback never
// runs.
TEST_F(ChangeClassFormTest, AnActiveClassThatIsGoneIsReportedAndCleared) {
  competition.state.ActiveClass = 9;
  form.FormActivate();
  EXPECT_EQ(competition.state.ActiveClass, 0);
  EXPECT_EQ(dialogs.Messages(), (std::vector<Shown>{{Kind::Information, "Error", "Unable to find New Active Class"}}));
  EXPECT_TRUE(shownActiveClasses.empty());
}

// The change both sets class 2 and runs the callback again. OK returns ModalResult::OK and leaves
// the choice as it is.
TEST_F(ChangeClassFormTest, ChoosingANameMakesItsClassActive) {
  competition.state.ActiveClass = 1;
  form.FormActivate();
  form.ActiveClassCBChange("apprentice");
  EXPECT_EQ(competition.state.ActiveClass, 2);
  EXPECT_EQ(shownActiveClasses, (std::vector<int>{1, 2}));
  EXPECT_EQ(form.OKClick(), ModalResult::OK);
  EXPECT_EQ(competition.state.ActiveClass, 2);
}

// "Apprentice" differs from the stored "apprentice" only in case, yet it is not found, so name
// lookup is exact even though the sorting ignores case.
TEST_F(ChangeClassFormTest, ANameOfNoClassIsReportedAndKeepsTheActiveClass) {
  competition.state.ActiveClass = 1;
  form.FormActivate();
  form.ActiveClassCBChange("Apprentice");
  EXPECT_EQ(competition.state.ActiveClass, 1);
  EXPECT_EQ(dialogs.Messages(), (std::vector<Shown>{{Kind::Information, "Error", "Unable to find New Active Class"}}));
  EXPECT_EQ(shownActiveClasses, std::vector<int>{1});
}

// Class 4 shares the name "Shoeing" with class 1. Activation resolves the shown name back to the
// first match in list order, so ActiveClass moves from 4 to 1.
TEST_F(ChangeClassFormTest, TwoClassesOfOneNameSelectTheFirstInListOrder) {
  competition.ClassList.AddSorted(MakeRecord({"4", "Shoeing"}));
  competition.state.ActiveClass = 4;
  form.FormActivate();
  EXPECT_EQ(form.ActiveClassCB.Text, "Shoeing");
  EXPECT_EQ(competition.state.ActiveClass, 1);
}

}  // namespace
}  // namespace quenchel
