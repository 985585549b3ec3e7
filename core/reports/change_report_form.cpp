/*
 * Fills and answers the active report chooser. FormActivate lists the report names alphabetically
 * and preselects the active report's name. OKClick turns the chosen text back into a report
 * number, marks the competition changed, and warns when that report is not trusted.
 */
#include "reports/change_report_form.h"

#include <algorithm>

#include "platform/dialogs.h"
#include "reports/active_report_form.h"
#include "reports/rep_fields.h"
#include "reports/report_cells.h"
#include "reports/report_records.h"
#include "store/cell_text.h"
#include "store/competition.h"

namespace quenchel {

TChangeActiveReportForm::TChangeActiveReportForm(const FormServices& services)
    : competition_(services.competition), platform_(services.platform) {}

void TChangeActiveReportForm::FormActivate() {
  Items.clear();
  for (const DSNode& report : competition_.ReportList) {
    // Only the first record visited can set it, since the active report is nonzero after that.
    if (competition_.state.ActiveReport == 0) competition_.state.ActiveReport = ReadInt(report.Cell(report_cell::kNumber));
    Items.push_back(report.CellString(report_cell::kName));
  }
  Text = ReportNameByNumber(competition_, competition_.state.ActiveReport);
  // A stable sort keeps names that compare equal in ReportList order.
  std::stable_sort(Items.begin(), Items.end(),
                   [](const std::string& a, const std::string& b) { return AlphabeticalLess(a, b); });
}

ModalResult TChangeActiveReportForm::OKClick() {
  competition_.state.UnsavedData = true;
  competition_.state.ActiveReport = ReportNumberByName(competition_, Text);
  if (!IsReportTrusted(competition_, competition_.state.ActiveReport))
    platform_.dialogs.ShowInfo(kReportNotTrustedCaption, kReportNotTrustedText);
  return ModalResult::OK;
}

void ShowChangeActiveReport(const FormServices& services) {
  TChangeActiveReportForm form(services);
  // Activation must come first; the list stays empty until it runs.
  form.FormActivate();
  services.platform.forms.ShowModal(form);
}

}  // namespace quenchel
