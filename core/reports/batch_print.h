#pragma once
// Printing a batch: every report whose flag for the batch is set, in order of report
// name, computed afresh and printed as a print job of its own.

#include <optional>
#include <vector>

#include "reports/report_compute.h"

namespace quenchel {

class Competition;
class Dialogs;
class DSNode;
class PrintDialog;
struct PrintContext;

struct BatchReport {
  const DSNode* report;  // the ReportList record
  ShownReport shown;     // its table as the report window shows it
};

// Puts ReportList in name order (it stays so) and computes every report of the batch in
// that order; a report that cannot be computed is left out. Sets the current report
// name to each report's as it is computed.
std::vector<BatchReport> ComputeBatchReports(Competition& competition, int batch, Dialogs& dialogs,
                                             const TeamNameRequest& requestTeamName = {});

// The print run: one print dialog for the whole batch (cancelled: nothing printed), then
// each report of the batch as its own job titled with its name, in its orientation,
// printing all its pages, the chosen range within it, or page 1 for the selection.
// Answers the jobs printed.
int PrintBatch(const PrintContext& context, PrintDialog& dialog, int batch,
               const TeamNameRequest& requestTeamName = {});

}  // namespace quenchel
