/*
 * Opens the competitor form at one competitor for its team name, shows it again after a notice for
 * as long as the form still reports a team name needed, then marks the competition unsaved.
 */
#include "setup/missing_team_name.h"

#include "forms/form_services.h"
#include "setup/add_edit_comp_form.h"
#include "store/cell_text.h"
#include "store/competition.h"

namespace quenchel {

namespace {
constexpr int kTeamCell = 3;
}  // namespace

bool DemandTeamName(const FormServices& services, DSNode& competitor) {
  TAddEditCompForm form(services);
  form.Reset();
  // The competitor's number is read from cell 0; when the form refuses it, nothing is shown and
  // the unsaved flag is left as it was.
  if (!form.OpenForTeamName(ReadInt(competitor.Cell(0)))) return false;
  services.platform.forms.ShowModal(form);
  // The loop ends only when the form clears TeamNameNeeded.
  while (form.TeamNameNeeded) {
    services.platform.dialogs.ShowInfo("Team Name Required", "You have to enter a team name");
    services.platform.forms.ShowModal(form);
  }
  form.Reset();
  services.competition.state.UnsavedData = true;
  // The answer comes from the record's team cell after editing, not from the form.
  return !competitor.Cell(kTeamCell).empty();
}

}  // namespace quenchel
