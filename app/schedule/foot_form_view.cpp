/*
 * Builds the foot picker dialog over a TFootForm model and keeps the two in step. Each user action
 * reaches the model through Forward, which runs the model's handler and then calls ShowModelState
 * to copy the model's list, selection, radio buttons, Sorted box and OK state back into the
 * controls. Actions that may end the dialog go through Close, which shows the state and then hands
 * the model's ModalResult to Finish. While ShowModelState writes into the list, showing_ is set,
 * so the selection changes it causes are not sent back to the model as clicks.
 */
#include "schedule/foot_form_view.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

#include "platform/text_codec.h"
#include "schedule/foot_form.h"
#include "shell/dialog_parts.h"

namespace quenchel {

FootFormView::FootFormView(TFootForm& model, QWidget* parent) : ModelDialog(parent), model_(model) {
  auto* layout = new QVBoxLayout(this);
  AddHeadingPanel(*layout, this)->setText(FromCellText(TFootForm::kHeading));

  auto* group = new QGroupBox(FromCellText(TFootForm::kListGroup), this);
  auto* groupLayout = new QVBoxLayout(group);
  list_ = new QListWidget(group);
  list_->setObjectName(QStringLiteral("HorseFootLB"));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The filter lets eventFilter treat Return, Enter and Space in the list as a choice of the
  // current entry.
  list_->installEventFilter(this);
  groupLayout->addWidget(list_);
  layout->addWidget(group, 1);

  auto* options = new QHBoxLayout;
  thisFire_ = new QRadioButton(FromCellText(TFootForm::kThisFireButton), this);
  thisFire_->setObjectName(QStringLiteral("ThisFire"));
  allFires_ = new QRadioButton(FromCellText(TFootForm::kAllFiresButton), this);
  allFires_->setObjectName(QStringLiteral("AllFires"));
  sorted_ = new QCheckBox(FromCellText(TFootForm::kSortedBox), this);
  sorted_->setObjectName(QStringLiteral("Sorted"));
  options->addWidget(thisFire_);
  options->addWidget(allFires_);
  options->addStretch(1);
  options->addWidget(sorted_);
  layout->addLayout(options);

  auto* buttons = new QDialogButtonBox(this);
  ok_ = AddButton(*buttons, FromCellText(TFootForm::kOKButton), QDialogButtonBox::AcceptRole);
  ok_->setObjectName(QStringLiteral("OK"));
  QPushButton* cancel = AddButton(*buttons, FromCellText(TFootForm::kCancelButton), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("Cancel"));
  layout->addWidget(buttons);

  // Selections, not the cursor: the list puts its cursor on the first entry when it takes
  // the focus, which must not count as a choice.
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
    // Changes made by ShowModelState's own clear, addItems or setCurrentRow land here too;
    // forwarding them would report the model's own state back to it as a user click.
    if (showing_) return;
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    // With nothing selected, for example after clearSelection, the model receives nullopt rather
    // than a row.
    const std::optional<int> row =
        selected.isEmpty() ? std::nullopt : std::optional<int>(list_->row(selected.front()));
    Forward([&] { model_.HorseFootLBClick(row); });
  });
  // The click before a double click has already reported the row, so HorseFootLBDblClick acts on
  // it and its result closes the dialog.
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { Close(model_.HorseFootLBDblClick()); });
  connect(thisFire_, &QRadioButton::clicked, this, [this] { Forward([this] { model_.ThisFireClick(); }); });
  connect(allFires_, &QRadioButton::clicked, this, [this] { Forward([this] { model_.AllFiresClick(); }); });
  connect(sorted_, &QCheckBox::clicked, this, [this](bool checked) { Forward([&] { model_.SortedClick(checked); }); });
  connect(ok_, &QPushButton::clicked, this, [this] { Close(model_.OKClick()); });
  connect(cancel, &QPushButton::clicked, this, [this] { Close(model_.CancelClick()); });

  const QFontMetrics metrics = fontMetrics();
  // The size is in character units, 48 average widths by 26 line heights, so it grows with the
  // font.
  resize(metrics.averageCharWidth() * 48, metrics.height() * 26);
}

void FootFormView::Opening() {
  Forward([this] { model_.FormShow(); });
  // The focus goes to the list after FormShow has filled it through Forward.
  list_->setFocus();
}

bool FootFormView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
      // The entry under the cursor is chosen, as a double click chooses it.
      const int row = list_->currentRow();
      // The current row is reported first so the double-click handler acts on it; with no current
      // row (-1) only the double-click handler runs, on whatever the model already held.
      if (row >= 0) model_.HorseFootLBClick(row);
      Close(model_.HorseFootLBDblClick());
      // Returning true keeps the list from handling the key as well.
      return true;
    }
  }
  return ModelDialog::eventFilter(watched, event);
}

void FootFormView::Forward(const std::function<void()>& event) {
  event();
  ShowModelState();
}

void FootFormView::Close(ModalResult result) {
  ShowModelState();
  Finish(result);
}

void FootFormView::ShowModelState() {
  showing_ = true;
  setWindowTitle(FromCellText(model_.Caption));
  QStringList entries;
  for (const std::string& entry : model_.HorseFootLB()) entries << FromCellText(entry);
  bool same = list_->count() == entries.size();
  for (int i = 0; same && i < entries.size(); ++i) same = list_->item(i)->text() == entries[i];
  // The list is rebuilt only when a text or the count differs, so a forwarded event that leaves
  // the entries alone does not clear the list and reset its cursor and scroll position.
  if (!same) {
    list_->clear();
    list_->addItems(entries);
  }
  // In single selection, setting the current row also selects it; without a model index both the
  // selection and the cursor are cleared.
  if (const std::optional<int> index = model_.ItemIndex()) {
    list_->setCurrentRow(*index);
  } else {
    list_->clearSelection();
    list_->setCurrentRow(-1);
  }
  thisFire_->setChecked(model_.ThisFireChecked());
  allFires_->setChecked(model_.AllFiresChecked());
  sorted_->setChecked(model_.SortedChecked());
  ok_->setEnabled(model_.OKEnabled());
  showing_ = false;
}

}  // namespace quenchel
