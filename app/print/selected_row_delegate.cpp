/*
 * Paints a list's selected data row in the palette's highlight colours and puts its text where the
 * shared cell painter would. Unselected cells and every cell of row 0 go to that shared painter
 * unchanged.
 */
#include "print/selected_row_delegate.h"

#include <QPainter>
#include <QStyle>

#include "print/grid_cell_delegate.h"
#include "print/grid_cell_style.h"
#include "print/grid_table_model.h"

namespace quenchel {

void SelectedRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (!(option.state & QStyle::State_Selected) || index.row() == 0) {
    cells_.paint(painter, option, index);
    return;
  }
  // Where the common painter would put the text, so that the row does not shift.
  const auto* model = qobject_cast<const GridTableModel*>(index.model());
  const QRect cell = option.rect;
  // Only the style's text rectangle is used, so highlighted text lines up with the column's other
  // texts; the highlight fill covers the whole cell rectangle.
  const CellStyle style = DrawGridCellStyle(model->grid(), index.column(), index.row(),
                                            Rect{cell.x(), cell.y(), cell.width(), cell.height()}, false, 0, 0, 0);
  painter->save();
  painter->fillRect(cell, GridCellDelegate::colourOf(option.palette, CellColourRole::Highlight));
  painter->setFont(cells_.gridFont());
  painter->setPen(GridCellDelegate::colourOf(option.palette, CellColourRole::HighlightText));
  // The text is one line, left-aligned and vertically centred, in the grid's own font rather than
  // the option's font.
  painter->drawText(QRect(style.textRect.left, style.textRect.top, style.textRect.width, style.textRect.height),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
  painter->restore();
}

}  // namespace quenchel
