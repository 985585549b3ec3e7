// The main window's own forms: the competition's name, the welcome screen, the about box.

#include "prompts/text_edit_form.h"
#include "shell/about_form.h"
#include "shell/main_form.h"
#include "shell/splash_form.h"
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

}  // namespace quenchel
