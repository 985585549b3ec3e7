/*
 * Shows the team list over a TTeamForm model, whose SelectedRow decides the highlighted row. Mouse
 * presses, double clicks and the keys GridKeyPress uses go to the model instead of the table, and
 * ShowModelState copies the model's row back into the table's selection. The Add, Edit, Delete and
 * Close buttons call the matching model handlers, and Edit and Delete are enabled as the model
 * says. PrepareModel hands the model the grid's visible width.
 */
#include "setup/team_grid_form_view.h"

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
#include "setup/team_grid_form.h"
#include "shell/dialog_parts.h"

namespace quenchel {

TeamGridFormView::TeamGridFormView(TTeamForm& model, QWidget* parent) : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TTeamForm::kCaption));
  auto* layout = new QVBoxLayout(this);

  grid_ = new GridView(model_.TeamGrid(), this);
  grid_->setObjectName(QStringLiteral("TeamGrid"));
  // The names take the room the numbers leave.
  grid_->horizontalHeader()->setStretchLastSection(true);
  // The table's selection shows the model's selected row; clicks go to the model.
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Row highlighting is painted by a SelectedRowDelegate wrapped around the grid's own cell
  // painter.
  grid_->setItemDelegate(new SelectedRowDelegate(grid_->cellDelegate(), grid_));
  grid_->installEventFilter(this);
  grid_->viewport()->installEventFilter(this);
  // keyChosen on the grid does what a double click does.
  connect(grid_, &GridView::keyChosen, this, [this] { Forward([this] { model_.TeamGridDblClick(); }); });
  layout->addWidget(grid_, 1);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* add =
      AddButton(*buttons, QStringLiteral("Add"), FromCellText(TTeamForm::kAddButton), QDialogButtonBox::ActionRole);
  edit_ = AddButton(*buttons, QStringLiteral("Edit"), FromCellText(TTeamForm::kEditButton), QDialogButtonBox::ActionRole);
  delete_ = AddButton(*buttons, QStringLiteral("Delete"), FromCellText(TTeamForm::kDeleteButton),
                      QDialogButtonBox::ActionRole);
  QPushButton* close =
      AddButton(*buttons, QStringLiteral("Close"), FromCellText(TTeamForm::kCloseButton), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);

  connect(add, &QPushButton::clicked, this, [this] { Forward([this] { model_.AddClick(); }); });
  connect(edit_, &QPushButton::clicked, this, [this] { Forward([this] { model_.EditClick(); }); });
  connect(delete_, &QPushButton::clicked, this, [this] { Forward([this] { model_.DeleteClick(); }); });
  connect(close, &QPushButton::clicked, this, [this] { Finish(model_.CloseClick()); });

  const QFontMetrics metrics = fontMetrics();
  resize(metrics.averageCharWidth() * 64, metrics.height() * 24);
}

void TeamGridFormView::Opening() {
  // The second callable passed to Forward puts the focus on the grid.
  Forward([this] { model_.FormActivate(); }, [this] { grid_->setFocus(); });
}

bool TeamGridFormView::eventFilter(QObject* watched, QEvent* event) {
  // Each key press on the grid goes to GridKeyPress. Keys it does not use return false and reach
  // the grid as usual.
  if (watched == grid_ && event->type() == QEvent::KeyPress) return GridKeyPress(*static_cast<QKeyEvent*>(event));
  if (watched != grid_->viewport()) return ModelDialog::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress) {
    const QModelIndex index = grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    // A press outside every row sends an empty optional. The press is consumed, so the table never
    // moves its own selection.
    Forward([&] { model_.TeamGridMouseDown(index.isValid() ? std::optional<int>(index.row()) : std::nullopt); });
    return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick) {
    Forward([this] { model_.TeamGridDblClick(); });
    return true;
  }
  return ModelDialog::eventFilter(watched, event);
}

bool TeamGridFormView::GridKeyPress(const QKeyEvent& key) {
  // The keyboard selects rows and acts on them as the mouse and the buttons do; the
  // table's own cursor would move apart from the model's selected row.
  const int page = std::max(1, grid_->viewport()->height() / std::max(1, grid_->rowHeight()) - 1);
  const int all = model_.TeamGrid().RowCount();
  switch (key.key()) {
    case Qt::Key_Up: Forward([this] { model_.TeamGridMoveSelection(-1); }); return true;
    case Qt::Key_Down: Forward([this] { model_.TeamGridMoveSelection(1); }); return true;
    // A page is the visible row count less one, and at least 1: a 400-pixel viewport with 20-pixel
    // rows gives 19.
    case Qt::Key_PageUp: Forward([this, page] { model_.TeamGridMoveSelection(-page); }); return true;
    case Qt::Key_PageDown: Forward([this, page] { model_.TeamGridMoveSelection(page); }); return true;
    // Home and End step by the whole row count, which is never smaller than the distance to either
    // end.
    case Qt::Key_Home: Forward([this, all] { model_.TeamGridMoveSelection(-all); }); return true;
    case Qt::Key_End: Forward([this, all] { model_.TeamGridMoveSelection(all); }); return true;
    case Qt::Key_Insert: Forward([this] { model_.AddClick(); }); return true;
    case Qt::Key_Delete: Forward([this] { model_.DeleteClick(); }); return true;
    default: return false;
  }
}

void TeamGridFormView::PrepareModel() { model_.SetGridClientWidth(grid_->viewport()->width()); }

void TeamGridFormView::ShowModelState() {
  grid_->fitColumnWidths();
  edit_->setEnabled(model_.EditEnabled());
  delete_->setEnabled(model_.DeleteEnabled());
  QItemSelectionModel* selection = grid_->selectionModel();
  const int row = model_.SelectedRow();
  // Only rows above 0 are shown as selected, and a selected row is scrolled into view. A row of 0
  // or below clears the selection.
  if (row > 0) {
    selection->select(grid_->gridModel().index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid_->scrollTo(grid_->gridModel().index(row, 0));
  } else {
    selection->clearSelection();
  }
}

}  // namespace quenchel
