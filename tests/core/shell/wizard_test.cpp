// The set-up wizard: its pages, the step order under Back, Next and Cancel, and the
// windows it opens through the main window's commands; the extended utilities' password.

#include "shell/wizard_form.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scripted_platform.h"
#include "prompts/text_edit_form.h"
#include "setup/access_utilities_base.h"
#include "shell/main_form.h"
#include "store/competition.h"

namespace quenchel {
namespace {

using Kind = ScriptedDialogs::Kind;
using Shown = ScriptedDialogs::Shown;

// These tests check the set-up wizard against scripted hosts. Each queued handler answers one
// modal form in turn, so the order of queued answers is the order in which the code must show
// pages and windows. StepOf reads the step of the wizard page being shown, so handlers can record
// which page appeared. The tests check each page's text and buttons, then how Yes (Next), No
// (Back) and Cancel move through the steps and which command each step opens. Next come runs
// through TMainForm on a ScriptedPlatform, and the extended utilities' password, which shows or
// hides three menu items.
int StepOf(Form& form) { return dynamic_cast<WizardForm&>(form).Step(); }

// One WizardForm is reused for all eight steps, so ShowStep must replace the heading, caption,
// text and button state each time rather than add to them.
TEST(WizardPageTest, EachStepHasItsHeadingCaptionAndButtons) {
  struct Page {
    std::string heading;
    std::string caption;
  };
  // The table is indexed by step number. Captions end in "Set-up Wizard" except on steps 4, 6 and
  // 7, which have their own wording.
  const std::vector<Page> pages{{"QUENCHEL  Set-up Wizard", "Step 0 Set-up Wizard"},
                                {"Competition Name", "Step 1 Set-up Wizard"},
                                {"Classes", "Step 2 Set-up Wizard"},
                                {"Competitors", "Step 3 Set-up Wizard"},
                                {"Enter Scores", "Step 4 Set-up Scores"},
                                {"Reports", "Step 5 Set-up Wizard"},
                                {"Schedule", "Step 6 Set-up Schedule"},
                                {"End of Set-up Wizard", "Step 7 End of Set-up Wizard"}};
  WizardForm page;
  for (int step = 0; step <= 7; ++step) {
    page.ShowStep(step);
    EXPECT_EQ(page.Heading(), pages[static_cast<std::size_t>(step)].heading);
    EXPECT_EQ(page.Caption(), pages[static_cast<std::size_t>(step)].caption);
    // Back is hidden only on step 0 and Next only on step 7, so the last page can be left only by
    // Cancel or by going back.
    EXPECT_EQ(page.BackVisible(), step != 0);
    EXPECT_EQ(page.NextVisible(), step != 7);
  }
  // The welcome and closing texts are compared byte for byte, including their uneven spaces and
  // line breaks.
  page.ShowStep(0);
  EXPECT_EQ(page.Text(),
            "Welcome to the set-up wizard.\n This wizard will guide you through the set-up process. \n\nIt is "
            "important to remember that QUENCHEL  has a concept of 'Active Class'. This is to prevent the accidental "
            "entry of scores into the wrong class. You will need to change the 'Active Class' to enter scores for "
            "another class or to use its Schedule.\n\n Press [Next]");
  page.ShowStep(7);
  EXPECT_EQ(page.Text(),
            "End of the Wizard.\n\n You can return to this Wizard at any time by selecting from the main menu\n Set "
            "up > Set-up Wizard.\n\n Press [Cancel]");
}

// Answers and pages traced: Yes on 0 goes to 1; No on 1 goes back to 0; Yes on 0 and then Yes on
// steps 1 to 6 reach 7; No on 7 goes to 6; Cancel there ends the run. That is eleven pages, with a
// command opened for each Yes on steps 1 to 6 and none for Yes on step 0 or for No.
TEST(WizardRunTest, NextOpensTheStepsWindowBackOpensNothingCancelEnds) {
  ScriptedFormHost forms;
  std::vector<int> pagesShown;
  // The result is captured by value so that each queued handler keeps its own answer; pagesShown
  // is captured by reference and outlives the handlers.
  const auto press = [&](ModalResult result) {
    forms.Then([&pagesShown, result](Form& form) {
      pagesShown.push_back(StepOf(form));
      return result;
    });
  };
  for (const ModalResult result : {ModalResult::Yes, ModalResult::No, ModalResult::Yes, ModalResult::Yes,
                                   ModalResult::Yes, ModalResult::Yes, ModalResult::Yes, ModalResult::Yes,
                                   ModalResult::Yes, ModalResult::No, ModalResult::Cancel})
    press(result);
  std::vector<Command> opened;
  // The callback receives the command of each step's window in place of opening it, so only the
  // order of commands is recorded here.
  RunSetupWizard(forms, [&opened](Command command) { opened.push_back(command); });

  EXPECT_EQ(pagesShown, (std::vector<int>{0, 1, 0, 1, 2, 3, 4, 5, 6, 7, 6}));
  EXPECT_EQ(opened, (std::vector<Command>{Command::NameOfCompetition, Command::Classes, Command::Competitors,
                                          Command::Scores, Command::Reports, Command::Schedule}));
  EXPECT_EQ(forms.UnexpectedForms(), 0);
}

// Cancel on the first page shows exactly one wizard page and never calls the callback.
TEST(WizardRunTest, CancelOnTheFirstPageOpensNothing) {
  ScriptedFormHost forms;
  forms.Then([](Form&) { return ModalResult::Cancel; });
  int opened = 0;
  RunSetupWizard(forms, [&opened](Command) { ++opened; });
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(forms.Shown(), (std::vector<std::string>{"WizardForm"}));
}

// competition and platform are declared before form, so they are constructed first; the form's
// initializer needs both.
class MainFormWizardTest : public ::testing::Test {
 protected:
  MainFormWizardTest() : form(competition, platform.Get()) {}
  void Next() {
    // Each call queues one Yes answer, which is Next on the wizard page shown at that point.
    platform.forms.Then([](Form&) { return ModalResult::Yes; });
  }

  Competition competition;
  ScriptedPlatform platform;
  TMainForm form;
};

// The name given on step 1 becomes the title and unsaved data, as the menu's command
// does; a window whose command would refuse says why and the wizard goes on.
TEST_F(MainFormWizardTest, NamesTheCompetitionAndLetsGuardsSpeak) {
  // Queue, in order: Next on step 0; Next on step 1, which opens the name prompt answered by the
  // next handler; Next on step 2, whose class grid is closed with OK; Next on steps 3 and 4, whose
  // commands refuse with a message instead of a form; Cancel on step 5.
  Next();
  Next();
  // The name prompt is a TextEditForm; setting Edit before returning OK is what the name command
  // reads as the new title.
  platform.forms.Then([](Form& prompt) {
    dynamic_cast<TextEditForm&>(prompt).Edit = "Spring Show";
    return ModalResult::OK;
  });
  Next();
  platform.forms.Then([](Form&) { return ModalResult::OK; });  // the class list
  Next();                                                       // competitors: no class yet
  Next();                                                       // scores: none yet
  platform.forms.Then([](Form&) { return ModalResult::Cancel; });
  form.Run(Command::SetupWizard);

  // Naming through the wizard gives the same result as the menu command: the title, the main
  // window's label and the unsaved-data flag all change.
  EXPECT_EQ(competition.state.CompetitionTitle, "Spring Show");
  EXPECT_EQ(form.CompetitionLabel(), "Spring Show");
  EXPECT_TRUE(competition.state.UnsavedData);
  // Eight forms are shown. The two refusing steps add information messages, not forms, which is
  // why no answer was queued for them.
  EXPECT_EQ(platform.forms.Shown(),
            (std::vector<std::string>{"WizardForm", "WizardForm", "TextEditForm", "WizardForm", "TClassGridForm",
                                      "WizardForm", "WizardForm", "WizardForm"}));
  EXPECT_EQ(platform.dialogs.Messages(),
            (std::vector<Shown>{{Kind::Information, "Advice!", "You must first create a Class"},
                                {Kind::Information, "Scores", "No scores found"}}));
  EXPECT_EQ(platform.forms.UnexpectedForms(), 0);
}

// name becomes the test's suffix; developerMode is passed to TMainForm; threeItemsShown is the
// expected visibility of the three developer menu items.
struct PasswordCase {
  const char* name;
  bool developerMode;
  const char* password;
  bool threeItemsShown;
};

class ExtendedUtilitiesTest : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(ExtendedUtilitiesTest, PasswordRevealsOrHidesTheThreeDeveloperItems) {
  const PasswordCase& c = GetParam();
  Competition competition;
  ScriptedPlatform platform;
  TMainForm form(competition, platform.Get(), c.developerMode);
  // FormActivate is called before the command and again after the password dialog closes, and the
  // menu is checked only after the second call.
  form.FormActivate({});
  // The handler checks that the password box starts empty, types the case's password and returns
  // what OKClick gives, so the dialog's own OK logic decides the outcome.
  platform.forms.Then([&c](Form& shown) {
    auto& password = dynamic_cast<TAccessUtilitiesBase&>(shown);
    EXPECT_EQ(password.Password, "");
    password.Password = c.password;
    return password.OKClick();
  });
  form.Run(Command::ExtendedUtilities);
  form.FormActivate({});  // the main window is active again

  // The three developer items follow the password alone, while the ExtendedUtilities item follows
  // developer mode alone. Open stays visible in every case, and no message is shown even for a
  // wrong or empty password.
  for (const Command command : {Command::TestClassPointers, Command::DataCheck, Command::OpenOldFile})
    EXPECT_EQ(form.MenuItemVisible(command), c.threeItemsShown);
  EXPECT_EQ(form.MenuItemVisible(Command::ExtendedUtilities), c.developerMode);
  EXPECT_TRUE(form.MenuItemVisible(Command::Open));
  EXPECT_TRUE(platform.dialogs.Messages().empty());
}

// A password that differs only in the case of its first letter hides the items, so the comparison
// is case-sensitive. The last case runs the command through Run even though its menu item is
// hidden, and the right password still reveals the items.
INSTANTIATE_TEST_SUITE_P(Passwords, ExtendedUtilitiesTest,
                         ::testing::Values(PasswordCase{"RightRevealsInDeveloperMode", true, "tavel", true},
                                           PasswordCase{"WrongHidesInDeveloperMode", true, "Tavel", false},
                                           PasswordCase{"EmptyHides", true, "", false},
                                           PasswordCase{"RightRevealsOutsideDeveloperMode", false, "tavel", true}),
                         [](const ::testing::TestParamInfo<PasswordCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quenchel
