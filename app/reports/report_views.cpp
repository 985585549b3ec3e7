/*
 * Registers seven pairings of a view class with the model form type it is built from, covering the
 * active report, the report editor, the report list, the change of active report and three batch
 * forms. Which view goes with which model is fixed by these RegisterView calls, and each model
 * type appears once.
 */
#include "reports/report_views.h"

#include "reports/active_report_form.h"
#include "reports/active_report_form_view.h"
#include "reports/batch_form_views.h"
#include "reports/batch_forms.h"
#include "reports/change_report_form.h"
#include "reports/change_report_form_view.h"
#include "reports/report_edit_form.h"
#include "reports/report_edit_form_view.h"
#include "reports/report_list_form.h"
#include "reports/report_list_form_view.h"
#include "shell/register_view.h"

namespace quenchel {

void RegisterReportViews(QtFormHost& host) {
  RegisterView<ActiveReportFormView, TActiveReportGridForm>(host);
  RegisterView<ReportEditFormView, TAddEditReportForm>(host);
  RegisterView<ReportListFormView, TSelectReportGridForm>(host);
  RegisterView<ChangeReportFormView, TChangeActiveReportForm>(host);
  RegisterView<BatchPrintReportsFormView, TBatchPrintReportsForm>(host);
  RegisterView<EditBatchReportsFormView, TfmEditBatchReports>(host);
  RegisterView<BatchTitleFormView, TfmBatchTitle>(host);
}

}  // namespace quenchel
