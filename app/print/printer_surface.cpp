/*
 * Runs one print job for each BeginDocument and EndDocument pair on a QPrinter, and hands the
 * job's painter to the QPainterSurface base while the job is active. When the output is PDF to a
 * named file, BeginDocument points the printer at a temporary file in the same directory.
 * EndDocument then writes the finished bytes to the real path through the FileWriter and restores
 * the name. Failures are stored in lastError_ and reported through onFailure.
 */
#include "print/printer_surface.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>

#include "platform/text_codec.h"

namespace quenchel {

PrinterSurface::PrinterSurface(QPrinter& printer, FileWriter& writer)
    : QPainterSurface(printer), printer_(printer), writer_(writer) {}

PrinterSurface::~PrinterSurface() { EndDocument(); }

void PrinterSurface::BeginDocument(std::string_view title) {
  // A second BeginDocument during an active job is ignored, and the job keeps its title.
  if (jobPainter_.isActive()) return;
  printer_.setDocName(FromCellText(title));
  lastError_.clear();
  if (!RedirectPdfFile()) return;
  if (jobPainter_.begin(&printer_)) {
    UsePainter(&jobPainter_);
  } else if (pdfTemporary_) {
    printer_.setOutputFileName(pdfTarget_);
    pdfTemporary_.reset();
  }
}

void PrinterSurface::EndDocument() {
  if (!jobPainter_.isActive()) return;
  UsePainter(nullptr);
  jobPainter_.end();
  MovePdfIntoPlace();
}

bool PrinterSurface::RedirectPdfFile() {
  // Non-PDF output, and PDF output without a file name, is printed directly.
  if (printer_.outputFormat() != QPrinter::PdfFormat || printer_.outputFileName().isEmpty()) return true;
  pdfTarget_ = printer_.outputFileName();
  auto temporary = std::make_unique<QTemporaryFile>(QFileInfo(pdfTarget_).absolutePath() + "/.~qprint-XXXXXX");
  if (!temporary->open()) {
    // The message takes the form "<target>: <cause>", using the target path in the file system's
    // encoding.
    Fail(QFile::encodeName(pdfTarget_).toStdString() + ": " + temporary->errorString().toStdString());
    return false;
  }
  temporary->close();  // the printer writes it by its name
  printer_.setOutputFileName(temporary->fileName());
  pdfTemporary_ = std::move(temporary);
  return true;
}

void PrinterSurface::Fail(std::string error) {
  lastError_ = std::move(error);
  if (onFailure) onFailure(lastError_);
}

void PrinterSurface::MovePdfIntoPlace() {
  if (!pdfTemporary_) return;
  // The name is restored first, so the printer names the target even when the copy fails.
  printer_.setOutputFileName(pdfTarget_);
  const std::string target = QFile::encodeName(pdfTarget_).toStdString();
  QFile printed(pdfTemporary_->fileName());
  if (!printed.open(QIODevice::ReadOnly)) {
    Fail(target + ": " + printed.errorString().toStdString());
  } else {
    const QByteArray bytes = printed.readAll();
    const WriteResult written =
        writer_.WriteWholeFile(target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!written.ok) Fail(written.error);
  }
  pdfTemporary_.reset();  // removes the temporary file
}

}  // namespace quenchel
