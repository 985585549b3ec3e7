#pragma once
// Judges' sheets and label sheets printed into PDF files as the printer would print them:
// the sheets on A4 landscape, a page per round; the labels on A4 portrait, placed from
// the paper's edge. Needs a QGuiApplication (HeadlessGui).

#include "sheet_pdf_printer.h"

namespace quenchel {

PdfSheetsResult PrintScoreSheetToPdf(const SheetPdfJob& job);
PdfSheetsResult PrintLabelsToPdf(const LabelsPdfJob& job);

}  // namespace quenchel
