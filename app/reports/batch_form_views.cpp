/*
 * Builds three dialogs, each of which redraws itself from its model in ShowModelState. The batch
 * list shows sgBatchReports in a GridView. Its eventFilter swallows mouse presses and Up/Down keys
 * and turns them into sgBatchReportsClick(row), so the highlighted row only follows the model's
 * MarkedRow. The batch editor pairs an Available list with a Selected list: the arrow buttons,
 * double-clicks and drags between the lists become AddClick or RemoveClick on a row. The title
 * prompt reports each edit, and its OK button is enabled only while the model's OKEnabled allows
 * it.
 */
#include "reports/batch_form_views.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "print/grid_table_model.h"
#include "print/grid_view.h"
#include "reports/batch_forms.h"
#include "reports/report_view_parts.h"
#include "shell/dialog_parts.h"

namespace quenchel {

// --- the batch list -----------------------------------------------------------------------

BatchPrintReportsFormView::BatchPrintReportsFormView(TBatchPrintReportsForm& model, QWidget* parent)
    : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TBatchPrintReportsForm::kCaption));
  auto* layout = new QVBoxLayout(this);
  // AddHeadingPanel returns the heading label, and the fixed heading text is set on it here.
  AddHeadingPanel(*layout, this)->setText(FromCellText(TBatchPrintReportsForm::kHeading));

  grid_ = new GridView(model_.sgBatchReports, this);
  grid_->setObjectName(QStringLiteral("sgBatchReports"));
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Both columns share the grid's cell delegate for painting, but only column 1 can draw a frame,
  // and only on rows where RowFramed is true.
  for (int column : {0, 1}) {
    grid_->setItemDelegateForColumn(
        column, new FramedGridDelegate(
                    grid_->cellDelegate(), [this, column](int row) { return column == 1 && model_.RowFramed(row); },
                    grid_));
  }
  // The viewport gets mouse presses and the grid itself gets key presses; eventFilter tells the
  // two apart by the watched object.
  grid_->viewport()->installEventFilter(this);
  grid_->installEventFilter(this);
  // An invalid index from keyChosen is ignored, so nothing reaches the model.
  connect(grid_, &GridView::keyChosen, this, [this](const QModelIndex& index) {
    if (index.isValid()) Forward([this, row = index.row()] { model_.sgBatchReportsClick(row); });
  });
  layout->addWidget(grid_, 1);

  // Cancel keeps 25 pixels from the right edge and the others follow leftwards, 25 apart.
  print_ = NewRowButton(QStringLiteral("PrintBatch"), FromCellText(TBatchPrintReportsForm::kPrintButton), this);
  delete_ = NewRowButton(QStringLiteral("Delete"), FromCellText(TBatchPrintReportsForm::kDeleteButton), this);
  edit_ = NewRowButton(QStringLiteral("Edit"), FromCellText(TBatchPrintReportsForm::kEditButton), this);
  QPushButton* add = NewRowButton(QStringLiteral("Add"), FromCellText(TBatchPrintReportsForm::kAddButton), this);
  QPushButton* cancel =
      NewRowButton(QStringLiteral("Cancel"), FromCellText(TBatchPrintReportsForm::kCancelButton), this);
  // The last gap subtracts the layout's right margin: with a margin of 9 it is 16, and the margin
  // makes up the other 9 pixels.
  layout->addLayout(ButtonRow({print_, delete_, edit_, add, cancel}, {25, 25, 25, 25, 25 - layout->contentsMargins().right()}));

  connect(print_, &QPushButton::clicked, this, [this] { Forward([this] { model_.PrintBatchClick(); }); });
  connect(delete_, &QPushButton::clicked, this, [this] { Forward([this] { model_.DeleteClick(); }); });
  connect(edit_, &QPushButton::clicked, this, [this] { Forward([this] { model_.EditClick(); }); });
  connect(add, &QPushButton::clicked, this, [this] { Forward([this] { model_.AddClick(); }); });
  // Cancel does not go through Forward; whatever CancelClick returns becomes the dialog's result.
  connect(cancel, &QPushButton::clicked, this, [this] { Finish(model_.CancelClick()); });

  const QFontMetrics metrics = fontMetrics();
  // The window is 70 average characters wide and 24 lines high in the dialog's font.
  resize(metrics.averageCharWidth() * 70, metrics.height() * 24);
}

void BatchPrintReportsFormView::Opening() { ShowModelState(); }

bool BatchPrintReportsFormView::eventFilter(QObject* watched, QEvent* event) {
  // Every press on the viewport is consumed, even one that hits no row, so Qt's own selection
  // never moves; ShowModelState selects MarkedRow instead.
  if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress) {
    const QModelIndex index = grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (index.isValid()) Forward([this, row = index.row()] { model_.sgBatchReportsClick(row); });
    return true;
  }
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // All other keys keep Qt's default handling.
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    // The row is clamped to the range 1 to RowCount-1, so row 0 is never chosen. For example,
    // MarkedRow 1 with Up gives 0, which is clamped to 1; with RowCount 5, MarkedRow 4 with Down
    // gives 5, which is clamped to 4. max(1, ...) keeps the upper bound at least 1, so std::clamp
    // still gets a valid range when the grid has one row or none.
    const int row = std::clamp(model_.MarkedRow + (key == Qt::Key_Up ? -1 : 1), 1,
                               std::max(1, model_.sgBatchReports.RowCount() - 1));
    Forward([this, row] { model_.sgBatchReportsClick(row); });
    return true;
  }
  return ModelDialog::eventFilter(watched, event);
}

void BatchPrintReportsFormView::ShowModelState() {
  // The grid is refreshed before the row height and column widths are worked out.
  grid_->refresh();
  // Room for the red box around a name.
  grid_->verticalHeader()->setDefaultSectionSize(grid_->rowHeight() + 2 * kRedFrameWidth);
  grid_->fitColumnWidths();
  // Print, Delete and Edit share the one ButtonsEnabled flag; Add and Cancel stay enabled.
  print_->setEnabled(model_.ButtonsEnabled);
  delete_->setEnabled(model_.ButtonsEnabled);
  edit_->setEnabled(model_.ButtonsEnabled);
  QItemSelectionModel* selection = grid_->selectionModel();
  // A MarkedRow of 0 or less clears the highlight; otherwise the whole marked row is selected.
  if (model_.MarkedRow > 0)
    selection->select(grid_->gridModel().index(model_.MarkedRow, 0),
                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  else
    selection->clearSelection();
}

// --- the batch editor ---------------------------------------------------------------------

EditBatchReportsFormView::EditBatchReportsFormView(TfmEditBatchReports& model, QWidget* parent)
    : ModelDialog(parent), model_(model) {
  // The caption comes from the model and is read again in ShowModelState, because it can change.
  setWindowTitle(FromCellText(model_.Caption));
  auto* layout = new QVBoxLayout(this);
  AddHeadingPanel(*layout, this)->setText(FromCellText(TfmEditBatchReports::kHeading));

  auto* titleGroup = new QGroupBox(FromCellText(TfmEditBatchReports::kTitleGroup), this);
  auto* titleLayout = new QVBoxLayout(titleGroup);
  title_ = new QLineEdit(titleGroup);
  title_->setObjectName(QStringLiteral("tbBatchTitle"));
  title_->setMaxLength(static_cast<int>(TfmEditBatchReports::kMaxLength));
  titleLayout->addWidget(title_);
  layout->addWidget(titleGroup);
  // textEdited fires only for the user's typing, so the setText in Opening does not report back to
  // the model.
  connect(title_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.tbBatchTitleChange(ToCellText(text)); });

  auto* lists = new QHBoxLayout;
  availableGroup_ = new QGroupBox(this);
  auto* availableLayout = new QVBoxLayout(availableGroup_);
  available_ = new DragListWidget(availableGroup_);
  available_->setObjectName(QStringLiteral("lbAvailable"));
  availableLayout->addWidget(available_);
  selectedGroup_ = new QGroupBox(this);
  auto* selectedLayout = new QVBoxLayout(selectedGroup_);
  selected_ = new DragListWidget(selectedGroup_);
  selected_->setObjectName(QStringLiteral("lbSelected"));
  selectedLayout->addWidget(selected_);
  // Each list accepts drops only from the other list.
  available_->acceptDropsFrom({selected_});
  selected_->acceptDropsFrom({available_});

  auto* moves = new QVBoxLayout;
  auto* add = new QPushButton(QStringLiteral(">"), this);
  add->setObjectName(QStringLiteral("AddButton"));
  add->setAccessibleName(tr("Add to batch"));
  auto* remove = new QPushButton(QStringLiteral("<"), this);
  remove->setObjectName(QStringLiteral("RemoveButton"));
  remove->setAccessibleName(tr("Remove from batch"));
  for (QPushButton* button : {add, remove}) button->setAutoDefault(false);
  moves->addStretch(1);
  moves->addWidget(add);
  moves->addWidget(remove);
  moves->addStretch(1);
  lists->addWidget(availableGroup_, 1);
  lists->addLayout(moves);
  lists->addWidget(selectedGroup_, 1);
  layout->addLayout(lists, 1);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = AddButton(*buttons, QStringLiteral("OK"), tr("&OK"), QDialogButtonBox::AcceptRole);
  layout->addWidget(buttons);

  // currentRow is -1 when no item is current, and it is passed to the model as it is.
  connect(add, &QPushButton::clicked, this, [this] { Forward([this] { model_.AddClick(available_->currentRow()); }); });
  connect(remove, &QPushButton::clicked, this,
          [this] { Forward([this] { model_.RemoveClick(selected_->currentRow()); }); });
  connect(available_, &QListWidget::itemActivated, this,
          [this] { Forward([this] { model_.lbAvailableDblClick(available_->currentRow()); }); });
  connect(selected_, &QListWidget::itemActivated, this,
          [this] { Forward([this] { model_.lbSelectedDblClick(selected_->currentRow()); }); });
  // A drop into Selected is handled like the > button: the dropped row goes to AddClick. A drop
  // into Available goes to RemoveClick in the same way.
  connect(selected_, &DragListWidget::droppedFrom, this,
          [this](QListWidget*, int row) { Forward([this, row] { model_.AddClick(row); }); });
  connect(available_, &DragListWidget::droppedFrom, this,
          [this](QListWidget*, int row) { Forward([this, row] { model_.RemoveClick(row); }); });
  // OK finishes with whatever OKClick returns.
  connect(ok, &QPushButton::clicked, this, [this] { Finish(model_.OKClick()); });

  const QFontMetrics metrics = fontMetrics();
  resize(metrics.averageCharWidth() * 90, metrics.height() * 26);
}

void EditBatchReportsFormView::Opening() {
  // The title box is filled only when the dialog opens, so later calls to ShowModelState never
  // overwrite text the user is typing.
  title_->setText(FromCellText(model_.tbBatchTitle));
  ShowModelState();
}

void EditBatchReportsFormView::ShowModelState() {
  setWindowTitle(FromCellText(model_.Caption));
  availableGroup_->setTitle(FromCellText(model_.AvailableCaption));
  selectedGroup_->setTitle(FromCellText(model_.SelectedCaption));
  // Both lists are rebuilt from the model's item and frame vectors on every refresh.
  ShowListItems(*available_, model_.Available, model_.AvailableFramed, -1);
  ShowListItems(*selected_, model_.Selected, model_.SelectedFramed, -1);
}

// --- the title prompt ------------------------------------------------------------------------

BatchTitleFormView::BatchTitleFormView(TfmBatchTitle& model, QWidget* parent) : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TfmBatchTitle::kCaption));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(FromCellText(TfmBatchTitle::kLabel), this);
  layout->addWidget(label);
  title_ = new QLineEdit(this);
  title_->setObjectName(QStringLiteral("tbBatchTitle"));
  title_->setMaxLength(static_cast<int>(TfmBatchTitle::kMaxLength));
  // The box is at least 50 average characters wide.
  title_->setMinimumWidth(title_->fontMetrics().averageCharWidth() * 50);
  label->setBuddy(title_);
  layout->addWidget(title_);
  auto* buttons = new QDialogButtonBox(this);
  // OK is the default button, but its enabled state follows OKEnabled in ShowModelState.
  ok_ = AddButton(*buttons, QStringLiteral("OK"), tr("&OK"), QDialogButtonBox::AcceptRole);
  ok_->setDefault(true);
  QPushButton* cancel = AddButton(*buttons, QStringLiteral("Cancel"), tr("&Cancel"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);

  // Edits go through Forward, and only user typing fires textEdited.
  connect(title_, &QLineEdit::textEdited, this,
          [this](const QString& text) { Forward([this, text] { model_.tbBatchTitleChange(ToCellText(text)); }); });
  // Enter in the box finishes the dialog only while OKEnabled is true, which matches the disabled
  // OK button.
  connect(title_, &QLineEdit::returnPressed, this, [this] {
    if (model_.OKEnabled()) Finish(model_.OKClick());
  });
  connect(ok_, &QPushButton::clicked, this, [this] { Finish(model_.OKClick()); });
  connect(cancel, &QPushButton::clicked, this, [this] { Finish(model_.CancelClick()); });
  // This view has no Opening override, so the OK button's first state is set here in the
  // constructor.
  ShowModelState();
}

void BatchTitleFormView::ShowModelState() { ok_->setEnabled(model_.OKEnabled()); }

}  // namespace quenchel
