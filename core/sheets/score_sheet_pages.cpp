/*
 * Prints the sheet table, walking its rows top to bottom and starting a new page wherever the
 * round column changes. Each page gets a round heading, the column headings and a footer, and its
 * row height divides the space left by fires × perFire. Pages other than the wanted one go to a
 * layout-only surface, so page numbers and positions advance just as if they were drawn. When the
 * whole sheet goes to the printer, a new sheet of paper starts for each round.
 */
#include "sheets/score_sheet_pages.h"

#include <algorithm>

#include "platform/clock.h"
#include "print/layout_only_surface.h"
#include "print/page_list.h"
#include "print/page_parts.h"
#include "print/print_primitives.h"
#include "print/print_state.h"
#include "sheets/score_sheet.h"
#include "store/cell_text.h"

namespace quenchel {

namespace {

void Centred(const PrintContext& context, Surface& surface, int y, std::string_view text) {
  TextOutAngle(surface, CentredX(context, surface, text), y, 0, text);
}

bool IsNotesColumn(const Grid& table, int column) {
  // The Notes column is recognised by being the last column and by its heading text.
  return column == table.ColCount() - 1 && table.Cell(column, 0) == "Notes";
}

}  // namespace

// With roundChoice 0, page 3 shows round 3; with roundChoice 2, every page shows round 2.
int HeadingRound(int roundChoice, int page) noexcept { return roundChoice == 0 ? page : roundChoice; }

int ScoreSheetHeading(const PrintContext& context, Surface& surface, const ScoreSheet& sheet, int round) {
  const int lineH = SetPrintFont(context, surface).lineH;
  RoundHeadingTexts texts;
  // An out-of-range round leaves all four texts empty, so the heading prints blank.
  if (round >= 1 && static_cast<std::size_t>(round) <= sheet.headings.size())
    texts = sheet.headings[static_cast<std::size_t>(round) - 1];
  SetPrintFontStyle(context, surface, 4, true, false);
  Centred(context, surface, 0, texts.className);
  SetPrintFontStyle(context, surface, 2, true, false);
  Centred(context, surface, lineH, texts.competitionTitle);
  SetPrintFontStyle(context, surface, 1, true, false);
  Centred(context, surface, 2 * lineH, texts.round);
  SetPrintFontStyle(context, surface, 0, false, true);
  Centred(context, surface, 4 * lineH, texts.times);
  SetPrintFontStyle(context, surface, 0, false, false);
  // The lines sit at 0, 1, 2 and 4 lineH; returning 6 lineH leaves a gap before the column
  // headings.
  return 6 * lineH;
}

std::vector<int> ScoreSheetColumns(const ScoreSheet& sheet, const Surface& surface, int pxX) {
  const Grid& table = sheet.table;
  // There are ColCount + 1 edges; the last one is the right edge of the final column.
  std::vector<int> colX(static_cast<std::size_t>(table.ColCount()) + 1, 0);
  int x = 0;
  int w = 0;
  for (int c = 0; c < table.ColCount(); ++c) {
    x += w + pxX;
    colX[static_cast<std::size_t>(c)] = x;
    // w is reset only up to the round column, so from the first value column on it keeps a running
    // maximum. If column 4 is 30 wide, column 5 is 50 and column 6 is 40, then columns 5 and 6 are
    // both 50 wide.
    if (c <= sheet_col::kRound) w = 0;
    for (int r = 0; r < table.RowCount(); ++r) w = std::max(w, surface.TextWidth(table.Cell(c, r)));
  }
  // The right edge of the last column is its left edge plus its width plus one more pxX.
  colX[static_cast<std::size_t>(table.ColCount())] = x + w + pxX;
  return colX;
}

int ScoreSheetRowHeight(const ScoreSheet& sheet, int firstRowY, int limit) noexcept {
  const int places = sheet.fires * sheet.perFire;
  // For example, a footer limit of 700, a first row at 100 and 2 fires of 3 competitors give rows
  // 100 high.
  return places > 0 ? (limit - firstRowY) / places : 0;
}

void PrintScoreSheetPages(const PrintContext& context, const ScoreSheet& sheet, int roundChoice, Surface& surface,
                          int wanted) {
  // The job title and a new page list are set up on every call, so each preview request or print
  // restarts the page count from 1.
  context.print.JobTitle = "Score Sheet" + PrintTimeStamp(context.clock.Now());
  context.pages.PreviewPageSetup(context.printer.Width(), context.printer.Height());
  context.pages.NewPageList();
  const Grid& table = sheet.table;
  // A class without places has no row height: nothing to lay out (the commands say so).
  if (sheet.fires * sheet.perFire <= 0 || table.RowCount() < 2) return;

  const PrintMetrics metrics = SetPrintFont(context, surface);
  const std::vector<int> colX = ScoreSheetColumns(sheet, surface, metrics.pxX);
  const bool printing = context.print.PrintToPrinter;
  LayoutOnlySurface layoutOnly(surface);
  int page = 1;
  // Picking the surface per page keeps the layout of skipped pages identical to that of the drawn
  // ones.
  const auto target = [&]() -> Surface& { return wanted == 0 || wanted == page ? surface : layoutOnly; };

  // Starts page `page`: its heading, the column headings and its footer; answers the
  // first row's y and sets the row height.
  int rowH = 0;
  const auto beginPage = [&]() {
    Surface& on = target();
    // When printing, each page heads its own round; in preview the heading comes from the page
    // asked for.
    const int top = ScoreSheetHeading(context, on, sheet, HeadingRound(roundChoice, printing ? page : wanted));
    context.pages.PageBegins(page);
    const int y = ColumnHeadingRow(context, colX, table, top, 0, on);
    const int limit = PageFooter(context, on, page);
    rowH = ScoreSheetRowHeight(sheet, y, limit);
    return y;
  };

  int y = beginPage();
  for (int r = 1; r < table.RowCount(); ++r) {
    // Rows off the wanted page are not drawn, but y still advances so the page breaks land in the
    // same places.
    if (wanted == 0 || wanted == page) {
      for (int c = 0; c < table.ColCount(); ++c) {
        if (c == sheet_col::kRound) continue;
        const bool bold = c <= sheet_col::kName;
        SetPrintFontStyle(context, surface, bold ? -1 : 0, bold, false);
        // The text is centred vertically in its row: half the row height down, less half a text
        // line.
        TextOutAngle(surface, colX[static_cast<std::size_t>(c)] + 5, y + rowH / 2 - metrics.pxY / 2, 0,
                     table.Cell(c, r));
        const int right =
            IsNotesColumn(table, c) ? context.print.PageWidth - 5 : colX[static_cast<std::size_t>(c) + 1];
        DrawBox(context, surface, colX[static_cast<std::size_t>(c)], y, right, y + rowH);
      }
      SetPrintFontStyle(context, surface, 0, false, false);
    }
    y += rowH;
    const bool last = r == table.RowCount() - 1;
    // A page break comes only between rows of different rounds, so the last row never opens an
    // empty trailing page.
    if (!last && table.Cell(sheet_col::kRound, r + 1) != table.Cell(sheet_col::kRound, r)) {
      ++page;
      // A new sheet of paper is started only when the printer is drawing every page.
      if (printing && wanted == 0) surface.NewSheet();
      y = beginPage();
    }
  }
}

}  // namespace quenchel
