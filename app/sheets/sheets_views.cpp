/*
 * Registers the three sheet and label views with the host, pairing each dialog view class with the
 * model type it shows through RegisterView.
 */
#include "sheets/sheets_views.h"

#include "sheets/labels_form.h"
#include "sheets/labels_form_view.h"
#include "sheets/labels_grid_form.h"
#include "sheets/labels_grid_form_view.h"
#include "sheets/print_score_sheet_form.h"
#include "sheets/print_score_sheet_form_view.h"
#include "shell/register_view.h"

namespace quenchel {

void RegisterSheetViews(QtFormHost& host) {
  RegisterView<PrintScoreSheetFormView, TPrintScoreSheetForm>(host);
  RegisterView<LabelsGridFormView, TLabelsGridForm>(host);
  RegisterView<LabelsFormView, TLabelsForm>(host);
}

}  // namespace quenchel
