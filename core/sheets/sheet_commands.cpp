/*
 * Registers two main-window commands, each with a guard that checks the competition has the data
 * it needs and an action that opens the window. The scoring sheet form is made once and shared, so
 * its choices persist across openings. The labels form is made fresh on each use. The returned
 * function refills the scoring form's field choices for the active class.
 */
#include "sheets/sheet_commands.h"

#include <memory>

#include "forms/command_table.h"
#include "forms/form_services.h"
#include "sheets/labels_grid_form.h"
#include "sheets/print_score_sheet_form.h"
#include "store/competition.h"

namespace quenchel {

std::function<void()> RegisterSheetCommands(CommandTable& commands, const FormServices& services) {
  const Competition& c = services.competition;
  Dialogs& dialogs = services.platform.dialogs;
  // The scoring sheet keeps its choices for the run: one form, held by the row.
  auto sheet = std::make_shared<TPrintScoreSheetForm>(services);
  commands.Register(
      Command::JudgesScoringSheet,
      [&c, &dialogs] { return !c.ScheduleList.Empty() || Refuse(dialogs, "Schedules", "No Schedules found"); },
      [sheet, &services] {
        // FormShow runs before the modal show, so the round list and the sheet match the active
        // class when the window appears.
        sheet->FormShow();
        services.platform.forms.ShowModal(*sheet);
      });
  commands.Register(
      Command::Labels,
      [&c, &dialogs] {
        return !(c.CompetitorList.Empty() || c.ScheduleList.Empty()) ||
               Refuse(dialogs, "Labels can't yet be provided", "Labels require Competitors or Schedules");
      },
      [&services] {
        TLabelsGridForm form(services);
        form.FormShow();
        services.platform.forms.ShowModal(form);
      });
  // The class is read when the refresher is called, not when it is registered.
  return [sheet, &c] { sheet->FillSheetFields(c.state.ActiveClass); };
}

}  // namespace quenchel
