#pragma once
// The printer as a surface: the document begins a painter on the printer and ends it, so
// a print job is exactly the pages drawn between the two. Printing to a PDF file goes to
// a temporary file beside it, which the file writer then puts in its place whole, so a
// full disk or a failed job leaves any earlier file as it was.

#include <QPainter>
#include <QString>
#include <QTemporaryFile>
#include <functional>
#include <memory>
#include <string>

#include "file/atomic_file.h"
#include "print/qpainter_surface.h"

class QPrinter;

namespace quenchel {

class PrinterSurface final : public QPainterSurface {
 public:
  explicit PrinterSurface(QPrinter& printer, FileWriter& writer = DefaultFileWriter());
  ~PrinterSurface() override;
  PrinterSurface(const PrinterSurface&) = delete;
  PrinterSurface& operator=(const PrinterSurface&) = delete;

  // The print job takes `title` as its document name.
  void BeginDocument(std::string_view title) override;
  void EndDocument() override;

  // False when the printer refused to begin the document (nothing can be drawn then).
  bool Printing() const noexcept { return jobPainter_.isActive(); }
  // Why the last PDF file was not written ("<path>: <cause>"); empty when it was.
  const std::string& LastError() const noexcept { return lastError_; }
  // Told why, whenever a PDF file could not be written.
  std::function<void(const std::string& error)> onFailure;

 private:
  bool RedirectPdfFile();
  void Fail(std::string error);
  void MovePdfIntoPlace();

  QPrinter& printer_;
  FileWriter& writer_;
  QPainter jobPainter_;
  QString pdfTarget_;
  std::unique_ptr<QTemporaryFile> pdfTemporary_;
  std::string lastError_;
};

}  // namespace quenchel
