/*
 * Shows a value form as a dialog with a heading, a labelled entry field and an optional forge
 * titles field. Edits are copied into the model's fields as they are typed. Return in the value
 * field, OK and Cancel each end the dialog with the model's answer. Opening copies the model's
 * texts into the widgets.
 */
#include "prompts/get_value_form_view.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "prompts/get_value_form.h"
#include "shell/dialog_parts.h"
#include "shell/typed_text_filter.h"

namespace quenchel {

GetValueFormView::GetValueFormView(GetValueForm& model, QWidget* parent) : ModelDialog(parent), model_(model) {
  auto* layout = new QVBoxLayout(this);
  heading_ = AddHeadingPanel(*layout, this);

  auto* fields = new QFormLayout;
  // The form layout is kept so that Opening can hide or show the forge titles row.
  fields_ = fields;
  inputText_ = new QLabel(this);
  inputText_->setObjectName(QStringLiteral("InputText"));
  editValue_ = new QLineEdit(this);
  editValue_->setObjectName(QStringLiteral("EditValue"));
  // There is room for about twelve average characters; the titles field gets thirty.
  editValue_->setMinimumWidth(editValue_->fontMetrics().averageCharWidth() * 12);
  FilterTyping(*editValue_, &GetValueForm::AcceptsTyped);
  fields->addRow(inputText_, editValue_);
  forgeTitles_ = new QLineEdit(this);
  forgeTitles_->setObjectName(QStringLiteral("ForgeTitles"));
  forgeTitles_->setMinimumWidth(forgeTitles_->fontMetrics().averageCharWidth() * 30);
  fields->addRow(FromCellText(GetValueForm::kForgeTitlesLabel), forgeTitles_);
  layout->addLayout(fields);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = AddButton(*buttons, QStringLiteral("OK"), tr("&O K"), QDialogButtonBox::AcceptRole);
  QPushButton* cancel = AddButton(*buttons, QStringLiteral("Cancel"), tr("&Cancel"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);

  // textEdited fires only for the user's edits and not for setText, so filling the fields in
  // Opening writes nothing back into the model.
  connect(editValue_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.EditValue = ToCellText(text); });
  // Return is handed to the model as a carriage-return key press, and the model's result ends the
  // dialog.
  connect(editValue_, &QLineEdit::returnPressed, this, [this] { Finish(model_.EditValueKeyPress('\r')); });
  connect(forgeTitles_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.ForgeTitles = ToCellText(text); });
  connect(ok, &QPushButton::clicked, this, [this] { Finish(model_.OKClick()); });
  connect(cancel, &QPushButton::clicked, this, [this] { Finish(model_.CancelClick()); });
}

void GetValueFormView::Opening() {
  setWindowTitle(FromCellText(model_.Caption));
  heading_->setText(FromCellText(model_.Heading));
  inputText_->setText(FromCellText(model_.InputText));
  editValue_->setText(FromCellText(model_.EditValue));
  forgeTitles_->setText(FromCellText(model_.ForgeTitles));
  fields_->setRowVisible(forgeTitles_, model_.ForgeTitlesVisible);
  // The whole value is selected, so typing replaces it.
  editValue_->selectAll();
  editValue_->setFocus();
}

}  // namespace quenchel
