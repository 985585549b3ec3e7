/*
 * Registers the two data utilities in the command table, each with a check run before it and an
 * action that builds its form, activates it and shows it modally.
 */
#include "setup/data_utility_commands.h"

#include "forms/command_table.h"
#include "forms/form_services.h"
#include "setup/clear_data_form.h"
#include "setup/swap_score_field.h"
#include "store/competition.h"

namespace quenchel {

namespace {

void ShowSwapScoreFields(const FormServices& services) {
  TSwapScoreField form(services);
  form.FormActivate();
  services.platform.forms.ShowModal(form);
}

void ShowClearData(const FormServices& services) {
  TfmClearData form(services);
  form.FormActivate();
  services.platform.forms.ShowModal(form);
}

}  // namespace

void RegisterDataUtilityCommands(CommandTable& commands, const FormServices& services) {
  const Competition& c = services.competition;
  Dialogs& dialogs = services.platform.dialogs;
  // The checks and actions hold references to the competition, the dialogs and the services, so
  // all three must outlive the registered commands.
  commands.Register(
      Command::SwapScoreFields,
      [&c, &dialogs] { return c.state.ActiveClass != 0 || Refuse(dialogs, "Class Utilities", "No class found"); },
      [&services] { ShowSwapScoreFields(services); });
  commands.Register(
      Command::ClearData,
      [&c, &dialogs] {
        if (c.state.ActiveClass == 0) return Refuse(dialogs, "Clear Data Utility", "No Active Class found");
        // Unsaved data only warns: the check still answers true, so the clear-data form opens
        // after the warning is dismissed.
        if (c.state.UnsavedData) dialogs.ShowInfo("Warning", "You have unsaved data - You must save before continuing");
        return true;
      },
      [&services] { ShowClearData(services); });
}

}  // namespace quenchel
