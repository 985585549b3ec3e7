#include "shell/model_dialog.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace quenchel {

ModelDialog::ModelDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

ModalResult ModelDialog::Run() {
  result_ = ModalResult::Cancel;
  Opening();
  exec();
  return result_;
}

void ModelDialog::Forward(const std::function<void()>& event, const std::function<void()>& afterwards) {
  if (forwarding_) return;
  // Cleared however the event ends, so that a failed event does not silence the view.
  struct Cleared {
    bool& flag;
    ~Cleared() { flag = false; }
  } cleared{forwarding_};
  forwarding_ = true;
  PrepareModel();
  event();
  ShowModelState();
  if (afterwards) afterwards();
}

void ModelDialog::Finish(ModalResult result) {
  if (result == ModalResult::None) return;
  result_ = result;
  done(result == ModalResult::Cancel || result == ModalResult::No ? QDialog::Rejected : QDialog::Accepted);
}

void ModelDialog::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && enterMovesToNextField_) {
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
      button->click();
    else
      focusNextChild();
    return;
  }
  auto* button = qobject_cast<QAbstractButton*>(focusWidget());
  if (enter && button != nullptr && event->modifiers() == Qt::NoModifier) {
    button->click();
    // A choice among radio buttons is made, not acted on: Enter goes on to the window's
    // default button, where it has one.
    if (qobject_cast<QRadioButton*>(button) != nullptr) QDialog::keyPressEvent(event);
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace quenchel
