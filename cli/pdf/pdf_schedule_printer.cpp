/*
 * Prints a schedule table into a PDF file in two passes. A first call at page 0 lays out every
 * page so that a counting page list learns the last page number. Each page from 1 to that number
 * is then drawn on its own sheet. The print titles are set before the document opens because the
 * document takes the print title as its title.
 */
#include "pdf/pdf_schedule_printer.h"

#include "pdf/pdf_document.h"
#include "print/print_context.h"
#include "print/schedule_pages.h"
#include "schedule/edit_sched_form.h"
#include "store/competition.h"

namespace quenchel {
namespace {

// The PDF document's page list, counting the pages a rendering lays out.
class CountingPageList final : public PageList {
 public:
  explicit CountingPageList(PageList& inner) : inner_(inner) {}
  void PreviewPageSetup(int printerPageWidth, int printerPageHeight) override {
    inner_.PreviewPageSetup(printerPageWidth, printerPageHeight);
  }
  // A new layout restarts the count at 0, so a second layout pass does not add to the first.
  void NewPageList() override { pages = 0; }
  // pages keeps the latest page number announced, not the number of calls: announcing 1, 2, 3
  // leaves 3.
  void PageBegins(int page) override { pages = page; }
  int pages = 0;

 private:
  PageList& inner_;
};

}  // namespace

PdfPrintResult PrintScheduleToPdf(const SchedulePdfJob& job, FileWriter& writer) {
  PrintState print;
  print.PrintToPrinter = true;
  SetSchedulePrintTitles(print, job.competition, job.dialogs, job.competition.state.ActiveClass, job.roundChoice);
  PdfDocument document(job.pdfFile, PageOrientation::Portrait, print.PrintTitle, writer);
  if (!document.OpenError().empty()) return PdfPrintResult{document.OpenError()};

  PdfPrinting printing;
  PdfPageList pdfPages(print, job.competition.state);
  CountingPageList pages(pdfPages);
  const PrintContext context{job.competition, print, job.dialogs, printing, job.clock, pages, document.Page()};
  const ScheduleCaptions captions{job.showStrikers, job.showTeams};
  // Page 0 lays every page out and draws none: it counts them.
  PrintSchedulePages(context, job.table, document.Page(), 0, captions);
  const int last = pages.pages;
  if (last < 1) return PdfPrintResult{"cannot write '" + job.pdfFile + "': the schedule has no page to print"};
  for (int page = 1; page <= last; ++page) {
    PrintSchedulePages(context, job.table, document.Page(), page, captions);
    // A new sheet is started only between pages, so with last = 3 sheets are added after pages 1
    // and 2, and no empty sheet follows page 3.
    if (page < last) document.Page().NewSheet();
  }
  return document.Finish();
}

}  // namespace quenchel
