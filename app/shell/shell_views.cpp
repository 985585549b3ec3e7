/*
 * Registers the about box and wizard views with the host, and maps the splash form to a modally
 * run welcome screen that answers None whatever the user does.
 */
#include "shell/shell_views.h"

#include "shell/about_form.h"
#include "shell/about_form_view.h"
#include "shell/register_view.h"
#include "shell/splash_form.h"
#include "shell/welcome_screen.h"
#include "shell/wizard_form.h"
#include "shell/wizard_form_view.h"

namespace quenchel {

void RegisterShellViews(QtFormHost& host) {
  RegisterView<AboutFormView, About1>(host);
  RegisterView<WizardFormView, WizardForm>(host);
  host.Register(SplashForm::kFormName, [](Form&, QWidget* parent) {
    WelcomeScreen welcome(parent);
    welcome.exec();
    return ModalResult::None;
  });
}

}  // namespace quenchel
