/*
 * Puts a core Grid in a QTableView with the headers hidden. Row heights come from the font, and
 * column widths and hidden columns come from the Grid's ColWidth. The constructor installs its own
 * GridTableModel and GridCellDelegate. refresh() passes the grid's current state through the
 * model, then re-applies the widths and repaints. Both fit methods store the viewport width as the
 * grid's client width before fitting, then refresh. Keyboard handling keeps the cursor off the
 * fixed heading rows, and turns Enter, Space and the context-menu key into signals only when a
 * window has connected them.
 */
#include "print/grid_view.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QStyle>
#include <algorithm>

#include "platform/text_codec.h"
#include "print/font_text_measure.h"
#include "print/grid_cell_delegate.h"
#include "print/grid_cell_style.h"
#include "print/whole_text_measure.h"
#include "print/grid_table_model.h"
#include "store/grid.h"
#include "store/grid_utils.h"

namespace quenchel {

GridView::GridView(Grid& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(new GridTableModel(grid, this)), delegate_(new GridCellDelegate(this)) {
  setModel(model_);
  setItemDelegate(delegate_);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // A minimum section size of 0 lets a narrow width from the Grid stand as it is, instead of being
  // raised to the style's minimum.
  horizontalHeader()->setMinimumSectionSize(0);
  // Every row keeps the default section size, which ApplyFont sets to rowHeight().
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setFocusPolicy(Qt::StrongFocus);
  // ApplyFont runs before refresh so that the delegate's font and the row height are in place for
  // the first layout.
  ApplyFont();
  refresh();
}

void GridView::refresh() {
  model_->refresh();
  ApplyColumnWidths();
  viewport()->update();
}

void GridView::fitColumnWidths() {
  // The grid must hold the current viewport width before FitColumnWidths runs.
  grid_.SetClientWidth(viewport()->width());
  FitColumnWidths(grid_, FontTextMeasure(font()));
  refresh();
}

void GridView::fitColumnWidthsToWholeTexts() {
  grid_.SetClientWidth(viewport()->width());
  FitColumnWidths(grid_, WholeTextMeasure(font()));
  refresh();
}

void GridView::setColumnAlignment(int column, int alignment) { model_->setColumnAlignment(column, alignment); }

void GridView::placeOverCell(QWidget& editor, int column, int row) const {
  // visualRect is in viewport coordinates. The view's own x() in its parent goes along with it,
  // because the editor is a sibling of the view.
  const QRect cell = visualRect(model_->index(row, column));
  const Rect placed = PlaceOverCell(Rect{cell.x(), cell.y(), cell.width(), cell.height()}, x());
  editor.setGeometry(placed.left, placed.top, placed.width, placed.height);
}

int GridView::rowHeight() const {
  const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
  // Font height plus 8, but no less than the check-box indicator plus 6. For example, a font
  // height of 15 with an indicator of 13 gives max(23, 19) = 23.
  return std::max(fontMetrics().height() + 8, indicator + 6);
}

void GridView::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  // A change of font or style alters both rowHeight() and the delegate's font, so both are applied
  // again.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) ApplyFont();
}

void GridView::keyPressEvent(QKeyEvent* event) {
  // A grid whose window gives Enter no meaning keeps the table's own keys (Enter then
  // reaches the window).
  const int key = event->key();
  const bool choosing = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
  // keyChosen is emitted only when something listens; otherwise the key goes to the table
  // unchanged.
  if (choosing && isSignalConnected(QMetaMethod::fromSignal(&GridView::keyChosen))) {
    Q_EMIT keyChosen(currentIndex());
    return;
  }
  QTableView::keyPressEvent(event);
}

void GridView::focusInEvent(QFocusEvent* event) {
  // The table would start a cursorless grid on its first cell, a heading, where Enter and
  // Space choose nothing. A window that placed the cursor itself keeps its choice.
  const int firstDataRow = grid_.FixedRows();
  // Mouse focus is excluded because the click sets the current cell itself. A grid that has only
  // fixed rows has no data row to start on. NoUpdate moves the cursor without selecting anything.
  if (!currentIndex().isValid() && event->reason() != Qt::MouseFocusReason && model_->rowCount() > firstDataRow) {
    for (int column = 0; column < model_->columnCount(); ++column) {
      // Hidden, zero-width columns are skipped. If every column is hidden, no cursor is set.
      if (isColumnHidden(column)) continue;
      selectionModel()->setCurrentIndex(model_->index(firstDataRow, column), QItemSelectionModel::NoUpdate);
      break;
    }
  }
  QTableView::focusInEvent(event);
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex from = currentIndex();
  const QModelIndex to = QTableView::moveCursor(action, modifiers);
  const int firstDataRow = grid_.FixedRows();
  // Only a move from a data row onto a heading row is pulled back. For example, with one fixed
  // row, Up from row 1 in column 3 gives row 0 and is turned back into row 1, column 3. A cursor
  // already on a heading moves freely.
  if (from.isValid() && from.row() >= firstDataRow && to.isValid() && to.row() < firstDataRow)
    return model_->index(firstDataRow, to.column());
  return to;
}

void GridView::contextMenuEvent(QContextMenuEvent* event) {
  // The mouse presses the heading itself; the menu is the keyboard's way to it.
  if (event->reason() == QContextMenuEvent::Mouse ||
      !isSignalConnected(QMetaMethod::fromSignal(&GridView::headingChosen)) || grid_.RowCount() < 1) {
    QTableView::contextMenuEvent(event);
    return;
  }
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("HeadingMenu"));
  for (int column = 0; column < grid_.ColCount(); ++column) {
    const QString heading = FromCellText(grid_.Cell(column, 0)).trimmed();
    // Hidden columns and blank headings get no entry.
    if (grid_.ColWidth(column) <= 0 || heading.isEmpty()) continue;
    // Ampersands are doubled so that a heading such as "R&D" shows literally instead of marking a
    // mnemonic.
    QAction* sortBy = menu.addAction(tr("Sort by %1").arg(QString(heading).replace(u'&', QStringLiteral("&&"))));
    connect(sortBy, &QAction::triggered, this, [this, column] { Q_EMIT headingChosen(column); });
  }
  // When every column was skipped, neither this menu nor the table's own menu is shown.
  if (menu.isEmpty()) return;
  // The menu opens at the viewport's top-left corner, over the heading row.
  menu.exec(viewport()->mapToGlobal(QPoint(0, 0)));
}

void GridView::ApplyFont() {
  delegate_->setGridFont(font());
  verticalHeader()->setDefaultSectionSize(rowHeight());
  verticalHeader()->setMinimumSectionSize(0);
}

void GridView::ApplyColumnWidths() {
  for (int c = 0; c < grid_.ColCount(); ++c) {
    const int width = grid_.ColWidth(c);
    // A width of zero or less hides the column, and only visible columns get a width.
    setColumnHidden(c, width <= 0);
    if (width > 0) setColumnWidth(c, width);
  }
}

}  // namespace quenchel
