/*
 * Owns one high-resolution QPrinter that its methods share: the page setup dialog edits it in
 * place, SetOrientation changes its page layout, and PrinterResolution reports its dots per inch.
 */
#include "platform/qt_printing.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>

#include "platform/dialog_parent.h"

namespace quenchel {

QtPrinting::QtPrinting() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

QtPrinting::~QtPrinting() = default;

int QtPrinting::PrinterResolution() const { return printer_->resolution(); }

void QtPrinting::ShowPrinterSetup() {
  QPageSetupDialog dialog(printer_.get(), DialogParent(parent_));
  dialog.exec();
}

void QtPrinting::SetOrientation(PageOrientation orientation) {
  printer_->setPageOrientation(orientation == PageOrientation::Portrait ? QPageLayout::Portrait
                                                                        : QPageLayout::Landscape);
}

}  // namespace quenchel
