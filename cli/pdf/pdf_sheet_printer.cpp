/*
 * Prints score sheets and label sheets into PDF files. Each call creates its own HeadlessGui and
 * PdfDocument and returns the finishing error together with a page count. A local CountingPageList
 * wraps a PdfPageList, so the page size comes from the PDF page while each PageBegins call adds
 * one to count. Both renderings are called once with 0 as the page argument.
 */
#include "pdf/pdf_sheet_printer.h"

#include "pdf/headless_gui.h"
#include "pdf/pdf_document.h"
#include "print/print_context.h"
#include "schedule/schedule_lookups.h"
#include "sheets/label_pages.h"
#include "sheets/score_sheet.h"
#include "sheets/score_sheet_pages.h"
#include "store/competition.h"

namespace quenchel {

namespace {

// Counts the pages a rendering announces; the page size is the PDF page's.
class CountingPageList final : public PageList {
 public:
  CountingPageList(PrintState& print, AppState& state) : pages_(print, state) {}
  void PreviewPageSetup(int width, int height) override { pages_.PreviewPageSetup(width, height); }
  void NewPageList() override { count = 0; }
  // Each announcement adds one whatever page number it carries, so the count is the number of
  // pages begun.
  void PageBegins(int /*page*/) override { ++count; }
  int count = 0;

 private:
  PdfPageList pages_;
};

}  // namespace

PdfSheetsResult PrintScoreSheetToPdf(const SheetPdfJob& job) {
  // The HeadlessGui is declared before the document, which needs a QGuiApplication; being
  // destroyed in reverse order, it also outlives the document.
  const HeadlessGui gui;
  const std::string title = "Score Sheet";
  PdfDocument document(job.pdfFile, PageOrientation::Landscape, title);
  if (!document.OpenError().empty()) return {document.OpenError()};
  PrintState print;
  print.PrintToPrinter = true;
  print.PrintTitle = FindClassName(job.competition, job.competition.state.ActiveClass);
  PdfPrinting printing;
  CountingPageList pages(print, job.competition.state);
  const PrintContext context{job.competition, print, job.dialogs, printing, job.clock, pages, document.Page()};
  PrintScoreSheetPages(context, job.sheet, job.round, document.Page(), 0);
  // The result takes Finish's error whether or not it is empty, and the page count is filled in
  // either way.
  PdfSheetsResult result{document.Finish().error};
  result.pages = pages.count;
  return result;
}

PdfSheetsResult PrintLabelsToPdf(const LabelsPdfJob& job) {
  const HeadlessGui gui;
  PdfDocument document(job.pdfFile, PageOrientation::Portrait, "Labels Created by Quenchel");
  if (!document.OpenError().empty()) return {document.OpenError()};
  PrintState print;
  print.PrintToPrinter = true;
  PdfPrinting printing;
  CountingPageList pages(print, job.competition.state);
  const PrintContext context{job.competition, print, job.dialogs, printing, job.clock, pages, document.Page()};
  const LabelRun run = LabelSheetPages(context, job.layout, job.start, job.table, document.Page(), 0);
  PdfSheetsResult result{document.Finish().error};
  // Labels report pages and nextStart from the LabelRun that the rendering returns, not from the
  // counting page list.
  result.pages = run.pages;
  result.nextStart = run.nextStart;
  return result;
}

}  // namespace quenchel
