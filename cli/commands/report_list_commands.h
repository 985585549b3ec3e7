#pragma once
// `quenchel-cli report-list FILE`, `batch-list FILE` and `batch FILE --batch B --pdf OUT`:
// the report list and the batch list as their windows fill them, and a batch printed to
// one PDF file.

#include <ostream>
#include <string>

#include "cli_command.h"
#include "reports/batch_print.h"

namespace quenchel {

class Dialogs;
class Clock;

// Prints every report of the batch, in order, to one PDF; answers why nothing was
// written, or empty when the file is written. None in a build without PDF printing.
using BatchPdfPrinter = std::string (*)(Competition& competition, const std::vector<BatchReport>& reports,
                                        const std::string& pdfFile, Dialogs& dialogs, const Clock& clock);

int RunReportListCommand(const std::string& file, std::ostream& out, std::ostream& err);
int RunBatchListCommand(const std::string& file, std::ostream& out, std::ostream& err);

struct BatchRequest {
  std::string file;
  std::string batch;  // a batch number, or else a batch name
  std::string pdf;
};
int RunBatchCommand(const BatchRequest& request, std::ostream& err, Dialogs& dialogs, const Clock& clock,
                    BatchPdfPrinter printPdf);

CliCommand ReportListCliCommand();
CliCommand BatchListCliCommand();
// `batch` with the given runner (the build with PDF printing hands its own).
CliCommand BatchCliCommand(int (*run)(const CommandArguments& args, std::ostream& out, std::ostream& err));
int RunBatchArguments(const CommandArguments& args, std::ostream& err, BatchPdfPrinter printPdf);

}  // namespace quenchel
