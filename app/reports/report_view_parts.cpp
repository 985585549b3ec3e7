/*
 * Paints red frames on list and grid items, and builds the button rows and drag-and-drop list
 * boxes that the report windows share. A list item is framed when its kFramedRole data is true,
 * which ShowListItems sets from a parallel vector; grid cells are framed by a row predicate
 * instead. DragListWidget starts its own drag from its current row, carrying only that row number
 * in a private MIME format. It accepts drops only from lists given to acceptDropsFrom and reports
 * the source list and row through droppedFrom, leaving the actual move to whoever receives the
 * signal.
 */
#include "reports/report_view_parts.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>

#include "platform/text_codec.h"
#include "print/grid_cell_delegate.h"
#include "print/selected_row_delegate.h"

namespace quenchel {

namespace {

// The payload is the source list's current row written as decimal text.
constexpr const char* kDragFormat = "application/x-quenchel-list-item";

void DrawRedFrame(QPainter* painter, const QRect& rect) {
  painter->save();
  QPen pen(Qt::red);
  pen.setWidth(kRedFrameWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter->setPen(pen);
  painter->setBrush(Qt::NoBrush);
  // A pen stroke is centred on the rectangle's edge, so insetting by half the width keeps the
  // whole stroke inside the item, and the extra -1 keeps the right and bottom within the last
  // pixel. With width 5 the inset is 2: the rectangle shrinks by 2 on the left and top and by 3 on
  // the right and bottom.
  const int inset = kRedFrameWidth / 2;
  painter->drawRect(rect.adjusted(inset, inset, -inset - 1, -inset - 1));
  painter->restore();
}

}  // namespace

QSize FramedItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 2 * kRedFrameWidth);
}

void FramedItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // Every text starts clear of where a frame goes, so framed and plain items line up.
  QStyleOptionViewItem inside = option;
  inside.rect.adjust(kRedFrameWidth, 0, 0, 0);
  // The strip the shifted text leaves uncovered is filled by hand with the highlight or base
  // colour, so a selected item is highlighted across its full width.
  painter->fillRect(QRect(option.rect.left(), option.rect.top(), kRedFrameWidth, option.rect.height()),
                    option.state & QStyle::State_Selected ? option.palette.highlight() : option.palette.base());
  QStyledItemDelegate::paint(painter, inside, index);
  // The frame is drawn last, over the item, around the full unshifted rectangle.
  if (index.data(kFramedRole).toBool()) DrawRedFrame(painter, option.rect);
}

FramedGridDelegate::FramedGridDelegate(const GridCellDelegate& cells, std::function<bool(int row)> framed,
                                       QObject* parent)
    : QStyledItemDelegate(parent), cells_(cells), framed_(std::move(framed)) {}

void FramedGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // A SelectedRowDelegate with no parent is built on the stack for every cell painted, wrapping
  // the shared cell delegate.
  const SelectedRowDelegate rows(cells_, nullptr);
  rows.paint(painter, option, index);
  // Row 0 is never framed, and an empty predicate frames nothing.
  if (index.row() > 0 && framed_ && framed_(index.row())) DrawRedFrame(painter, option.rect);
}

QPushButton* NewRowButton(const QString& name, const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

QHBoxLayout* ButtonRow(const std::vector<QPushButton*>& buttons, const std::vector<int>& gaps) {
  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  // The leading stretch pushes all buttons to the right, and spacing 0 makes the given gaps the
  // only room between them. Missing gaps count as 0; extra gaps are ignored.
  row->addStretch(1);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    row->addWidget(buttons[i]);
    row->addSpacing(i < gaps.size() ? gaps[i] : 0);
  }
  return row;
}

void ShowListItems(QListWidget& list, const std::vector<std::string>& items, const std::vector<bool>& framed,
                   int current) {
  // Signals are blocked while the list is rebuilt, so clearing it and choosing the row raise no
  // currentRowChanged or selection signals.
  const QSignalBlocker quiet(&list);
  list.clear();
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto* item = new QListWidgetItem(FromCellText(items[i]), &list);
    // A frames vector shorter than the items leaves the remaining items unframed.
    item->setData(kFramedRole, i < framed.size() && framed[i]);
  }
  // An out-of-range current, including -1, leaves no row chosen, because clear has already dropped
  // the old one.
  if (current >= 0 && current < list.count()) list.setCurrentRow(current);
}

DragListWidget::DragListWidget(QWidget* parent) : QListWidget(parent) {
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setItemDelegate(new FramedItemDelegate(this));
}

void DragListWidget::mousePressEvent(QMouseEvent* event) {
  // The press point is kept so that a drag begins only after the platform's drag distance.
  pressedAt_ = event->position().toPoint();
  QListWidget::mousePressEvent(event);
}

void DragListWidget::mouseMoveEvent(QMouseEvent* event) {
  // Without the left button, a current row or enough movement, nothing happens, and the base
  // class's move handling is skipped as well.
  if (!(event->buttons() & Qt::LeftButton) || currentRow() < 0 ||
      (event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance()) {
    return;
  }
  auto* mime = new QMimeData;
  mime->setData(kDragFormat, QByteArray::number(currentRow()));
  auto* drag = new QDrag(this);
  drag->setMimeData(mime);
  // exec blocks until the drag ends. Nothing is removed from this list here; any move is up to
  // droppedFrom's receiver.
  drag->exec(Qt::MoveAction);
}

bool DragListWidget::Accepts(const QObject* source) const {
  // A pointer match against the list from acceptDropsFrom; an empty list accepts nothing.
  return std::find(sources_.begin(), sources_.end(), source) != sources_.end();
}

void DragListWidget::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasFormat(kDragFormat) && Accepts(event->source()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void DragListWidget::dragMoveEvent(QDragMoveEvent* event) {
  // The same test as on enter is repeated for every move, so the drop stays allowed while the drag
  // crosses items.
  if (event->mimeData()->hasFormat(kDragFormat) && Accepts(event->source()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void DragListWidget::dropEvent(QDropEvent* event) {
  // The source must be a list widget, because the signal carries one; any other source is refused.
  auto* source = qobject_cast<QListWidget*>(event->source());
  if (source == nullptr || !Accepts(source)) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  // The row is read from the drag payload, so it is the source's current row at the time the drag
  // began.
  emit droppedFrom(source, event->mimeData()->data(kDragFormat).toInt());
}

}  // namespace quenchel
