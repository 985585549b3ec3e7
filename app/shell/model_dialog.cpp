#include "shell/model_dialog.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace quenchel {

ModelDialog::ModelDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

ModalResult ModelDialog::Run() {
  result_ = ModalResult::Cancel;
  Opening();
  exec();
  return result_;
}

void ModelDialog::Finish(ModalResult result) {
  if (result == ModalResult::None) return;
  result_ = result;
  done(result == ModalResult::Cancel || result == ModalResult::No ? QDialog::Rejected : QDialog::Accepted);
}

void ModelDialog::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  auto* button = qobject_cast<QAbstractButton*>(focusWidget());
  if (enter && button != nullptr && event->modifiers() == Qt::NoModifier) {
    button->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace quenchel
