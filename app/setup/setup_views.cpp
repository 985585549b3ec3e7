/*
 * Connects each setup dialog's model type to the view class that shows it, by calling RegisterView
 * once per pair on the given QtFormHost. Both the model and the view headers are included above,
 * so each template call can see both types.
 */
#include "setup/setup_views.h"

#include "setup/access_utilities_base.h"
#include "setup/access_utilities_base_view.h"
#include "setup/change_class_form.h"
#include "setup/clear_data_form.h"
#include "setup/clear_data_form_view.h"
#include "setup/change_class_form_view.h"
#include "setup/class_edit_form_view.h"
#include "setup/class_grid_form.h"
#include "setup/class_grid_form_view.h"
#include "setup/comp_form.h"
#include "setup/comp_form_view.h"
#include "setup/add_edit_comp_form_view.h"
#include "setup/defaults_form.h"
#include "setup/defaults_form_view.h"
#include "setup/find_comp_form_view.h"
#include "setup/score_class_form.h"
#include "setup/score_class_form_view.h"
#include "setup/setup_fonts_form.h"
#include "setup/setup_fonts_form_view.h"
#include "setup/edit_team_form.h"
#include "setup/edit_team_form_view.h"
#include "setup/import_competitors_form.h"
#include "setup/import_competitors_form_view.h"
#include "setup/striker_base.h"
#include "setup/swap_score_field.h"
#include "setup/swap_score_field_view.h"
#include "setup/striker_base_view.h"
#include "setup/team_grid_form.h"
#include "setup/team_grid_form_view.h"
#include "shell/register_view.h"

namespace quenchel {

// Adding a setup dialog here takes its view and model headers among the includes and one more
// RegisterView line. The model type names do not all follow the view names: TTeamForm goes with
// TeamGridFormView and TfmClearData with ClearDataFormView.
void RegisterSetupViews(QtFormHost& host) {
  RegisterView<DefaultsFormView, TDefaultsForm>(host);
  RegisterView<SetUpFontsFormView, TSetUpFontsForm>(host);
  RegisterView<ScoreClassFormView, TScoreClassForm>(host);
  RegisterView<ClassGridFormView, TClassGridForm>(host);
  RegisterView<ChangeClassFormView, TChangeClassForm>(host);
  RegisterView<ClassEditFormView, TClassEditForm>(host);
  RegisterView<CompFormView, TCompForm>(host);
  RegisterView<AddEditCompFormView, TAddEditCompForm>(host);
  RegisterView<FindCompFormView, TfmFindComp>(host);
  RegisterView<TeamGridFormView, TTeamForm>(host);
  RegisterView<EditTeamFormView, TEditTeamForm>(host);
  RegisterView<StrikerBaseView, TStrikerBase>(host);
  RegisterView<ImportCompetitorsFormView, TImportCompetitorsForm>(host);
  RegisterView<ClearDataFormView, TfmClearData>(host);
  RegisterView<SwapScoreFieldView, TSwapScoreField>(host);
  RegisterView<AccessUtilitiesBaseView, TAccessUtilitiesBase>(host);
}

}  // namespace quenchel
