/*
 * Prints one grid into a PDF file. It opens a portrait PdfDocument titled with the heading's title
 * and fills a printer-style PrintState with the three heading lines. PrintGridPages then draws
 * into the document's page, and Finish writes the whole file.
 */
#include "pdf/pdf_grid_printer.h"

#include "pdf/pdf_document.h"
#include "print/print_context.h"
#include "store/competition.h"

namespace quenchel {

PdfPrintResult PrintGridToPdf(Competition& competition, const Grid& grid, const PrintHeadings& headings,
                              const std::string& pdfFile, Dialogs& dialogs, const Clock& clock,
                              FileWriter& writer) {
  PdfDocument document(pdfFile, PageOrientation::Portrait, headings.title, writer);
  // On an open error nothing has been drawn, and the unfinished document is abandoned without
  // writing a file.
  if (!document.OpenError().empty()) return PdfPrintResult{document.OpenError()};

  PrintState print;
  print.PrintToPrinter = true;
  print.PrintTitle = headings.title;
  print.PrintSubTitle = headings.subTitle;
  print.PrintTitleNote = headings.titleNote;
  PdfPrinting printing;
  PdfPageList pages(print, competition.state);
  const PrintContext context{competition, print, dialogs, printing, clock, pages, document.Page()};
  PrintGridPages(context, grid, document.Page(), 0);
  return document.Finish();
}

}  // namespace quenchel
