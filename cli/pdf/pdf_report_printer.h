#pragma once
// Prints a report's results table into a PDF file as the report's print command prints
// every page: the report's page orientation, each page on its own sheet.

#include <span>
#include <string>

#include "pdf/pdf_grid_printer.h"

namespace quenchel {

class Clock;
class Competition;
class Dialogs;
struct ReportPrintout;

// Needs a QGuiApplication (HeadlessGui). Portrait when the report asks for it ("P"),
// landscape otherwise. A report that gives no page (too many columns, after its
// message) writes no file; a file that could not be written completely leaves any
// earlier file of that name as it was.
PdfPrintResult PrintReportToPdf(Competition& competition, const ReportPrintout& printout,
                                const std::string& pdfFile, Dialogs& dialogs, const Clock& clock,
                                FileWriter& writer = DefaultFileWriter());

// Every report in turn into one PDF file, each from its first page on a new sheet in its
// own orientation. A report without a page adds nothing; no page at all writes no file.
PdfPrintResult PrintReportsToPdf(Competition& competition, std::span<const ReportPrintout> printouts,
                                 const std::string& pdfFile, Dialogs& dialogs, const Clock& clock,
                                 FileWriter& writer = DefaultFileWriter());

}  // namespace quenchel
