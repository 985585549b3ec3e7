/*
 * Shows the class list as a one-column grid with Add, Edit, Delete and Close, where the marked row
 * is set from the model and not kept by the table. The event filter catches mouse presses, double
 * clicks and navigation keys on the grid and turns them into model calls through Forward.
 * PrepareModel passes the viewport width to the model, and ShowModelState refreshes the grid, the
 * buttons' enabled state and the selection.
 */
#include "setup/class_grid_form_view.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "platform/text_codec.h"
#include "print/grid_table_model.h"
#include "print/grid_view.h"
#include "print/selected_row_delegate.h"
#include "setup/class_grid_form.h"
#include "shell/dialog_parts.h"

namespace quenchel {

ClassGridFormView::ClassGridFormView(TClassGridForm& model, QWidget* parent)
    : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TClassGridForm::kCaption));
  auto* layout = new QVBoxLayout(this);

  grid_ = new GridView(model_.ClassGrid(), this);
  // The last section stretches, so the single column fills the grid's width.
  grid_->horizontalHeader()->setStretchLastSection(true);
  // The table's selection shows the model's selected row; clicks go to the model.
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setObjectName(QStringLiteral("ClassGrid"));
  grid_->installEventFilter(this);
  // Column 0 is drawn by a SelectedRowDelegate wrapped around the grid's own cell delegate.
  grid_->setItemDelegateForColumn(0, new SelectedRowDelegate(grid_->cellDelegate(), grid_));
  grid_->viewport()->installEventFilter(this);
  // A row opened from the keyboard reaches the model as a double click does.
  connect(grid_, &GridView::keyChosen, this, [this] { Forward([this] { model_.ClassGridDblClick(); }); });
  layout->addWidget(grid_, 1);

  auto* buttons = new QDialogButtonBox(this);
  add_ = AddButton(*buttons, QStringLiteral("Add"), FromCellText(TClassGridForm::kAddButton),
                   QDialogButtonBox::ActionRole);
  edit_ = AddButton(*buttons, QStringLiteral("Edit"), FromCellText(TClassGridForm::kEditButton),
                    QDialogButtonBox::ActionRole);
  delete_ = AddButton(*buttons, QStringLiteral("Delete"), FromCellText(TClassGridForm::kDeleteButton),
                      QDialogButtonBox::ActionRole);
  QPushButton* close = AddButton(*buttons, QStringLiteral("Close"), FromCellText(TClassGridForm::kCloseButton),
                                 QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);

  connect(add_, &QPushButton::clicked, this, [this] { Forward([this] { model_.AddClick(); }); });
  connect(edit_, &QPushButton::clicked, this, [this] { Forward([this] { model_.EditClick(); }); });
  connect(delete_, &QPushButton::clicked, this, [this] { Forward([this] { model_.DeleteClick(); }); });
  connect(close, &QPushButton::clicked, this, [this] { Finish(model_.CloseClick()); });

  const QFontMetrics metrics = fontMetrics();
  // Sixty average characters wide and twenty-four lines tall.
  resize(metrics.averageCharWidth() * 60, metrics.height() * 24);
}

void ClassGridFormView::Opening() {
  // FormActivate goes through Forward as user events do.
  Forward([this] { model_.FormActivate(); });
}

bool ClassGridFormView::eventFilter(QObject* watched, QEvent* event) {
  // Navigation keys are handled by GridKeyPress; any key it does not use reaches the table.
  if (watched == grid_ && event->type() == QEvent::KeyPress) return GridKeyPress(*static_cast<QKeyEvent*>(event));
  if (watched != grid_->viewport()) return ModelDialog::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress) {
    const QModelIndex index = grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    // A press below the last row gives an invalid index, passed to the model as nullopt.
    Forward([&] { model_.ClassGridMouseDown(index.isValid() ? std::optional<int>(index.row()) : std::nullopt); });
    // Returning true keeps the table from moving its own selection; the model's row is drawn by
    // ShowModelState.
    return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick) {
    Forward([this] { model_.ClassGridDblClick(); });
    return true;
  }
  return ModelDialog::eventFilter(watched, event);
}

bool ClassGridFormView::GridKeyPress(const QKeyEvent& key) {
  // The keyboard marks rows and opens them as the mouse does; the table's own cursor
  // would move apart from the model's marked row.
  const int page = std::max(1, grid_->viewport()->height() / std::max(1, grid_->rowHeight()) - 1);
  switch (key.key()) {
    case Qt::Key_Up: Forward([this] { model_.ClassGridMoveSelection(-1); }); return true;
    case Qt::Key_Down: Forward([this] { model_.ClassGridMoveSelection(1); }); return true;
    case Qt::Key_PageUp: Forward([this, page] { model_.ClassGridMoveSelection(-page); }); return true;
    case Qt::Key_PageDown: Forward([this, page] { model_.ClassGridMoveSelection(page); }); return true;
    // Home and End step by the whole row count, which spans every row in either direction.
    case Qt::Key_Home: Forward([this] { model_.ClassGridMoveSelection(-model_.ClassGrid().RowCount()); }); return true;
    case Qt::Key_End: Forward([this] { model_.ClassGridMoveSelection(model_.ClassGrid().RowCount()); }); return true;
    // Unused keys go on to the table's own handling.
    default: return false;
  }
}

void ClassGridFormView::PrepareModel() { model_.SetGridClientWidth(grid_->viewport()->width()); }

void ClassGridFormView::ShowModelState() {
  grid_->refresh();
  // The heading row is kept in the ratio kHeadingRowHeight to kDefaultRowHeight of a normal row.
  grid_->verticalHeader()->resizeSection(0, grid_->rowHeight() * TClassGridForm::kHeadingRowHeight /
                                                TClassGridForm::kDefaultRowHeight);
  grid_->setVisible(model_.GridVisible());
  add_->setEnabled(model_.AddEnabled());
  edit_->setEnabled(model_.EditEnabled());
  delete_->setEnabled(model_.DeleteEnabled());

  QItemSelectionModel* selection = grid_->selectionModel();
  const int row = model_.SelectedRow();
  // Row 0 is the heading row resized above, so only rows from 1 on are selected; 0 or below clears
  // the selection.
  if (row > 0)
    selection->select(grid_->gridModel().index(row, 0),
                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  else
    selection->clearSelection();
}

}  // namespace quenchel
