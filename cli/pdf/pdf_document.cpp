/*
 * Draws a PDF into memory and then writes it to its file in one piece through a FileWriter. The
 * constructor sets up a QPdfWriter over an in-memory buffer on A4 with 10 mm margins at
 * kPdfResolution and starts a painter and a drawing surface. NewSheet changes the orientation for
 * each new sheet. Finish ends the painter, checks that bytes were produced and writes the file.
 * Without Finish, the destructor ends the painter and writes nothing.
 * PdfPageList::PreviewPageSetup gives page layout the PDF's resolution and page size in dots.
 */
#include "pdf/pdf_document.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

#include "platform/text_codec.h"
#include "store/competition.h"

namespace quenchel {

namespace {

// The margins a printer's unprintable edge would leave.
constexpr double kMarginMillimetres = 10.0;

}  // namespace

void PdfPageList::PreviewPageSetup(int printerPageWidth, int printerPageHeight) {
  state_.PrinterResolution = kPdfResolution;
  print_.PageWidth = printerPageWidth;
  print_.PageHeight = printerPageHeight;
}

PdfDocument::PdfDocument(const std::string& pdfFile, PageOrientation orientation, std::string_view title,
                         FileWriter& writer)
    : path_(pdfFile), fileWriter_(writer), buffer_(&bytes_) {
  // The buffer is opened before the writer is created on it, so every byte the writer produces
  // lands in bytes_.
  buffer_.open(QIODevice::WriteOnly);
  writer_ = std::make_unique<QPdfWriter>(&buffer_);
  writer_->setResolution(kPdfResolution);
  writer_->setPageLayout(QPageLayout(
      QPageSize(QPageSize::A4),
      orientation == PageOrientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
      QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
      QPageLayout::Millimeter));
  writer_->setCreator(QStringLiteral("quenchel-cli"));
  writer_->setTitle(FromCellText(title));
  // On failure the error is kept for Finish to return, and finished_ stops the destructor from
  // ending a painter that never began.
  if (!painter_.begin(writer_.get())) {
    openError_ = "cannot write '" + path_ + "': the document cannot be started";
    finished_ = true;
    return;
  }
  surface_.emplace(painter_);
}

void PdfDocument::NewSheet(PageOrientation orientation) {
  // Without a surface the document never started, so there is nothing to turn.
  if (!surface_) return;
  writer_->setPageOrientation(orientation == PageOrientation::Portrait ? QPageLayout::Portrait
                                                                       : QPageLayout::Landscape);
  surface_->NewSheet();
}

PdfDocument::~PdfDocument() {
  if (finished_) return;
  surface_.reset();
  painter_.end();
}

PdfPrintResult PdfDocument::Failed(std::string_view why) {
  return PdfPrintResult{"cannot write '" + path_ + "': " + std::string(why)};
}

PdfPrintResult PdfDocument::Finish() {
  if (!openError_.empty()) return PdfPrintResult{openError_};
  finished_ = true;
  surface_.reset();
  // The surface is dropped before the painter ends, and the writer is released before the buffer
  // closes, so the whole document is in bytes_ before it is checked.
  const bool ended = painter_.end();
  writer_.reset();
  buffer_.close();
  if (!ended) return Failed("the document could not be completed");
  if (bytes_.isEmpty()) return Failed("nothing was written");
  const WriteResult written =
      fileWriter_.WriteWholeFile(path_, std::string_view(bytes_.constData(), static_cast<std::size_t>(bytes_.size())));
  if (written.ok) return {};
  // The writer's error is "<path>: <cause>".
  const std::string prefix = path_ + ": ";
  // A writer error "out.pdf: permission denied" for path "out.pdf" becomes "cannot write
  // 'out.pdf': permission denied"; an error without that prefix is used whole.
  return Failed(written.error.starts_with(prefix) ? written.error.substr(prefix.size()) : written.error);
}

}  // namespace quenchel
