/*
 * Builds the active report chooser and passes its choices to a TChangeActiveReportForm. Each
 * change to the drop-down's current text, whether typed or picked, is sent to ActiveReportCBChange
 * as cell text. Opening refills the items and sets the current text with the drop-down's signals
 * blocked, so the refill itself is never reported. OK and Cancel close the dialog with whatever
 * OKClick or CancelClick returns.
 */
#include "reports/change_report_form_view.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "reports/change_report_form.h"
#include "shell/dialog_parts.h"

namespace quenchel {

ChangeReportFormView::ChangeReportFormView(TChangeActiveReportForm& model, QWidget* parent)
    : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TChangeActiveReportForm::kCaption));
  auto* layout = new QVBoxLayout(this);
  AddHeadingPanel(*layout, this)->setText(FromCellText(TChangeActiveReportForm::kHeading));
  auto* label = new QLabel(FromCellText(TChangeActiveReportForm::kLabel), this);
  layout->addWidget(label);

  // Editable: a typed name that is no report's makes no report active.
  activeReportCB_ = new QComboBox(this);
  activeReportCB_->setObjectName(QStringLiteral("ActiveReportCB"));
  activeReportCB_->setEditable(true);
  // NoInsert stops a typed name from being added to the list when Enter is pressed.
  activeReportCB_->setInsertPolicy(QComboBox::NoInsert);
  activeReportCB_->setMinimumWidth(activeReportCB_->fontMetrics().averageCharWidth() * 50);
  label->setBuddy(activeReportCB_);
  layout->addWidget(activeReportCB_);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = AddButton(*buttons, QStringLiteral("OK"), FromCellText(TChangeActiveReportForm::kOKButton),
                              QDialogButtonBox::AcceptRole);
  QPushButton* cancel = AddButton(*buttons, QStringLiteral("Cancel"),
                                  FromCellText(TChangeActiveReportForm::kCancelButton), QDialogButtonBox::RejectRole);
  ok->setDefault(true);
  layout->addWidget(buttons);

  // currentTextChanged fires for each keystroke as well as for each pick, so the model sees every
  // partial name.
  connect(activeReportCB_, &QComboBox::currentTextChanged, this,
          [this](const QString& text) { model_.ActiveReportCBChange(ToCellText(text)); });
  connect(ok, &QPushButton::clicked, this, [this] { Finish(model_.OKClick()); });
  connect(cancel, &QPushButton::clicked, this, [this] { Finish(model_.CancelClick()); });
}

void ChangeReportFormView::Opening() {
  // The blocker keeps clear, addItem and setCurrentText from calling ActiveReportCBChange during
  // the refill.
  const QSignalBlocker quiet(activeReportCB_);
  activeReportCB_->clear();
  for (const std::string& name : model_.Items) activeReportCB_->addItem(FromCellText(name));
  activeReportCB_->setCurrentText(FromCellText(model_.Text));
}

}  // namespace quenchel
