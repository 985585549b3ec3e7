/*
 * Shows one wizard page as a modal dialog with a large heading, a bold wrapped text, and Back,
 * Next and Cancel buttons. Each click goes to the model's handler, and Finish closes the dialog
 * with the handler's answer or keeps it open on None. Opening copies the page's caption, texts and
 * button visibility from the model just before the dialog shows.
 */
#include "shell/wizard_form_view.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "shell/dialog_parts.h"
#include "shell/wizard_form.h"

namespace quenchel {

WizardFormView::WizardFormView(WizardForm& model, QWidget* parent) : ModelDialog(parent), model_(model) {
  auto* layout = new QVBoxLayout(this);
  heading_ = AddHeadingPanel(*layout, this);
  QFont large = heading_->font();
  // The heading is half as large again as the inherited font, so a 9 pt font becomes 13.5 pt.
  large.setPointSizeF(large.pointSizeF() * 1.5);
  heading_->setFont(large);

  text_ = new QLabel(this);
  text_->setObjectName(QStringLiteral("WizardLabel"));
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont bold = text_->font();
  bold.setBold(true);
  text_->setFont(bold);
  // A minimum width of about 70 average characters makes long page texts wrap into lines of
  // readable length rather than a narrow column.
  text_->setMinimumWidth(text_->fontMetrics().averageCharWidth() * 70);
  layout->addWidget(text_, 1);

  auto* buttons = new QDialogButtonBox(this);
  back_ = AddButton(*buttons, QStringLiteral("Back"), FromCellText(WizardForm::kBackButton), QDialogButtonBox::ActionRole);
  next_ = AddButton(*buttons, QStringLiteral("Next"), FromCellText(WizardForm::kNextButton), QDialogButtonBox::ActionRole);
  cancel_ = AddButton(*buttons, QStringLiteral("Cancel"), FromCellText(WizardForm::kCancelButton),
                                  QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);

  // Clicks go straight to Finish instead of Forward, so the page is not redrawn after a handler
  // runs.
  connect(back_, &QPushButton::clicked, this, [this] { Finish(model_.BackClick()); });
  connect(next_, &QPushButton::clicked, this, [this] { Finish(model_.NextClick()); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Finish(model_.CancelClick()); });
}

void WizardFormView::Opening() {
  setWindowTitle(FromCellText(model_.Caption()));
  heading_->setText(FromCellText(model_.Heading()));
  text_->setText(FromCellText(model_.Text()));
  back_->setVisible(model_.BackVisible());
  next_->setVisible(model_.NextVisible());
  // The way on is where the keyboard starts; on the last page that is Cancel.
  (model_.NextVisible() ? next_ : cancel_)->setFocus();
}

}  // namespace quenchel
