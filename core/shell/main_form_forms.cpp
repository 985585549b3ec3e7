// The main window's own forms: the competition's name, the welcome screen, the about box,
// the set-up wizard, the extended utilities' password, and Help.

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
  if (guide_ != nullptr && guide_->Installed()) about.openGuide = [this] { ShowHelp(); };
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

void TMainForm::ShowHelp() {
  if (guide_ == nullptr || !guide_->Installed()) {
    platform_.dialogs.ShowInfo("Help", "Help can be found on the START MENU > Program Files > Quenchel");
    return;
  }
  if (!guide_->Open())
    platform_.dialogs.ShowInfo("Help", "No web browser could show the user guide. Open it yourself: " +
                                           guide_->Location());
}

}  // namespace quenchel
