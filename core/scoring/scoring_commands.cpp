#include "scoring/scoring_commands.h"

#include <memory>

#include "forms/command_table.h"
#include "forms/form_services.h"
#include "scoring/score_grid_form.h"
#include "store/competition.h"

namespace quenchel {

void RegisterScoringCommands(CommandTable& commands, const FormServices& services) {
  const Competition& c = services.competition;
  Dialogs& dialogs = services.platform.dialogs;
  // One grid for the run: its entry form keeps the checked cursor field and the heading
  // sort its direction between openings. Its window fills it as it opens.
  auto grid = std::make_shared<TScoreGridForm>(services, [&services] {
    if (services.changeActiveClass) services.changeActiveClass();
  });
  commands.Register(
      Command::Scores,
      [&c, &dialogs] {
        if (c.ScoreList.Empty()) return Refuse(dialogs, "Scores", "No scores found");
        if (c.ClassList.Empty()) return Refuse(dialogs, "Scores", "No Classes defined to enter scores into!");
        return true;
      },
      [grid, &services] { services.platform.forms.ShowModal(*grid); });
}

}  // namespace quenchel
