#pragma once
// Pieces the report and batch windows share: list boxes whose items can carry a red
// frame (a report or class to check), a grid column painted the same way, and a list box
// that moves its chosen item to another list by drag and drop.

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <functional>
#include <string>
#include <vector>

namespace quenchel {

class GridCellDelegate;

inline constexpr int kRedFrameWidth = 5;
// The item data role that says an item is framed.
inline constexpr int kFramedRole = Qt::UserRole + 1;

// Draws list items normally (highlighted when chosen), then a red frame where the item
// says so.
class FramedItemDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Items are taller by the frame, so that a frame never covers the text.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// A grid column drawn by the common cell painter, the view's selected row highlighted,
// and a red frame around the cells of the rows `framed` names.
class FramedGridDelegate final : public QStyledItemDelegate {
 public:
  FramedGridDelegate(const GridCellDelegate& cells, std::function<bool(int row)> framed, QObject* parent);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  const GridCellDelegate& cells_;
  std::function<bool(int)> framed_;
};

// A push button named after the model's control that Enter elsewhere does not press.
QPushButton* NewRowButton(const QString& name, const QString& text, QWidget* parent);
// The buttons right-aligned in a row, `gaps[i]` pixels after button i (the last gap is
// the room to the right edge).
QHBoxLayout* ButtonRow(const std::vector<QPushButton*>& buttons, const std::vector<int>& gaps);

// Fills the list with the texts (and their frames), choosing `current` (-1: none), without
// signalling.
void ShowListItems(QListWidget& list, const std::vector<std::string>& items, const std::vector<bool>& framed,
                   int current);

// A list box that starts a drag of its chosen item on a mouse press and accepts drops
// only from the lists it is told to; a drop reports the source list and its chosen row.
class DragListWidget final : public QListWidget {
  Q_OBJECT

 public:
  explicit DragListWidget(QWidget* parent = nullptr);
  void acceptDropsFrom(std::vector<const QListWidget*> sources) { sources_ = std::move(sources); }

 signals:
  void droppedFrom(QListWidget* source, int row);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  bool Accepts(const QObject* source) const;
  std::vector<const QListWidget*> sources_;
  QPoint pressedAt_;
};

}  // namespace quenchel
