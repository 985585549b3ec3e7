/*
 * Builds the competitor finder: a combo box of the model's NameItems and a label showing CompNo. A
 * chosen name is forwarded as NameCB followed by NameCBChange, and ShowModelState then shows the
 * number the model found. Enter in the combo box and OK both finish with OKClick.
 */
#include "setup/find_comp_form_view.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "setup/find_comp_form.h"
#include "shell/dialog_parts.h"

namespace quenchel {

FindCompFormView::FindCompFormView(TfmFindComp& model, QWidget* parent) : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TfmFindComp::kCaption));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  names_ = new QComboBox(this);
  names_->setObjectName(QStringLiteral("NameCB"));
  names_->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
  names_->installEventFilter(this);
  connect(names_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    // Changes that arrive while a Forward is already running are not sent to the model again.
    if (Forwarding()) return;
    Forward([this, text] {
      model_.NameCB = ToCellText(text);
      model_.NameCBChange();
    });
  });
  form->addRow(FromCellText(TfmFindComp::kNameLabel), names_);
  number_ = new QLabel(this);
  number_->setObjectName(QStringLiteral("CompNo"));
  form->addRow(FromCellText(TfmFindComp::kNumberLabel), number_);
  layout->addLayout(form);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok =
      AddButton(*buttons, QStringLiteral("OK"), FromCellText(TfmFindComp::kOKButton), QDialogButtonBox::AcceptRole);
  QPushButton* cancel = AddButton(*buttons, QStringLiteral("Cancel"), FromCellText(TfmFindComp::kCancelButton),
                                  QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { Finish(model_.OKClick()); });
  connect(cancel, &QPushButton::clicked, this, [this] { Finish(model_.CancelClick()); });
}

void FindCompFormView::Opening() {
  {
    // Adding the first item to an empty combo box makes it current and emits currentTextChanged.
    // Blocking signals keeps the model from hearing about the fill, and index -1 then leaves no
    // name chosen.
    const QSignalBlocker quiet(names_);
    names_->clear();
    for (const std::string& name : model_.NameItems) names_->addItem(FromCellText(name));
    names_->setCurrentIndex(-1);
  }
  ShowModelState();
  names_->setFocus();
}

bool FindCompFormView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == names_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return and Enter confirm as OK does, and the key is consumed so the combo box does not
    // handle it too.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Finish(model_.OKClick());
      return true;
    }
  }
  return ModelDialog::eventFilter(watched, event);
}

void FindCompFormView::ShowModelState() { number_->setText(FromCellText(model_.CompNo)); }

}  // namespace quenchel
