#pragma once
// The common cell painter, except that the table's selected row is drawn highlighted: for
// list windows whose model keeps the selected row itself (a grid of fewer than three
// columns has no heading cell to keep a marked row in).

#include <QStyledItemDelegate>

namespace quenchel {

class GridCellDelegate;

class SelectedRowDelegate final : public QStyledItemDelegate {
 public:
  SelectedRowDelegate(const GridCellDelegate& cells, QObject* parent) : QStyledItemDelegate(parent), cells_(cells) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  const GridCellDelegate& cells_;
};

}  // namespace quenchel
