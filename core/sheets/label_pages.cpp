/*
 * Lays label sheets out and draws them. LabelStockOf turns a layout's typed measurements into
 * millimetres. PlaceLabels maps each table row to a sheet, a position on that sheet and a device
 * rectangle. LabelSheetPages walks the pages: in preview it outlines and draws only the wanted
 * page, and when printing it draws every page. NextLabelStart tells where the next run on a partly
 * used sheet begins, and LabelStockProblem checks that the stock fits the paper.
 */
#include "sheets/label_pages.h"

#include <cmath>
#include <cstdlib>

#include "print/page_list.h"
#include "print/print_primitives.h"
#include "print/print_state.h"
#include "sheets/label_grid.h"
#include "sheets/label_layout.h"
#include "store/cell_text.h"
#include "store/grid.h"
#include "store/values.h"

namespace quenchel {

namespace {

constexpr double kMmPerInch = 25.4;
// Texts start this many device units inside the label's left edge.
constexpr int kTextInset = 10;

double Measure(const std::string& text) { return ParseNumber(text).value_or(0.0); }

int Round(double value) { return static_cast<int>(std::lround(value)); }

// The longest start of `text` that is at most `width` wide on the surface.
std::string FittingText(const Surface& surface, std::string_view text, int width) {
  std::string_view kept = text;
  while (!kept.empty() && surface.TextWidth(kept) > width) kept.remove_suffix(1);
  return std::string(kept);
}

// The outline of a label on the preview, its corners cut as the stock's rounded ones.
void OutlineLabel(Surface& surface, const LabelSpot& spot) {
  constexpr int kCorner = 2;
  const int left = spot.x, top = spot.y, right = spot.x + spot.width, bottom = spot.y + spot.height;
  surface.SetPen({0, 0, 0}, 1);
  surface.Polyline({{left + kCorner, top},
                    {right - kCorner, top},
                    {right, top + kCorner},
                    {right, bottom - kCorner},
                    {right - kCorner, bottom},
                    {left + kCorner, bottom},
                    {left, bottom - kCorner},
                    {left, top + kCorner},
                    {left + kCorner, top}});
}

}  // namespace

LabelStock LabelStockOf(const LabelLayout& layout) {
  // A centimetre layout is scaled by 10 so that every stock measure is in millimetres.
  const double toMm = layout.millimetres ? 1.0 : 10.0;
  LabelStock stock;
  stock.down = ReadInt(layout.down);
  stock.across = ReadInt(layout.across);
  stock.side = Measure(layout.sideMargin) * toMm;
  stock.top = Measure(layout.topMargin) * toMm;
  stock.horGap = Measure(layout.horGap) * toMm;
  stock.verGap = Measure(layout.verGap) * toMm;
  stock.width = Measure(layout.width) * toMm;
  stock.height = Measure(layout.height) * toMm;
  return stock;
}

int NextLabelStart(int start, int count, int perSheet) noexcept {
  if (perSheet <= 0) return 1;
  if (start < 1 || start > perSheet) start = 1;
  int used = start - 1;
  for (int i = 0; i < count; ++i) {
    // Example: with 16 per sheet, start 15 and 3 labels, used goes 15, 16, then restarts at 1 on a
    // new sheet, so the answer is 2.
    if (used == perSheet) used = 0;  // a new sheet
    ++used;
  }
  // A run that ends exactly on the last position wraps to 1: with 16 per sheet, start 1 and 16
  // labels, the answer is 1.
  if (used >= perSheet) used -= perSheet;
  return used + 1;
}

LabelRun PlaceLabels(const LabelStock& stock, int start, int rows, int pixelsPerInchX, int pixelsPerInchY,
                     Point paperOffset) {
  LabelRun run;
  const int perSheet = stock.PerSheet();
  if (perSheet <= 0 || stock.across <= 0) return run;
  if (start < 1 || start > perSheet) start = 1;
  // Device units per millimetre: at 600 pixels per inch this is about 23.6.
  const double unitX = pixelsPerInchX / kMmPerInch;
  const double unitY = pixelsPerInchY / kMmPerInch;
  int position = start;  // on the current sheet
  run.pages = 1;
  for (int row = 1; row <= rows; ++row) {
    if (position > perSheet) {
      ++run.pages;
      position = 1;
    }
    // Positions fill each row of the sheet before the next: with 2 across, position 5 is row 2,
    // column 0 (both counted from 0).
    const int r = (position - 1) / stock.across;
    const int c = (position - 1) % stock.across;
    // Positions are taken in millimetres from the paper's edge and rounded once, so no
    // error adds up across a sheet.
    const double left = stock.side + c * (stock.width + stock.verGap);
    const double top = stock.top + r * (stock.height + stock.horGap);
    LabelSpot spot;
    spot.page = run.pages;
    spot.position = position;
    spot.row = row;
    // Device coordinates are measured from the printable area, so the paper offset is taken off.
    spot.x = Round(left * unitX) - paperOffset.x + 1;
    spot.y = Round(top * unitY) - paperOffset.y + 1;
    // The size is the difference of two rounded edges, so each edge lands on its own rounded
    // position.
    spot.width = Round((left + stock.width) * unitX) - paperOffset.x + 1 - spot.x;
    spot.height = Round((top + stock.height) * unitY) - paperOffset.y + 1 - spot.y;
    run.spots.push_back(spot);
    ++position;
  }
  run.nextStart = NextLabelStart(start, rows, perSheet);
  return run;
}

std::string LabelStockProblem(const LabelStock& stock, double paperWidth, double paperHeight) {
  if (stock.down <= 0 || stock.across <= 0) return "The label sheet needs at least one label down and one across";
  if (stock.width <= 0 || stock.height <= 0) return "The labels need a width and a height";
  // Far edges in millimetres: 2 labels 98 wide with a 6 side margin and no gap reach 202, which
  // fits on paper 210 wide.
  const double right = stock.side + stock.across * stock.width + (stock.across - 1) * stock.verGap;
  const double bottom = stock.top + stock.down * stock.height + (stock.down - 1) * stock.horGap;
  // A tenth of a millimetre for the rounding of measurements typed with two decimals.
  constexpr double kTolerance = 0.1;
  if (stock.side < 0 || stock.top < 0 || right > paperWidth + kTolerance || bottom > paperHeight + kTolerance)
    return "The labels do not fit on the page: check the number of labels, their size, the margins and the gaps";
  return {};
}

double PaperWidthMm(const Surface& surface) {
  const int ppi = surface.PixelsPerInchX();
  // The printable width plus the unprintable offset on both sides gives the paper width: 4760
  // pixels at 600 per inch with an offset of 100 is about 209.97 mm. A zero resolution answers 0.
  return ppi > 0 ? (surface.Width() + 2.0 * surface.PaperOffset().x) * kMmPerInch / ppi : 0.0;
}

double PaperHeightMm(const Surface& surface) {
  const int ppi = surface.PixelsPerInchY();
  return ppi > 0 ? (surface.Height() + 2.0 * surface.PaperOffset().y) * kMmPerInch / ppi : 0.0;
}

void DrawLabel(const PrintContext& context, Surface& surface, const Grid& table, int row, const LabelSpot& spot) {
  const int s = SetPrintFont(context, surface).size;
  // Line height is the font size converted from points to device units, times 1.5: size 10 at 600
  // pixels per inch gives 125.
  const int lh = static_cast<int>(std::abs(s * surface.PixelsPerInchY() / 72.0) * 1.5);
  const int x = spot.x + kTextInset;
  const int width = spot.width - 2 * kTextInset;
  const int bottom = spot.y + spot.height;
  for (int k = 0; k < kLabelColumns; ++k) {
    const bool top = k == 0;
    SetPrintFontStyle(context, surface, top ? 2 : 0, true, false);
    // The top line sits one line height below the label's top, and line k sits k + 1 line heights
    // below it.
    const int y = spot.y + (top ? lh : (k + 1) * lh);
    const std::string_view text = table.Cell(k, row);
    // An empty line is skipped, and so is a line whose text would run past the label's bottom
    // edge.
    if (text.empty() || y + surface.TextHeight(text) > bottom) continue;
    TextOutAngle(surface, x, y, 0, FittingText(surface, text, width));
  }
  SetPrintFontStyle(context, surface, 0, false, false);
}

LabelRun LabelSheetPages(const PrintContext& context, const LabelLayout& layout, int start, const Grid& table,
                         Surface& surface, int wanted) {
  context.pages.PreviewPageSetup(context.printer.Width(), context.printer.Height());
  context.print.JobTitle = "Labels Created by Quenchel";
  context.pages.NewPageList();
  const bool printing = context.print.PrintToPrinter;
  // The row count leaves out the table's heading row.
  const LabelRun run = PlaceLabels(LabelStockOf(layout), start, table.RowCount() - 1, surface.PixelsPerInchX(),
                                   surface.PixelsPerInchY(), surface.PaperOffset());
  for (int page = 1; page <= run.pages; ++page) {
    // PageBegins runs for every page, including the pages that preview does not draw.
    context.pages.PageBegins(page);
    if (printing && page > 1) surface.NewSheet();
    // Preview draws only the wanted page; printing draws every page, each one on a new sheet after
    // the first.
    if (!printing && page != wanted) continue;
    for (const LabelSpot& spot : run.spots) {
      if (spot.page != page) continue;
      if (!printing) OutlineLabel(surface, spot);
      DrawLabel(context, surface, table, spot.row, spot);
    }
  }
  return run;
}

}  // namespace quenchel
