#include "schedule/schedule_commands.h"

#include <memory>

#include "forms/command_table.h"
#include "file/atomic_file.h"
#include "forms/form_services.h"
#include "schedule/edit_sched_form.h"
#include "schedule/sched_search_form.h"
#include "store/competition.h"

namespace quenchel {

void RegisterScheduleCommands(CommandTable& commands, const FormServices& services) {
  const Competition& c = services.competition;
  Dialogs& dialogs = services.platform.dialogs;
  // The search keeps its text and sort direction for the run: one form, held by the row.
  // Its window fills it as it opens.
  auto search = std::make_shared<TSchedSearchForm>(services.competition, services.platform.dialogs);
  commands.Register(
      Command::ScheduleSearch,
      [&c, &dialogs] { return !c.ScheduleList.Empty() || Refuse(dialogs, "Schedules", "No Schedules defined"); },
      [search, &services] { services.platform.forms.ShowModal(*search); });
  // The schedule form, made once for the run; each opening rebuilds it from the records.
  auto schedule = std::make_shared<TEditSchedForm>(services, search, DefaultFileWriter());
  commands.Register(
      Command::Schedule,
      [&c, &dialogs] { return c.state.ActiveClass != 0 || Refuse(dialogs, "Schedule", "No Active Class"); },
      [schedule, &services] {
        schedule->FormActivate();
        services.platform.forms.ShowModal(*schedule);
      });
}

}  // namespace quenchel
