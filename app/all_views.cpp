/*
 * Registers each group of Qt views with the form host by calling every module's registration
 * function in turn; a later registration under a name already used replaces the earlier one.
 */
#include "all_views.h"

#include "print/print_views.h"
#include "prompts/prompts_views.h"
#include "reports/report_views.h"
#include "schedule/schedule_views.h"
#include "scoring/scoring_views.h"
#include "setup/setup_views.h"
#include "sheets/sheets_views.h"
#include "shell/shell_views.h"

namespace quenchel {

void RegisterAllViews(QtFormHost& host) {
  RegisterShellViews(host);
  RegisterPromptViews(host);
  RegisterSetupViews(host);
  RegisterPrintViews(host);
  RegisterReportViews(host);
  RegisterScheduleViews(host);
  RegisterScoringViews(host);
  RegisterSheetViews(host);
}

}  // namespace quenchel
