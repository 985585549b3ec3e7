/*
 * Registers the set-up commands with the command table and fills the service callbacks other code
 * calls: team-name request, active-class change, striker pick and the fonts form. Each command
 * builds its form on the stack, activates it where that form needs it, and shows it modally. Forms
 * that can change settings run inside ChangingSettings, which copies the settings before and
 * compares them afterwards, setting UnsavedData on any difference. The guarded commands refuse
 * with a notice while the class list is empty.
 */
#include "setup/setup_commands.h"

#include "file/atomic_file.h"
#include "forms/command_table.h"
#include "forms/form_services.h"
#include "setup/change_class_form.h"
#include "setup/class_grid_form.h"
#include "setup/comp_form.h"
#include "setup/data_utility_commands.h"
#include "setup/defaults_form.h"
#include "setup/import_competitors_form.h"
#include "setup/missing_team_name.h"
#include "setup/print_font.h"
#include "setup/score_class_form.h"
#include "setup/setup_fonts_form.h"
#include "setup/striker_base.h"
#include "setup/team_grid_form.h"
#include "store/competition.h"

namespace quenchel {
namespace {

// Runs `change` and marks the competition unsaved when it changed a setting: settings
// travel in the competition file, so a changed one is unsaved data.
template <typename Change>
void ChangingSettings(Competition& competition, Change change) {
  // The copy must be taken before change runs, so edits stored at once inside a dialog are caught
  // as well as those stored on OK.
  const Settings before = competition.settings;
  change();
  // Unchanged settings, for example after Cancel, leave UnsavedData as it was rather than clearing
  // it.
  if (!(competition.settings == before)) competition.state.UnsavedData = true;
}

void ShowChangeClass(const FormServices& services) {
  // The views activate their forms when they open.
  TChangeClassForm form(services);
  services.platform.forms.ShowModal(form);
}

void ShowClassList(const FormServices& services) {
  TClassGridForm form(services);
  services.platform.forms.ShowModal(form);
}

void ShowCompetitorList(const FormServices& services) {
  TCompForm form(services, DefaultFileWriter());
  form.FormActivate();
  services.platform.forms.ShowModal(form);
}

void ShowDefaults(const FormServices& services) {
  TDefaultsForm form(services.competition);
  form.FormActivate();
  // The copy is taken after FormActivate, so only changes made while the form is shown count.
  ChangingSettings(services.competition, [&] { services.platform.forms.ShowModal(form); });
}

void ChoosePrintFontCommand(const FormServices& services) {
  ChangingSettings(services.competition, [&] { ChoosePrintFont(services.competition, services.platform.fonts); });
}

void ShowTeamList(const FormServices& services) {
  TTeamForm form(services);
  services.platform.forms.ShowModal(form);
}

void ShowListInspection(const FormServices& services) {
  TScoreClassForm form(services);
  form.FormActivate();
  services.platform.forms.ShowModal(form);
}

}  // namespace

void ShowSetUpFontsForm(const FormServices& services) {
  TSetUpFontsForm form(services);
  // FormShow copies the settings into the form's fields before it is shown. The printed font is
  // stored when chosen and the web settings on OK; the comparison catches both.
  form.FormShow();
  ChangingSettings(services.competition, [&] { services.platform.forms.ShowModal(form); });
}

void RegisterSetupCommands(CommandTable& commands, FormServices& services) {
  // Each callback captures services by reference, so services must outlive every use of these
  // callbacks and of the registered commands.
  services.requestTeamName = [&services](DSNode& competitor) { return DemandTeamName(services, competitor); };
  services.changeActiveClass = [&services] { ShowChangeClass(services); };
  services.pickStriker = [&services] { return PickStriker(services.competition, services.platform.forms); };
  services.showFonts = [&services] { ShowSetUpFontsForm(services); };
  const Competition& competition = services.competition;
  Dialogs& dialogs = services.platform.dialogs;
  commands.Register(
      Command::ChangeActiveClass,
      [&] { return !competition.ClassList.Empty() || Refuse(dialogs, "Classes", "There are no Classes to Change"); },
      [&services] { ShowChangeClass(services); });
  // Classes and Teams have no guard, so they open even with an empty class list.
  commands.Register(Command::Classes, [&services] { ShowClassList(services); });
  commands.Register(
      Command::Competitors,
      [&] { return !competition.ClassList.Empty() || Refuse(dialogs, "Advice!", "You must first create a Class"); },
      [&services] { ShowCompetitorList(services); });
  // Importing makes entries in classes, so it needs a class as the competitor list does.
  commands.Register(
      Command::ImportCompetitors,
      [&] { return !competition.ClassList.Empty() || Refuse(dialogs, "Advice!", "You must first create a Class"); },
      [&services] { ImportCompetitorsCommand(services); });
  commands.Register(Command::Teams, [&services] { ShowTeamList(services); });
  commands.Register(Command::Defaults, [&services] { ShowDefaults(services); });
  commands.Register(Command::Fonts, [&services] { ChoosePrintFontCommand(services); });
  commands.Register(Command::TestClassPointers, [&services] { ShowListInspection(services); });
  RegisterDataUtilityCommands(commands, services);
}

}  // namespace quenchel
