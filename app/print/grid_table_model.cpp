/*
 * Shows a core Grid to Qt views through the table-model interface, and never writes to the grid.
 * The row and column counts are cached when the model is built and again in refresh(). rowCount
 * and columnCount answer from that cache, so views see a stable shape until refresh() reports
 * either a reset or a full data change. Cell text, check state and per-column alignment are read
 * on demand from the grid and from alignments_. Row drag and drop is left wholly to the
 * RowDragDrop callbacks the window installs; without those callbacks the flags and actions offer
 * neither dragging nor dropping.
 */
#include "print/grid_table_model.h"

#include <QMimeData>

#include "platform/text_codec.h"
#include "store/grid.h"
#include "store/grid_utils.h"

namespace quenchel {

GridTableModel::GridTableModel(Grid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), rows_(grid.RowCount()), columns_(grid.ColCount()) {}

// Only the invisible root has children. A valid parent is a table cell, and a cell has none.
int GridTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int GridTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int column = index.column();
  const int row = index.row();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole:
      // A cell outside the grid (between a change and its refresh) reads empty.
      return FromCellText(grid_.Cell(column, row));
    case Qt::CheckStateRole:
      if (!CellHasCheckBox(grid_, column, row)) return {};
      return CellChecked(grid_, column, row) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole: {
      // Row 0 is always left-aligned, whatever the column's setting. For example, a column set to
      // 2 gives AlignRight|AlignVCenter on data rows but AlignLeft|AlignVCenter on row 0. Values
      // other than 1 and 2 fall back to left.
      const int alignment = row == 0 ? 0 : columnAlignment(column);
      const Qt::Alignment horizontal = alignment == 1 ? Qt::AlignHCenter : (alignment == 2 ? Qt::AlignRight : Qt::AlignLeft);
      return QVariant::fromValue(horizontal | Qt::AlignVCenter);
    }
    default:
      return {};
  }
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Shown as checkable for screen readers; the window's form model toggles the box.
  if (CellHasCheckBox(grid_, index.column(), index.row())) flags |= Qt::ItemIsUserCheckable;
  // The empty-function test comes first, so a window without canDrag never has it called. The test
  // is made per row, so only some rows may start a drag.
  if (dragDrop_.canDrag && dragDrop_.canDrag(index.row())) flags |= Qt::ItemIsDragEnabled;
  // Any cell counts as a drop target once a drop handler exists; whether a particular row accepts
  // is decided later in canDropMimeData.
  if (dragDrop_.drop) flags |= Qt::ItemIsDropEnabled;
  return flags;
}

QStringList GridTableModel::mimeTypes() const {
  return dragDrop_.rowMimeType.isEmpty() ? QStringList() : QStringList{dragDrop_.rowMimeType};
}

QMimeData* GridTableModel::mimeData(const QModelIndexList& indexes) const {
  if (indexes.isEmpty() || dragDrop_.rowMimeType.isEmpty()) return nullptr;
  auto* data = new QMimeData;
  // Only the first index's row travels, as decimal text. For example, dragging row 7 puts the
  // bytes "7" under rowMimeType.
  data->setData(dragDrop_.rowMimeType, QByteArray::number(indexes.front().row()));
  return data;
}

// Copy only: a move would have the view remove the dragged rows itself, and the grid's
// rows belong to the window's form model.
Qt::DropActions GridTableModel::supportedDragActions() const {
  return dragDrop_.canDrag ? Qt::CopyAction : Qt::IgnoreAction;
}

Qt::DropActions GridTableModel::supportedDropActions() const {
  return dragDrop_.drop ? Qt::CopyAction : Qt::IgnoreAction;
}

namespace {
// A drop onto a row arrives as that row's index; between rows as the row number.
int DropRow(int row, const QModelIndex& parent) { return parent.isValid() ? parent.row() : row; }
}  // namespace

bool GridTableModel::canDropMimeData(const QMimeData* data, Qt::DropAction /*action*/, int row, int /*column*/,
                                     const QModelIndex& parent) const {
  return data != nullptr && dragDrop_.canDrop && dragDrop_.canDrop(*data, DropRow(row, parent));
}

bool GridTableModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                  const QModelIndex& parent) {
  // The canDrop test is repeated here so a drop the window would refuse is rejected at this point
  // too. drop is checked on its own because canDrop may be set without it. The requested action is
  // not looked at.
  if (!canDropMimeData(data, action, row, column, parent) || !dragDrop_.drop) return false;
  dragDrop_.drop(*data, DropRow(row, parent));
  return true;
}

void GridTableModel::setColumnAlignment(int column, int alignment) {
  if (column < 0) return;
  // Grows the vector with zeros (left) up to the column. For example, setting column 4 on an empty
  // vector gives {0,0,0,0,a}. A column beyond the current grid is stored and takes effect once a
  // refresh widens the model.
  if (static_cast<std::size_t>(column) >= alignments_.size()) alignments_.resize(static_cast<std::size_t>(column) + 1, 0);
  alignments_[static_cast<std::size_t>(column)] = alignment;
  // Only a column already shown gets a dataChanged. With an empty grid, or a column at or past
  // columns_, index() would not give valid cells.
  if (column < columns_ && rows_ > 0)
    Q_EMIT dataChanged(index(0, column), index(rows_ - 1, column), {Qt::TextAlignmentRole});
}

int GridTableModel::columnAlignment(int column) const {
  // Negative columns and columns never set read 0, which is left.
  return column >= 0 && static_cast<std::size_t>(column) < alignments_.size() ? alignments_[static_cast<std::size_t>(column)] : 0;
}

void GridTableModel::refresh() {
  // A change of count needs a reset, because dataChanged cannot add or remove rows or columns. The
  // cached counts change only between beginResetModel and endResetModel.
  if (grid_.RowCount() != rows_ || grid_.ColCount() != columns_) {
    beginResetModel();
    rows_ = grid_.RowCount();
    columns_ = grid_.ColCount();
    endResetModel();
    return;
  }
  // When the shape is unchanged, one dataChanged covers the whole table with no roles listed, so
  // views re-read every role, check state and alignment included.
  if (rows_ > 0 && columns_ > 0) Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
}

}  // namespace quenchel
