/*
 * Works out, for one grid cell, the font, colour roles, frame, check box, text rectangle and sort
 * arrow a painter needs, without drawing anything. The heading row 0 is bold, one size smaller and
 * always left aligned. Fixed cells get a raised frame, the marked row is highlighted, and other
 * rows alternate colours by parity.
 */
#include "print/grid_cell_style.h"

#include "store/grid.h"
#include "store/grid_utils.h"

namespace quenchel {

namespace {

constexpr int kBoxInset = 2;        // check box from the cell's left edge
constexpr int kTextTopInset = 2;

// Any alignment value other than 1 or 2 falls back to left.
CellAlignment AlignmentFor(int row, int alignment) noexcept {
  if (row == 0) return CellAlignment::Left;
  switch (alignment) {
    case 1: return CellAlignment::Centre;
    case 2: return CellAlignment::Right;
    default: return CellAlignment::Left;
  }
}

// A four-point polygon around the cell's vertical middle, reaching a quarter of the height above
// and below it; e.g. a cell 20 high at top 0 gives q = 5, m = 10, x0 = left + 6, so the descending
// points are (x0, 5), (x0-5, 15), (x0, 12), (x0+5, 15).
std::vector<Point> SortArrow(Rect cell, bool descending) {
  const int q = cell.height / 4;
  const int m = cell.top + cell.height / 2;
  const int x0 = cell.left + static_cast<int>(1.2 * q);
  if (descending) return {{x0, m - q}, {x0 - q, m + q}, {x0, m + q / 2}, {x0 + q, m + q}};  // points up
  return {{x0, m + q}, {x0 + q, m - q}, {x0, m - q / 2}, {x0 - q, m - q}};                  // points down
}

}  // namespace

CellStyle DrawGridCellStyle(const Grid& grid, int column, int row, Rect cell, bool fixed, int alignment,
                            int checkMarkWidth, int checkMarkHeight, const SurfaceFont& gridFont) {
  CellStyle style;

  style.font = gridFont;
  style.font.bold = row == 0;
  if (row == 0) style.font.size -= 1;

  if (fixed) {
    style.background = CellColourRole::FixedBackground;
    style.text = CellColourRole::ButtonText;
    style.raisedFrame = true;
  } else if (MarkedRow(grid) != 0 && MarkedRow(grid) == row) {
    style.background = CellColourRole::Highlight;
    style.text = CellColourRole::HighlightText;
  } else {
    style.background = row % 2 != 0 ? CellColourRole::InfoBackground : CellColourRole::ThreeDLight;
    style.text = CellColourRole::Text;
  }

  int textLeft = cell.left;
  int textTop = cell.top;
  int textRight = cell.Right();
  const int textBottom = cell.Bottom();

  // The box sits kBoxInset in from the left edge, placed around the cell's middle, and the text
  // starts right after the box.
  if (CellHasCheckBox(grid, column, row)) {
    const int middle = cell.top + cell.height / 2;
    style.checkBox = true;
    style.checked = CellChecked(grid, column, row);
    style.checkBoxRect = Rect::FromEdges(cell.left + kBoxInset, middle - checkMarkHeight / 2 - 2,
                                         cell.left + kBoxInset + checkMarkWidth, middle + checkMarkHeight);
    textLeft = cell.left + kBoxInset + checkMarkWidth;
  }

  style.alignment = AlignmentFor(row, alignment);
  switch (style.alignment) {
    case CellAlignment::Left:
      textLeft += kGridTextSideInset;
      textTop += kTextTopInset;
      break;
    case CellAlignment::Right:
      textRight -= kGridTextSideInset;
      textTop += kTextTopInset;
      break;
    // Centred text keeps the full cell rectangle, with no insets.
    case CellAlignment::Centre:
      break;
  }
  style.textRect = Rect::FromEdges(textLeft, textTop, textRight, textBottom);

  // The arrow appears only in the heading cell of the sort column; a direction tag of 1 selects
  // the descending shape.
  if (row == 0 && column == SortColumn(grid) && SortArrowShown(grid)) {
    style.sortArrow = true;
    style.arrow = SortArrow(cell, grid.Tag(kSortDirectionTag, 0) == 1);
  }
  return style;
}

}  // namespace quenchel
