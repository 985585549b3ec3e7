/*
 * Shows a time picker as a dialog with a read-only time field, an hour list, a minute list, a
 * day-hour-minute label and an OK button. Opening lets the model prepare, then fills both lists
 * with the model's entries and selected rows. A selection in either list reports its row to the
 * model, and ShowModelState copies the model's time, label and selected rows back. Signals are
 * blocked whenever the view itself changes list contents or selection, so those changes do not
 * echo back to the model.
 */
#include "prompts/time_form_view.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "platform/text_codec.h"
#include "prompts/time_form.h"
#include "shell/dialog_parts.h"

namespace quenchel {

namespace {

// Each list is at least two "0000" widths wide and twelve text lines high, and only one row can be
// selected.
QListWidget* NewTimeList(QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  const QFontMetrics metrics = list->fontMetrics();
  list->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("0000")) * 2);
  list->setMinimumHeight(metrics.height() * 12);
  return list;
}

// An index below zero leaves the refilled list with no row chosen.
void Fill(QListWidget& list, const std::vector<std::string>& entries, int selected) {
  const QSignalBlocker quiet(list);
  list.clear();
  for (const std::string& entry : entries) list.addItem(FromCellText(entry));
  if (selected >= 0) list.setCurrentRow(selected);
}

// A negative index clears the selection, so a model with no hour or minute chosen shows none.
void Select(QListWidget& list, int selected) {
  const QSignalBlocker quiet(list);
  if (selected >= 0)
    list.setCurrentRow(selected);
  else
    list.clearSelection();
}

}  // namespace

// Without system buttons the picker closes only through OK (or Escape); the caller reads
// the picked time either way.
TimeFormView::TimeFormView(TTimeForm& model, QWidget* parent)
    : ModelDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), model_(model) {
  auto* layout = new QVBoxLayout(this);
  pnlTop_ = AddHeadingPanel(*layout, this);

  auto* grid = new QGridLayout;
  pnlTop_->setObjectName(QStringLiteral("pnlTop"));
  time_ = new QLineEdit(this);
  time_->setObjectName(QStringLiteral("Time"));
  time_->setReadOnly(true);
  time_->setAlignment(Qt::AlignCenter);
  time_->setMaximumWidth(time_->fontMetrics().horizontalAdvance(QStringLiteral("000:000")) * 2);
  hoursLB_ = NewTimeList(this);
  minsLB_ = NewTimeList(this);
  hoursLB_->setObjectName(QStringLiteral("HoursLB"));
  minsLB_->setObjectName(QStringLiteral("MinsLB"));
  grid->addWidget(new QLabel(tr("Time"), this), 0, 0);
  grid->addWidget(new QLabel(tr("Hour"), this), 0, 1);
  grid->addWidget(new QLabel(tr("Minute"), this), 0, 2);
  grid->addWidget(time_, 1, 0, Qt::AlignTop);
  grid->addWidget(hoursLB_, 1, 1);
  grid->addWidget(minsLB_, 1, 2);
  layout->addLayout(grid);

  lblDayHourMinute_ = new QLabel(this);
  lblDayHourMinute_->setObjectName(QStringLiteral("lblDayHourMinute"));
  lblDayHourMinute_->setAlignment(Qt::AlignCenter);
  layout->addWidget(lblDayHourMinute_);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = AddButton(*buttons, QStringLiteral("OK"), tr("&OK"), QDialogButtonBox::AcceptRole);
  layout->addWidget(buttons);

  // Selection rather than clicks, so that choosing with the arrow keys counts as well.
  connect(hoursLB_, &QListWidget::itemSelectionChanged, this, [this] { Picked(*hoursLB_, &TTimeForm::HoursLBClick); });
  connect(minsLB_, &QListWidget::itemSelectionChanged, this, [this] { Picked(*minsLB_, &TTimeForm::MinsLBClick); });
  connect(ok, &QPushButton::clicked, this, [this] { Finish(model_.OKClick()); });
}

void TimeFormView::Opening() {
  model_.FormShow();
  setWindowTitle(FromCellText(model_.Caption));
  pnlTop_->setText(FromCellText(model_.pnlTopCaption));
  Fill(*hoursLB_, model_.HoursLB(), model_.HoursLBIndex());
  Fill(*minsLB_, model_.MinsLB(), model_.MinsLBIndex());
  ShowModelState();
}

void TimeFormView::Picked(QListWidget& list, void (TTimeForm::*click)(int)) {
  const QList<QListWidgetItem*> selected = list.selectedItems();
  // A change that leaves no single row selected is not reported to the model.
  if (selected.size() != 1) return;
  const int row = list.row(selected.front());
  // The member pointer lets one method serve both lists: HoursLBClick or MinsLBClick gets the
  // picked row.
  Forward([this, click, row] { (model_.*click)(row); });
}

void TimeFormView::ShowModelState() {
  time_->setText(FromCellText(model_.Time()));
  lblDayHourMinute_->setText(FromCellText(model_.lblDayHourMinute()));
  Select(*hoursLB_, model_.HoursLBIndex());
  Select(*minsLB_, model_.MinsLBIndex());
}

}  // namespace quenchel
