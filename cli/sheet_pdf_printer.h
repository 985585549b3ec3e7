#pragma once
// Printing judges' sheets and label sheets to PDF files needs Qt's painter, which the
// tool's own commands do without. The build with PDF printing hands `sheet` and `labels`
// printers of these types (see pdf/pdf_commands.cpp); elsewhere there are none and
// `--pdf` says so.

#include <string>

namespace quenchel {

class Clock;
class Competition;
class Dialogs;
class Grid;
struct LabelLayout;
struct ScoreSheet;

struct SheetPdfJob {
  Competition& competition;
  const ScoreSheet& sheet;
  int round;  // 0: every round, one page each
  const std::string& pdfFile;
  Dialogs& dialogs;
  const Clock& clock;
};

struct LabelsPdfJob {
  Competition& competition;
  const LabelLayout& layout;
  const Grid& table;  // the label table, in print order
  int start;          // the first position used on the first sheet
  const std::string& pdfFile;
  Dialogs& dialogs;
  const Clock& clock;
};

struct PdfSheetsResult {
  std::string error;  // why nothing was written; empty when the file is written
  int pages = 0;
  int nextStart = 1;  // labels: where the next run would start
};

using SheetPdfPrinter = PdfSheetsResult (*)(const SheetPdfJob& job);
using LabelsPdfPrinter = PdfSheetsResult (*)(const LabelsPdfJob& job);

}  // namespace quenchel
