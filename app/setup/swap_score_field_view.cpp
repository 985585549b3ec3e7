/*
 * Shows the active class's score grid in a dialog where the field columns, those from
 * kFirstFieldColumn on, can be reordered. A column moves with Ctrl+Left or Ctrl+Right on the
 * current cell, or by pressing on its row-0 cell and releasing over another column. Both paths end
 * in Move, which asks the model's MoveColumn and, on success, refits the widths and keeps the same
 * row selected in the target column. dragFrom_ carries the pressed column from press to release
 * and is -1 otherwise.
 */
#include "setup/swap_score_field_view.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "print/grid_cell_delegate.h"
#include "print/grid_table_model.h"
#include "print/grid_view.h"
#include "setup/swap_score_field.h"
#include "shell/dialog_parts.h"

namespace quenchel {

namespace {

// The common cell painter with a frame around every cell of the selected column, so that
// the column Ctrl+Left and Ctrl+Right move can be seen.
class SelectedColumnDelegate final : public QStyledItemDelegate {
 public:
  SelectedColumnDelegate(GridView& view) : QStyledItemDelegate(&view), view_(view) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    view_.cellDelegate().paint(painter, option, index);
    // Cells outside the current column, and any column left of the first field column, get only
    // the common painting.
    if (index.column() != view_.currentIndex().column() || index.column() < TSwapScoreField::kFirstFieldColumn) return;
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
    // The rectangle is inset by one pixel so the two-pixel pen stays inside the cell.
    painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    painter->restore();
  }

 private:
  GridView& view_;
};

}  // namespace

SwapScoreFieldView::SwapScoreFieldView(TSwapScoreField& model, QWidget* parent) : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TSwapScoreField::kCaption));
  auto* layout = new QVBoxLayout(this);
  AddHeadingPanel(*layout, this)->setText(FromCellText(TSwapScoreField::kHeading));
  className_ = new QLabel(this);
  className_->setObjectName(QStringLiteral("ClassName"));
  className_->setAlignment(Qt::AlignCenter);
  QFont bold = className_->font();
  bold.setBold(true);
  className_->setFont(bold);
  layout->addWidget(className_);
  auto* hint = new QLabel(FromCellText(TSwapScoreField::kHint) + tr(" (or select it and press Ctrl+Left or Ctrl+Right)"),
                          this);
  hint->setObjectName(QStringLiteral("Hint"));
  hint->setWordWrap(true);
  layout->addWidget(hint);

  grid_ = new GridView(model_.ScoreGrid(), this);
  grid_->setObjectName(QStringLiteral("SwapGrid"));
  grid_->setItemDelegate(new SelectedColumnDelegate(*grid_));
  grid_->installEventFilter(this);
  // Mouse events arrive at the viewport and key events at the grid itself, so both are filtered.
  grid_->viewport()->installEventFilter(this);
  layout->addWidget(grid_, 1);
  // The viewport repaints on every change of the current cell, so the frame leaves the old column
  // at once.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, grid_->viewport(),
          qOverload<>(&QWidget::update));

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = AddButton(*buttons, QStringLiteral("OK"), tr("&OK"), QDialogButtonBox::AcceptRole);
  QPushButton* cancel = AddButton(*buttons, QStringLiteral("Cancel"), tr("&Cancel"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(ok, &QPushButton::clicked, this, [this] {
    ModalResult result = ModalResult::None;
    Forward([&] { result = model_.OKClick(); });
    Finish(result);
  });
  connect(cancel, &QPushButton::clicked, this, [this] { Finish(model_.CancelClick()); });

  const QFontMetrics metrics = fontMetrics();
  resize(metrics.averageCharWidth() * 90, metrics.height() * 30);
}

void SwapScoreFieldView::Opening() {
  grid_->fitColumnWidthsToWholeTexts();
  ShowModelState();
  // Wide enough for every column where the screen allows, so no field hides to the right.
  int columns = 0;
  for (int column = 0; column < model_.ScoreGrid().ColCount(); ++column) columns += model_.ScoreGrid().ColWidth(column);
  const QMargins margins = layout()->contentsMargins();
  // Sums the model's column widths and adds both frame edges, the scroll bar and the layout
  // margins. With 700 pixels of columns, a 1-pixel frame, a 16-pixel bar and 11-pixel margins, the
  // wish is 740. It is kept at least the present width and cut to the screen's available width
  // less 40.
  const int wanted = std::max(width(), columns + 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width() +
                                           margins.left() + margins.right());
  if (const QScreen* screen = this->screen()) resize(std::min(wanted, screen->availableGeometry().width() - 40), height());
  grid_->fitColumnWidthsToWholeTexts();
  // Starts on row 0 of the first field column, so Ctrl+Left and Ctrl+Right work without a click
  // first.
  grid_->setCurrentIndex(grid_->gridModel().index(0, TSwapScoreField::kFirstFieldColumn));
  grid_->setFocus();
}

void SwapScoreFieldView::ShowModelState() {
  className_->setText(FromCellText(model_.ClassName()));
  grid_->refresh();
}

void SwapScoreFieldView::Move(int from, int to) {
  bool moved = false;
  Forward([&] { moved = model_.MoveColumn(from, to); });
  // A move the model refuses leaves the grid and the selection as they were. Otherwise the current
  // row stays, or row 0 is used when nothing is current.
  if (!moved) return;
  grid_->fitColumnWidthsToWholeTexts();
  const int row = grid_->currentIndex().isValid() ? grid_->currentIndex().row() : 0;
  grid_->setCurrentIndex(grid_->gridModel().index(row, to));
}

bool SwapScoreFieldView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool left = key->key() == Qt::Key_Left;
    // Only Ctrl alone counts; with Shift or Alt added, the arrow key goes to the grid.
    if ((left || key->key() == Qt::Key_Right) && key->modifiers() == Qt::ControlModifier) {
      const int column = grid_->currentIndex().column();
      Move(column, left ? column - 1 : column + 1);
      return true;
    }
  }
  if (watched == grid_->viewport()) {
    if (event->type() == QEvent::MouseButtonPress) {
      const QModelIndex at = grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      dragFrom_ = at.isValid() && at.row() == 0 && at.column() >= TSwapScoreField::kFirstFieldColumn ? at.column() : -1;
      if (dragFrom_ >= 0) grid_->viewport()->setCursor(Qt::ClosedHandCursor);
    } else if (event->type() == QEvent::MouseButtonRelease && dragFrom_ >= 0) {
      const QModelIndex at = grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      // The drag is cleared before moving, so a refused move or a release outside every cell still
      // ends it.
      const int from = dragFrom_;
      dragFrom_ = -1;
      grid_->viewport()->unsetCursor();
      if (at.isValid()) Move(from, at.column());
    }
  }
  return ModelDialog::eventFilter(watched, event);
}

}  // namespace quenchel
