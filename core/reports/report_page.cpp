#include "reports/report_page.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "print/grid_pages.h"
#include "print/layout_only_surface.h"
#include "print/page_list.h"
#include "print/page_parts.h"
#include "print/print_primitives.h"
#include "print/print_state.h"
#include "reports/report_cells.h"
#include "reports/report_page_metrics.h"
#include "store/competition.h"
#include "store/grid.h"
#include "store/product.h"

namespace quenchel {
namespace {


bool IsYes(const DSNode& report, int cell) { return report.Cell(cell) == "Y"; }

// The report measured once for a print job: its font measures, column edges and the
// rows every page holds. Drawing a page then costs what that page holds.
class ReportPageWriter {
 public:
  ReportPageWriter(const PrintContext& context, const ReportPrintout& printout, Surface& canvas)
      : context_(context),
        report_(printout.report),
        table_(printout.table),
        canvas_(canvas),
        metrics_(MeasureReportPage(report_, canvas, context.print.PrintToPrinter,
                                   context.competition.state.ScreenResolution)) {}

  // Lays the report out and tells the page list its page size and every page; false when
  // it cannot be printed (the reason has been shown).
  bool LayOut() {
    PrintState& print = context_.print;
    print.JobTitle = report_.CellString(report_cell::kName);
    context_.pages.PreviewPageSetup(context_.printer.Width(), context_.printer.Height());
    context_.pages.NewPageList();

    if (table_.ColCount() > kMaxReportPageColumns) {
      context_.dialogs.ShowInfo(kTooManyColumnsCaption, kTooManyColumnsText);
      return false;
    }
    footnote_ = HasDidNotFinishCell(table_) ? std::string(kDidNotFinishFootnote) : std::string();
    SetReportFont(0, false, false);
    // The same column edges as every printed grid: a gap, then each column's widest text
    // (heading included) and a gap; the last edge closes the table.
    colX_ = GridColumnPositions(table_, canvas_, metrics_.gap).value_or(std::vector<int>{metrics_.gap});
    const int tableWidth = colX_.back();
    const int shift = print.PageWidth / 2 - tableWidth / 2;
    for (int& x : colX_) x += shift;
    footerTop_ = print.PageHeight - 3 * metrics_.lineH;

    // Every page starts its rows at line 10 and holds at least one row; a page is turned
    // only for rows still to come, so a last row that fills a page leaves no empty page.
    const int lineH = metrics_.lineH;
    const int dataRows = std::max(table_.RowCount() - 1, 0);
    int rowsPerPage = 1;
    if (lineH <= 0) rowsPerPage = std::max(dataRows, 1);  // no line height: nothing ever fills a page
    else
      while ((11 + rowsPerPage) * lineH <= footerTop_) ++rowsPerPage;
    const int rowPages = std::max(1, (dataRows + rowsPerPage - 1) / rowsPerPage);
    for (int page = 1; page <= rowPages; ++page) pageFirstRow_.push_back(1 + (page - 1) * rowsPerPage);
    const int rowsOnLastPage = dataRows - (rowPages - 1) * rowsPerPage;
    const int afterLastRow = (10 + std::max(rowsOnLastPage, 0)) * lineH;

    if (IsYes(report_, report_cell::kLetterHeadings)) {
      keyLines_ = ReportPageKeyLines(context_.competition, report_);
      keyPage_ = rowPages;
      keyTop_ = afterLastRow + lineH;
      const int bottom = keyTop_ + (2 + static_cast<int>(keyLines_.size())) * lineH;
      if (bottom > footerTop_) {
        keyPage_ = rowPages + 1;
        keyTop_ = 10 * lineH;
      }
    }
    pageCount_ = std::max(rowPages, keyPage_);
    for (int page = 1; page <= pageCount_; ++page) context_.pages.PageBegins(page);
    return true;
  }

  int PageCount() const noexcept { return pageCount_; }

  // Draws one page of the laid-out report; pages outside the report draw nothing.
  void Draw(int page) {
    if (page < 1 || page > pageCount_) return;
    page_ = page;
    DrawPageHeading();
    DrawColumnHeadings();
    DrawFooter();
    const int lineH = metrics_.lineH;
    if (page <= static_cast<int>(pageFirstRow_.size())) {
      const int first = pageFirstRow_[static_cast<std::size_t>(page - 1)];
      const int end = page < static_cast<int>(pageFirstRow_.size()) ? pageFirstRow_[static_cast<std::size_t>(page)]
                                                                    : table_.RowCount();
      int y = 10 * lineH;
      for (int r = first; r < end; ++r, y += lineH) DrawRow(r, y);
    }
    if (page == keyPage_) DrawKey();
  }

 private:
  void SetReportFont(int sizeChange, bool bold, bool italic, bool underline = false) {
    canvas_.SetFont(SurfaceFont{metrics_.fontName, metrics_.size + sizeChange, bold, italic, underline});
  }

  int CentredX(std::string_view text) const { return context_.print.PageWidth / 2 - canvas_.TextWidth(text) / 2; }

  // Left blank without report headings, so that pre-printed paper can be used.
  void DrawPageHeading() {
    if (!IsYes(report_, report_cell::kPrintHeadings)) return;
    const int lineH = metrics_.lineH;
    const auto centred = [&](int y, std::string_view text) { TextOutAngle(canvas_, CentredX(text), y, 0, text); };
    SetReportFont(1, true, false);
    centred(lineH, context_.competition.state.CompetitionTitle);
    SetReportFont(4, true, false);
    centred(2 * lineH, report_.Cell(report_cell::kTitle));
    SetReportFont(2, true, false);
    centred(4 * lineH, report_.Cell(report_cell::kSponsor));
    if (IsYes(report_, report_cell::kTieBreakInUse)) {
      SetReportFont(0, false, true);
      centred(5 * lineH, report_.Cell(report_cell::kTieBreakMessage));
    }
    SetReportFont(0, false, false);
  }

  // Even columns on one line and odd columns on the next, so that long headings of
  // neighbouring columns do not run into each other.
  void DrawColumnHeadings() {
    const int lineH = metrics_.lineH;
    SetReportFont(0, true, false);
    for (int c = 0; c < table_.ColCount(); ++c) {
      const int y = (c % 2 == 0 ? 7 : 8) * lineH;
      TextOutAngle(canvas_, colX_[static_cast<std::size_t>(c)], y, 0, table_.Cell(c, 0));
    }
    SetReportFont(0, false, false);
    DrawLine(context_, 5, 9 * lineH, context_.print.PageWidth - 5, 9 * lineH, canvas_);
  }

  void DrawFooter() {
    const int lineH = metrics_.lineH;
    const int width = context_.print.PageWidth;
    const int top = footerTop_;
    DrawLine(context_, 5, top, width - 5, top, canvas_);

    SetReportFont(-2, true, true);
    TextOutAngle(canvas_, 3, top + lineH, 0, report_.Cell(report_cell::kName));
    const std::string printed = PrintTimeStamp(context_.clock.Now());
    TextOutAngle(canvas_, width - 5 - canvas_.TextWidth(printed), top + lineH, 0, printed);
    const std::string product = std::string(kProductName) + std::string(kVersion);
    TextOutAngle(canvas_, width - 5 - canvas_.TextWidth(product), top + 2 * lineH, 0, product);

    SetReportFont(0, false, false);
    const std::string pageText = PageNumberText(page_);
    TextOutAngle(canvas_, CentredX(pageText), top + 2 * lineH, 0, pageText);
    SetReportFont(0, false, true);
    TextOutAngle(canvas_, CentredX(footnote_), top + 3, 0, footnote_);
    SetReportFont(0, false, false);
  }

  void DrawRow(int row, int y) {
    for (int c = 0; c < table_.ColCount(); ++c) {
      const std::string_view text = table_.Cell(c, row);
      const auto column = static_cast<std::size_t>(c);
      if (IsRightAlignedReportCell(text))
        TextOutAngle(canvas_, colX_[column + 1] - metrics_.gap - canvas_.TextWidth(text), y, 0, text);
      else
        TextOutAngle(canvas_, colX_[column], y, 0, text);
    }
  }

  // The key follows the last row, on a page of its own when it does not fit below it.
  void DrawKey() {
    const int lineH = metrics_.lineH;
    const int top = keyTop_;
    SetReportFont(0, false, false);
    int widest = 0;
    for (const std::string& line : keyLines_) widest = std::max(widest, canvas_.TextWidth(line));
    SetReportFont(0, true, false, true);
    widest = std::max(widest, canvas_.TextWidth(kKeyTitle));
    const int left = context_.print.PageWidth / 2 - widest / 2;
    TextOutAngle(canvas_, left, top, 0, kKeyTitle);
    SetReportFont(0, false, false);
    int y = top + 2 * lineH;
    for (const std::string& line : keyLines_) {
      TextOutAngle(canvas_, left, y, 0, line);
      y += lineH;
    }
    DrawBox(context_, canvas_, left - 10, top - lineH / 2, left + widest + 10, y);
  }

  const PrintContext& context_;
  const DSNode& report_;
  const Grid& table_;
  Surface& canvas_;
  const ReportPageMetrics metrics_;
  std::vector<int> colX_;
  std::vector<int> pageFirstRow_;  // the first table row of each page of rows
  std::vector<std::string> keyLines_;
  std::string footnote_;
  int keyPage_ = 0;  // 0: no key
  int keyTop_ = 0;
  int pageCount_ = 0;
  int page_ = 1;
  int footerTop_ = 0;
};

// Counts the pages announced while laying out; tells the real page list nothing.
class PageCounter final : public PageList {
 public:
  void PreviewPageSetup(int, int) override {}
  void NewPageList() override { pages_ = 0; }
  void PageBegins(int page) override { pages_ = std::max(pages_, page); }
  int Pages() const noexcept { return pages_; }

 private:
  int pages_ = 0;
};

}  // namespace

void RenderReportPage(const PrintContext& context, const ReportPrintout& printout, Surface& canvas, int page) {
  ReportPageWriter writer(context, printout, canvas);
  if (writer.LayOut()) writer.Draw(page);
}

int RenderReportPages(const PrintContext& context, const ReportPrintout& printout, Surface& canvas, int first,
                      int last, const std::function<void()>& betweenPages) {
  ReportPageWriter writer(context, printout, canvas);
  if (!writer.LayOut()) return 0;
  first = std::max(first, 1);
  last = std::min(last, writer.PageCount());
  for (int page = first; page <= last; ++page) {
    writer.Draw(page);
    if (page < last && betweenPages) betweenPages();
  }
  return std::max(last - first + 1, 0);
}

int CountReportPrinterPages(const PrintContext& context, const ReportPrintout& printout) {
  PageCounter counter;
  const PrintContext counting{context.competition, context.print,    context.dialogs, context.printing,
                              context.clock,       counter,          context.printer};
  LayoutOnlySurface layoutOnly(context.printer);
  // The page size comes from the printer only while printing.
  const bool wasPrinting = std::exchange(context.print.PrintToPrinter, true);
  const int width = std::exchange(context.print.PageWidth, context.printer.Width());
  const int height = std::exchange(context.print.PageHeight, context.printer.Height());
  ReportPageWriter(counting, printout, layoutOnly).LayOut();
  context.print.PrintToPrinter = wasPrinting;
  context.print.PageWidth = width;
  context.print.PageHeight = height;
  return counter.Pages();
}

}  // namespace quenchel
