/*
 * Prints reports into one PDF file. Each call opens a PdfDocument in the first report's
 * orientation and builds a PrintContext over a printer-style PrintState. It counts the report's
 * printer pages and renders pages 1 through that count. PrintReportsToPdf puts several reports
 * into one document, giving each report after printing has begun a new sheet in that report's own
 * orientation.
 */
#include "pdf/pdf_report_printer.h"

#include "pdf/pdf_document.h"
#include "print/print_context.h"
#include "reports/report_columns.h"
#include "reports/report_page.h"
#include "store/competition.h"

namespace quenchel {

PdfPrintResult PrintReportToPdf(Competition& competition, const ReportPrintout& printout,
                                const std::string& pdfFile, Dialogs& dialogs, const Clock& clock,
                                FileWriter& writer) {
  PdfDocument document(pdfFile, ReportOrientation(printout.report), printout.report.Cell(report_cell::kName),
                       writer);
  if (!document.OpenError().empty()) return PdfPrintResult{document.OpenError()};

  PrintState print;
  print.PrintToPrinter = true;
  PdfPrinting printing;
  PdfPageList pages(print, competition.state);
  const PrintContext context{competition, print, dialogs, printing, clock, pages, document.Page()};
  const int lastPage = CountReportPrinterPages(context, printout);
  // The document is abandoned, and its file removed, when there is nothing to print.
  if (lastPage < 1) return PdfPrintResult{"cannot write '" + pdfFile + "': the report has no page to print"};
  // RenderReportPages gets the range 1 to lastPage and a callback that opens a new sheet on the
  // document's page surface whenever the rendering asks for one.
  RenderReportPages(context, printout, document.Page(), 1, lastPage, [&document] { document.Page().NewSheet(); });
  return document.Finish();
}

PdfPrintResult PrintReportsToPdf(Competition& competition, std::span<const ReportPrintout> printouts,
                                 const std::string& pdfFile, Dialogs& dialogs, const Clock& clock,
                                 FileWriter& writer) {
  // An empty span is refused before any document is opened, because front() supplies the
  // document's first orientation.
  if (printouts.empty()) return PdfPrintResult{"cannot write '" + pdfFile + "': there is no report to print"};
  // The batch document is opened with an empty title.
  PdfDocument document(pdfFile, ReportOrientation(printouts.front().report), "", writer);
  if (!document.OpenError().empty()) return PdfPrintResult{document.OpenError()};

  PrintState print;
  print.PrintToPrinter = true;
  PdfPrinting printing;
  PdfPageList pages(print, competition.state);
  const PrintContext context{competition, print, dialogs, printing, clock, pages, document.Page()};
  int printed = 0;
  for (const ReportPrintout& printout : printouts) {
    // A new sheet is started only once some page has been printed. For example, if report A has no
    // page and B has two, A leaves printed at 0, so B draws on the first sheet; a following C gets
    // a new sheet because printed is 2.
    if (printed > 0) document.NewSheet(ReportOrientation(printout.report));
    const int lastPage = CountReportPrinterPages(context, printout);
    if (lastPage < 1) continue;
    // printed adds up what RenderReportPages returns. That total decides both the new sheet above
    // and the final check below.
    printed += RenderReportPages(context, printout, document.Page(), 1, lastPage,
                                 [&document] { document.Page().NewSheet(); });
  }
  // When no report gave a page, Finish is never called, so the document is abandoned and no file
  // is written.
  if (printed < 1) return PdfPrintResult{"cannot write '" + pdfFile + "': the batch has no page to print"};
  return document.Finish();
}

}  // namespace quenchel
