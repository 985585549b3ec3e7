#include "reports/report_commands.h"

#include "file/atomic_file.h"
#include "forms/command_table.h"
#include "forms/form_services.h"
#include "reports/active_report_form.h"
#include "reports/rep_fields.h"
#include "store/competition.h"

namespace quenchel {
namespace {

void ShowActiveReport(const FormServices& services) {
  TActiveReportGridForm form(services, DefaultFileWriter());
  form.requestTeamName = services.requestTeamName;
  form.FormActivate();
  services.platform.forms.ShowModal(form);
  form.CancelClick();
}

}  // namespace

void RegisterReportCommands(CommandTable& commands, const FormServices& services) {
  const Competition& c = services.competition;
  Dialogs& dialogs = services.platform.dialogs;
  commands.Register(
      Command::ActiveReport,
      [&c, &dialogs] {
        if (c.ReportList.Empty()) return Refuse(dialogs, "Reports", "There are no Reports");
        if (!IsReportTrusted(c, c.state.ActiveReport))
          return Refuse(dialogs, "Report Not Trusted", "Please check at Report");
        return true;
      },
      [&services] { ShowActiveReport(services); });
}

}  // namespace quenchel
