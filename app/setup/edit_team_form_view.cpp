/*
 * Builds the team name prompt: one edit mirrored into TEditTeamForm::Name, with OK enabled
 * according to the model's OKEnabled, which ShowModelState reapplies.
 */
#include "setup/edit_team_form_view.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "setup/edit_team_form.h"
#include "shell/dialog_parts.h"

namespace quenchel {

EditTeamFormView::EditTeamFormView(TEditTeamForm& model, QWidget* parent) : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TEditTeamForm::kCaption));
  auto* layout = new QVBoxLayout(this);
  QLabel* heading = AddHeadingPanel(*layout, this);
  heading->setText(FromCellText(TEditTeamForm::kHeading));

  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("Name"));
  // The edit cannot take more characters than the model's name limit.
  name_->setMaxLength(static_cast<int>(TEditTeamForm::kMaxNameLength));
  name_->setMinimumWidth(name_->fontMetrics().averageCharWidth() * 50);
  layout->addWidget(name_);

  auto* buttons = new QDialogButtonBox(this);
  ok_ = AddButton(*buttons, QStringLiteral("OK"), FromCellText(TEditTeamForm::kOKButton), QDialogButtonBox::AcceptRole);
  ok_->setDefault(true);
  QPushButton* close = AddButton(*buttons, QStringLiteral("Close"), FromCellText(TEditTeamForm::kCloseButton),
                                 QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);

  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // Each typed change is stored in the model through Forward; setText in Opening emits no
    // textEdited.
    Forward([this, &text] { model_.Name = ToCellText(text); });
  });
  // Enter in the name confirms it, as the default button does.
  connect(name_, &QLineEdit::returnPressed, this, [this] { Finish(model_.OKClick()); });
  connect(ok_, &QPushButton::clicked, this, [this] { Finish(model_.OKClick()); });
  connect(close, &QPushButton::clicked, this, [this] { Finish(model_.CloseClick()); });
}

void EditTeamFormView::Opening() {
  // The current name is selected so that typing replaces it. ShowModelState then sets OK's enabled
  // state for that starting name.
  name_->setText(FromCellText(model_.Name));
  name_->selectAll();
  name_->setFocus();
  ShowModelState();
}

void EditTeamFormView::ShowModelState() { ok_->setEnabled(model_.OKEnabled()); }

}  // namespace quenchel
