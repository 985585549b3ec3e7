#pragma once
// Label sheets printed: each label's text placed on its label of the stock, measured from
// the paper's edge in real millimetres so that the print lands on the labels, starting
// at any position of a partly used sheet.

#include <string>
#include <vector>

#include "print/print_context.h"
#include "print/surface.h"

namespace quenchel {

class Grid;
struct LabelLayout;

// The sheet of a layout in millimetres (centimetre layouts are turned into millimetres).
struct LabelStock {
  int down = 0;
  int across = 0;
  double side = 0, top = 0;      // margins
  double horGap = 0;             // between two rows of labels
  double verGap = 0;             // between two columns of labels
  double width = 0, height = 0;  // one label
  int PerSheet() const noexcept { return down * across; }
};
LabelStock LabelStockOf(const LabelLayout& layout);

// Where one label goes: its sheet, its position on the sheet (row by row from 1), the
// table row it shows and its box in device units.
struct LabelSpot {
  int page = 0;
  int position = 0;
  int row = 0;
  int x = 0, y = 0, width = 0, height = 0;
};

struct LabelRun {
  std::vector<LabelSpot> spots;
  int pages = 0;
  int nextStart = 1;  // the first free position of the last sheet, for the next run
};

// Places rows 1 .. rows of the label table from position `start` of the first sheet (a
// start outside the sheet is 1); later sheets start at position 1. `pixelsPerInch` gives
// the device units; `paperOffset` is where the device's origin lies on the paper.
LabelRun PlaceLabels(const LabelStock& stock, int start, int rows, int pixelsPerInchX, int pixelsPerInchY,
                     Point paperOffset = {});

// The next run's start after `count` labels from `start`: the first free position of the
// last sheet used.
int NextLabelStart(int start, int count, int perSheet) noexcept;

// Why the stock cannot be printed ("" when it can): no labels down or across, no label
// size, or labels that run off a paper of the given size (millimetres).
std::string LabelStockProblem(const LabelStock& stock, double paperWidth, double paperHeight);

// The paper the surface prints on, in millimetres: its drawing area and the unprintable
// edge around it.
double PaperWidthMm(const Surface& surface);
double PaperHeightMm(const Surface& surface);

// The six texts of table row `row` in the label's box: the top line bold and two points
// larger, then lines 1 to 5, each 1.5 lines apart; a text is cut at the label's right
// edge and a line that would run below the label is left out.
void DrawLabel(const PrintContext& context, Surface& surface, const Grid& table, int row, const LabelSpot& spot);

// Lays the label sheets out from sheet 1 and draws sheet `wanted` (every sheet while
// printing, a new sheet of paper between them); on the preview each label is outlined.
// Answers the run, whose nextStart the label window keeps after printing.
LabelRun LabelSheetPages(const PrintContext& context, const LabelLayout& layout, int start, const Grid& table,
                         Surface& surface, int wanted);

}  // namespace quenchel
