/*
 * Shows a one-line text form as a dialog with a heading, an edit field, and OK and Clear buttons.
 * Edits are copied into the model, and Return and OK end the dialog with the model's result. Clear
 * goes through the model, whose state ShowModelState redraws.
 */
#include "prompts/text_edit_form_view.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "prompts/text_edit_form.h"
#include "shell/dialog_parts.h"

namespace quenchel {

TextEditFormView::TextEditFormView(TextEditForm& model, QWidget* parent) : ModelDialog(parent), model_(model) {
  auto* layout = new QVBoxLayout(this);
  heading_ = AddHeadingPanel(*layout, this);
  edit_ = new QLineEdit(this);
  // The field's object name is the model's edit-control name, which ShowModelState compares with
  // ActiveControl to decide whether the field gets focus.
  edit_->setObjectName(FromCellText(TextEditForm::kEditControl));
  edit_->setMinimumWidth(edit_->fontMetrics().averageCharWidth() * 40);
  layout->addWidget(edit_);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = AddButton(*buttons, QStringLiteral("OK"), tr("&O K"), QDialogButtonBox::AcceptRole);
  QPushButton* clear = AddButton(*buttons, QStringLiteral("Clear"), tr("&Clear"), QDialogButtonBox::ActionRole);
  layout->addWidget(buttons);

  connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) { model_.Edit = ToCellText(text); });
  connect(edit_, &QLineEdit::returnPressed, this, [this] { Finish(model_.EditKeyPress('\r')); });
  connect(ok, &QPushButton::clicked, this, [this] { Finish(model_.OKClick()); });
  connect(clear, &QPushButton::clicked, this, [this] { Forward([this] { model_.ClearClick(); }); });
}

void TextEditFormView::Opening() {
  // FormActivate runs before the widgets are filled, so they show whatever it leaves in the model.
  model_.FormActivate();
  ShowModelState();
}

void TextEditFormView::ShowModelState() {
  setWindowTitle(FromCellText(model_.Heading));
  heading_->setText(FromCellText(model_.Heading));
  edit_->setText(FromCellText(model_.Edit));
  if (model_.ActiveControl() == TextEditForm::kEditControl) edit_->setFocus();
}

}  // namespace quenchel
