/*
 * Registers the report commands, each as a check paired with an action. The checks refuse with a
 * message when there are no reports, no classes, or the active report is not trusted. The report
 * list and the batch list are built once, on first use, in a holder that the registered actions
 * share. The active report window and the chooser are made afresh on every call.
 */
#include "reports/report_commands.h"

#include <memory>
#include <optional>

#include "file/atomic_file.h"
#include "forms/command_table.h"
#include "forms/form_services.h"
#include "reports/active_report_form.h"
#include "reports/batch_forms.h"
#include "reports/change_report_form.h"
#include "reports/rep_fields.h"
#include "reports/report_list_form.h"
#include "store/competition.h"

namespace quenchel {
namespace {

void ShowActiveReport(const FormServices& services) {
  TActiveReportGridForm form(services, DefaultFileWriter());
  form.requestTeamName = services.requestTeamName;
  form.chooseActiveReport = [&services] { ShowChangeActiveReport(services); };
  form.FormActivate();
  services.platform.forms.ShowModal(form);
  // Runs after the modal loop returns, whatever closed the window.
  form.CancelClick();
}

// The report list (with its editor) and the batch list live for the whole run: the
// editor keeps the settings of the report it showed last, the list its last clicked row,
// the batch list its current batch.
struct ReportWindows {
  // The callbacks capture services by reference, so services must outlive these windows.
  explicit ReportWindows(const FormServices& services) : list(services), batches(services) {
    list.showActiveReport = [&services] { ShowActiveReport(services); };
    list.chooseActiveReport = [&services] { ShowChangeActiveReport(services); };
    list.Editor().showActiveReport = [&services] { ShowActiveReport(services); };
    batches.requestTeamName = services.requestTeamName;
  }
  TSelectReportGridForm list;
  TBatchPrintReportsForm batches;
};

}  // namespace

void RegisterReportCommands(CommandTable& commands, const FormServices& services) {
  const Competition& c = services.competition;
  Dialogs& dialogs = services.platform.dialogs;
  // A shared pointer lets every copy of the lambda reach the same holder; no window is built at
  // registration.
  auto windows = std::make_shared<std::optional<ReportWindows>>();
  const auto made = [windows, &services]() -> ReportWindows& {
    if (!*windows) windows->emplace(services);
    return **windows;
  };
  commands.Register(
      Command::ActiveReport,
      [&c, &dialogs] {
        if (c.ReportList.Empty()) return Refuse(dialogs, "Reports", "There are no Reports");
        // The active report window opens only when the active report is trusted.
        if (!IsReportTrusted(c, c.state.ActiveReport))
          return Refuse(dialogs, "Report Not Trusted", "Please check at Report");
        return true;
      },
      [&services] { ShowActiveReport(services); });
  commands.Register(
      Command::Reports,
      [&c, &dialogs] {
        // Opening the report list needs at least one class, even when there are no reports.
        return !c.ClassList.Empty() || Refuse(dialogs, "Reports", "No Classes defined to create Reports!");
      },
      [made, &services] {
        TSelectReportGridForm& list = made().list;
        list.FormActivate();
        services.platform.forms.ShowModal(list);
        // Runs once the modal list closes, on the window that persists for the whole run.
        list.CloseClick();
      });
  commands.Register(
      Command::ChangeActiveReport,
      [&c, &dialogs] { return !c.ReportList.Empty() || Refuse(dialogs, "Reports", "There are no Reports"); },
      [&services] { ShowChangeActiveReport(services); });
  commands.Register(
      Command::BatchPrintReports,
      [&c, &dialogs] {
        return !c.ReportList.Empty() || Refuse(dialogs, "Reports", "There are no Reports to add to a Batch");
      },
      [made, &services] {
        TBatchPrintReportsForm& batches = made().batches;
        batches.FormActivate();
        // The batch window keeps its current batch between calls, since it lives in the shared
        // holder.
        services.platform.forms.ShowModal(batches);
      });
}

}  // namespace quenchel
