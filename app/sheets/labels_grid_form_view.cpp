/*
 * Shows the model's layout grid as a list where one row at a time is selected, with View/Edit,
 * Add, Delete and Close buttons, and passes each user action to the TLabelsGridForm through
 * Forward. A press or a keyboard move picks a row with GridRowChosen. A double click, Enter or
 * Space picks the row and then calls ViewEditClick. ShowModelState reads the model back: it refits
 * the columns, enables Delete by DeleteEnabled and moves the selection to CurrentRow. Only Close
 * goes through Finish, with what CloseClick returns.
 */
#include "sheets/labels_grid_form_view.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "print/grid_table_model.h"
#include "print/grid_view.h"
#include "sheets/labels_grid_form.h"
#include "shell/dialog_parts.h"

namespace quenchel {

LabelsGridFormView::LabelsGridFormView(TLabelsGridForm& model, QWidget* parent) : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TLabelsGridForm::kCaption));
  auto* layout = new QVBoxLayout(this);
  QLabel* heading = AddHeadingPanel(*layout, this);
  heading->setText(FromCellText(TLabelsGridForm::kTitle));

  grid_ = new GridView(model_.LayoutGrid(), this);
  grid_->setObjectName(QStringLiteral("LabelGrid"));
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->horizontalHeader()->setStretchLastSection(true);
  // Filtering the viewport, not the view itself, is what catches the mouse events over the cells.
  grid_->viewport()->installEventFilter(this);
  // Enter or Space opens the layout under the cursor, as a double click does.
  connect(grid_, &GridView::keyChosen, this, [this](const QModelIndex& current) {
    Forward([this, current] {
      // An invalid index still opens: ViewEditClick runs for whatever row the model already holds.
      if (current.isValid()) model_.GridRowChosen(current.row());
      model_.ViewEditClick();
    });
  });
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
    // ShowModelState's setCurrentIndex raises this signal too; the Forwarding() check keeps such a
    // change from being sent on while a forwarded call is under way.
    if (!Forwarding() && current.isValid()) Forward([this, current] { model_.GridRowChosen(current.row()); });
  });
  layout->addWidget(grid_, 1);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* view = AddButton(*buttons, QStringLiteral("ViewEdit"), FromCellText(TLabelsGridForm::kViewEditButton),
                                QDialogButtonBox::ActionRole);
  QPushButton* add =
      AddButton(*buttons, QStringLiteral("Add"), FromCellText(TLabelsGridForm::kAddButton), QDialogButtonBox::ActionRole);
  delete_ = AddButton(*buttons, QStringLiteral("Delete"), FromCellText(TLabelsGridForm::kDeleteButton),
                      QDialogButtonBox::ActionRole);
  QPushButton* close = AddButton(*buttons, QStringLiteral("Close"), FromCellText(TLabelsGridForm::kCloseButton),
                                 QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(view, &QPushButton::clicked, this, [this] { Forward([this] { model_.ViewEditClick(); }); });
  connect(add, &QPushButton::clicked, this, [this] { Forward([this] { model_.AddClick(); }); });
  connect(delete_, &QPushButton::clicked, this, [this] { Forward([this] { model_.DeleteClick(); }); });
  connect(close, &QPushButton::clicked, this, [this] { Finish(model_.CloseClick()); });

  const QFontMetrics metrics = fontMetrics();
  // Sized in text units so it follows the font: with 7-pixel characters and 16-pixel lines this is
  // 490 by 320.
  resize(metrics.averageCharWidth() * 70, metrics.height() * 20);
}

void LabelsGridFormView::Opening() {
  Forward([] {});
  grid_->setFocus();
}

bool LabelsGridFormView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
    const QModelIndex index = grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    // In Qt the second press of a double click arrives as MouseButtonDblClick, so that one press
    // both selects and opens.
    const bool open = event->type() == QEvent::MouseButtonDblClick;
    Forward([this, index, open] {
      if (index.isValid()) model_.GridRowChosen(index.row());
      if (open) model_.ViewEditClick();
    });
    // False lets the view still handle the event, so its own selection follows the press.
    return false;
  }
  return ModelDialog::eventFilter(watched, event);
}

void LabelsGridFormView::ShowModelState() {
  grid_->fitColumnWidthsToWholeTexts();
  delete_->setEnabled(model_.DeleteEnabled());
  // ClearAndSelect with Rows leaves exactly the model's row selected, across all of its columns.
  grid_->selectionModel()->setCurrentIndex(grid_->gridModel().index(model_.CurrentRow(), 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}  // namespace quenchel
