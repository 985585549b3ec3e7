/*
 * Shows a date form as a dialog with a calendar and, beneath it, the chosen date and its weekday.
 * A calendar selection is forwarded to the model, and ShowModelState reads the date, its text and
 * its day name back from the model. OK, Cancel and activating a day end the dialog with the
 * model's answer. Dates cross between std::chrono and QDate only at this boundary.
 */
#include "prompts/get_date_form_view.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <chrono>

#include "platform/text_codec.h"
#include "prompts/get_date_form.h"
#include "shell/dialog_parts.h"

namespace quenchel {

namespace {

// QDate takes plain ints, so the chrono fields are unwrapped; month and day convert only to
// unsigned, so they pass through unsigned first.
QDate ToQDate(std::chrono::year_month_day date) {
  return QDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
               static_cast<int>(static_cast<unsigned>(date.day())));
}

std::chrono::year_month_day FromQDate(const QDate& date) {
  return std::chrono::year{date.year()} / date.month() / date.day();
}

}  // namespace

GetDateFormView::GetDateFormView(GetDateForm& model, QWidget* parent) : ModelDialog(parent), model_(model) {
  auto* layout = new QVBoxLayout(this);
  heading_ = AddHeadingPanel(*layout, this);
  calendar_ = new QCalendarWidget(this);
  calendar_->setObjectName(QStringLiteral("Calendar"));
  calendar_->setGridVisible(true);
  layout->addWidget(calendar_);

  auto* chosen = new QHBoxLayout;
  dateText_ = new QLabel(this);
  dayName_ = new QLabel(this);
  dateText_->setObjectName(QStringLiteral("DateText"));
  dayName_->setObjectName(QStringLiteral("DayNameText"));
  QFont bold = dateText_->font();
  bold.setBold(true);
  dateText_->setFont(bold);
  dayName_->setFont(bold);
  chosen->addStretch();
  chosen->addWidget(dateText_);
  // The gap between the date and the day name is two average character widths of the bold font.
  chosen->addSpacing(dateText_->fontMetrics().averageCharWidth() * 2);
  chosen->addWidget(dayName_);
  chosen->addStretch();
  layout->addLayout(chosen);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = AddButton(*buttons, QStringLiteral("OK"), tr("&OK"), QDialogButtonBox::AcceptRole);
  QPushButton* cancel = AddButton(*buttons, QStringLiteral("Cancel"), tr("&Cancel"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);

  // A selection change fires for arrow-key moves as well as clicks, so each move updates the
  // model's date.
  connect(calendar_, &QCalendarWidget::selectionChanged, this,
          [this] { Forward([this] { model_.CalendarClick(FromQDate(calendar_->selectedDate())); }); });
  connect(ok, &QPushButton::clicked, this, [this] { Finish(model_.OKClick()); });
  // Enter on a day, or a double click on it, takes that day as OK does.
  connect(calendar_, &QCalendarWidget::activated, this, [this](const QDate& date) {
    Forward([this, date] { model_.CalendarClick(FromQDate(date)); });
    Finish(model_.OKClick());
  });
  connect(cancel, &QPushButton::clicked, this, [this] { Finish(model_.CancelClick()); });
}

void GetDateFormView::Opening() {
  setWindowTitle(FromCellText(model_.Heading));
  heading_->setText(FromCellText(model_.Heading));
  ShowModelState();
}

void GetDateFormView::ShowModelState() {
  {
    // The blocker keeps setSelectedDate from raising selectionChanged, which would send the
    // model's own date back to it as a click.
    const QSignalBlocker quiet(calendar_);
    calendar_->setSelectedDate(ToQDate(model_.Date()));
  }
  dateText_->setText(FromCellText(model_.DateText()));
  dayName_->setText(FromCellText(model_.DayNameText()));
}

}  // namespace quenchel
