/*
 * Runs Qt's print dialog over a printer the class keeps. Before the dialog, it loads the requested
 * copies and page range into the printer; afterwards it reads back the user's copies, range kind
 * and pages. Printing the current page is never offered.
 */
#include "platform/qt_print_dialog.h"
#include "platform/dialog_parent.h"

#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace quenchel {

namespace {

QAbstractPrintDialog::PrintRange ToQtRange(PrintPages pages) {
  switch (pages) {
    case PrintPages::Range: return QAbstractPrintDialog::PageRange;
    case PrintPages::Selection: return QAbstractPrintDialog::Selection;
    case PrintPages::All: break;
  }
  return QAbstractPrintDialog::AllPages;
}

// Qt's current-page choice maps to Selection, even though Ask switches that option off.
PrintPages FromQtRange(QPrinter::PrintRange range) {
  switch (range) {
    case QPrinter::PageRange: return PrintPages::Range;
    case QPrinter::Selection:
    case QPrinter::CurrentPage: return PrintPages::Selection;
    case QPrinter::AllPages: break;
  }
  return PrintPages::All;
}

}  // namespace

std::optional<PrintRange> QtPrintDialog::Ask(const PrintRequest& request) {
  printer_.setCopyCount(std::max(1, request.copies));
  QPrintDialog dialog(&printer_, DialogParent(parent_));
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, request.pageNumbersEnabled);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, request.pageNumbersEnabled);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  if (request.pageNumbersEnabled) {
    const int minPage = request.minPage;
    // Clamping keeps the range valid: with minPage 1, maxPage 0 and fromPage 5, the bounds become
    // 1 to 1 and the printer is set to pages 1 to 1.
    const int maxPage = std::max(request.minPage, request.maxPage);
    dialog.setMinMax(minPage, maxPage);
    const int fromPage = std::clamp(request.fromPage, minPage, maxPage);
    printer_.setFromTo(fromPage, std::clamp(request.toPage, fromPage, maxPage));
    dialog.setPrintRange(ToQtRange(request.pages));
  } else {
    // Without page numbers, the printer is set to 0 to 0, which QPrinter reports as no page range.
    printer_.setFromTo(0, 0);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;

  PrintRange chosen;
  chosen.copies = printer_.copyCount();
  chosen.pages = FromQtRange(printer_.printRange());
  if (chosen.pages == PrintPages::Range) {
    chosen.fromPage = printer_.fromPage();
    chosen.toPage = printer_.toPage();
  } else {
    // For All or Selection, the request's own pages are passed back unchanged.
    chosen.fromPage = request.fromPage;
    chosen.toPage = request.toPage;
  }
  return chosen;
}

}  // namespace quenchel
