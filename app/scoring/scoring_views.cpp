/*
 * Registers both scoring dialogs with the form host, pairing each view class with the model form
 * type it shows.
 */
#include "scoring/scoring_views.h"

#include "scoring/score_edit_form.h"
#include "scoring/score_edit_form_view.h"
#include "scoring/score_grid_form.h"
#include "scoring/score_grid_form_view.h"
#include "shell/register_view.h"

namespace quenchel {

void RegisterScoringViews(QtFormHost& host) {
  RegisterView<ScoreGridFormView, TScoreGridForm>(host);
  RegisterView<ScoreEditFormView, TScoreEditForm>(host);
}

}  // namespace quenchel
