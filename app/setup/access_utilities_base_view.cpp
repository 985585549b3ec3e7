/*
 * Shows the password prompt for a TAccessUtilitiesBase model. Each user edit copies the field's
 * text into model_.Password, and OK or Enter in the field passes OKClick's result to Finish.
 * Opening activates the model first, then empties the field and gives it the focus.
 */
#include "setup/access_utilities_base_view.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "setup/access_utilities_base.h"
#include "shell/dialog_parts.h"

namespace quenchel {

AccessUtilitiesBaseView::AccessUtilitiesBaseView(TAccessUtilitiesBase& model, QWidget* parent)
    : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TAccessUtilitiesBase::kHeading));
  auto* layout = new QVBoxLayout(this);
  AddHeadingPanel(*layout, this)->setText(FromCellText(TAccessUtilitiesBase::kHeading));
  auto* form = new QFormLayout;
  password_ = new QLineEdit(this);
  password_->setObjectName(QStringLiteral("Password"));
  password_->setEchoMode(QLineEdit::Password);
  password_->setMinimumWidth(password_->fontMetrics().averageCharWidth() * 24);
  form->addRow(FromCellText(TAccessUtilitiesBase::kPasswordLabel), password_);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = AddButton(*buttons, QStringLiteral("OK"), FromCellText(TAccessUtilitiesBase::kOKButton),
                              QDialogButtonBox::AcceptRole);
  layout->addWidget(buttons);

  // textEdited fires only for user typing, not for the clear() in Opening, so emptying the field
  // does not change model_.Password.
  connect(password_, &QLineEdit::textEdited, this, [this](const QString& text) { model_.Password = ToCellText(text); });
  connect(password_, &QLineEdit::returnPressed, this, [this] { Finish(model_.OKClick()); });
  connect(ok, &QPushButton::clicked, this, [this] { Finish(model_.OKClick()); });
}

void AccessUtilitiesBaseView::Opening() {
  model_.FormActivate();
  password_->clear();
  password_->setFocus();
}

}  // namespace quenchel
