/*
 * Shows a dialog where one class is picked from the model's list and confirmed with OK. The
 * constructor builds the non-editable list box and wires it, and Opening lets the model activate
 * before its items and current text are copied into the box. Each pick the user makes goes to the
 * model as text, and OK hands the model's OKClick answer to Finish.
 */
#include "setup/change_class_form_view.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "setup/change_class_form.h"
#include "shell/dialog_parts.h"

namespace quenchel {

ChangeClassFormView::ChangeClassFormView(TChangeClassForm& model, QWidget* parent)
    : ModelDialog(parent), model_(model) {
  // The caption is a constant of the model class, so the title is set once here and never
  // refreshed.
  setWindowTitle(FromCellText(TChangeClassForm::kCaption));
  auto* layout = new QVBoxLayout(this);

  // Not editable: the class is chosen from the list, so a half-typed name never counts
  // as a choice.
  activeClassCB_ = new QComboBox(this);
  activeClassCB_->setObjectName(QStringLiteral("ActiveClassCB"));
  activeClassCB_->setEditable(false);
  activeClassCB_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The minimum width is forty average characters; AdjustToContents can widen the box further for
  // long class names.
  activeClassCB_->setMinimumWidth(activeClassCB_->fontMetrics().averageCharWidth() * 40);
  layout->addWidget(activeClassCB_);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = AddButton(*buttons, QStringLiteral("OK"), FromCellText(TChangeClassForm::kOKButton),
                               QDialogButtonBox::AcceptRole);
  layout->addWidget(buttons);

  connect(activeClassCB_, &QComboBox::currentTextChanged, this,
          [this](const QString& text) { model_.ActiveClassCBChange(ToCellText(text)); });
  connect(ok, &QPushButton::clicked, this, [this] { Finish(model_.OKClick()); });
}

void ChangeClassFormView::Opening() {
  model_.FormActivate();
  ShowChoices();
}

void ChangeClassFormView::ShowChoices() {
  // Blocked so that clearing and refilling the box do not report each passing text to the model as
  // a pick.
  const QSignalBlocker quiet(activeClassCB_);
  activeClassCB_->clear();
  for (const std::string& name : model_.ActiveClassCB.Items) activeClassCB_->addItem(FromCellText(name));
  // If the model's text is not among the items, findText returns -1 and the box shows no current
  // item.
  activeClassCB_->setCurrentIndex(activeClassCB_->findText(FromCellText(model_.ActiveClassCB.Text), Qt::MatchExactly));
}

}  // namespace quenchel
