// The main window's own forms: the competition's name, the welcome screen, the about box,
// the set-up wizard and the extended utilities' password.

#include "prompts/text_edit_form.h"
#include "setup/access_utilities_base.h"
#include "shell/about_form.h"
#include "shell/main_form.h"
#include "shell/splash_form.h"
#include "shell/wizard_form.h"
#include "store/competition.h"

namespace quenchel {

void TMainForm::NameOfCompetitionFlow() {
  TextEditForm prompt;
  prompt.Heading = "Competition Title";
  prompt.Edit = competition_.state.CompetitionTitle;
  platform_.forms.ShowModal(prompt);
  competition_.state.CompetitionTitle = prompt.Edit;
  lblCompetition_ = prompt.Edit;
  ShowActiveClass(competition_.state.ActiveClass);
  competition_.state.UnsavedData = true;  // also when the name did not change
}

void TMainForm::ShowWelcome() {
  SplashForm splash;
  platform_.forms.ShowModal(splash);
}

void TMainForm::ShowAbout() {
  About1 about;
  platform_.forms.ShowModal(about);
}

void TMainForm::ShowSetupWizard() {
  // Each window opens as its menu command opens it, guard and all.
  RunSetupWizard(platform_.forms, [this](Command command) {
    if (!commands_.Run(command)) NotAvailableYet(command);
    Changed();
  });
}

void TMainForm::ShowExtendedUtilities() {
  TAccessUtilitiesBase form;
  form.FormActivate();
  if (platform_.forms.ShowModal(form) != ModalResult::OK) return;
  extendedItems_ = form.Granted() ? ExtendedItems::Revealed : ExtendedItems::Hidden;
}

}  // namespace quenchel
