#pragma once
// The common shape of the views over form models: a modal dialog that forwards the
// user's events to its model, shows the model again afterwards, and closes with the
// result the model's handler answers.

#include <QDialog>
#include <functional>

#include "platform/form_host.h"

namespace quenchel {

class ModelDialog : public QDialog {
  Q_OBJECT

 public:
  // Runs the dialog modally. Closing it by the window frame or Escape answers Cancel.
  ModalResult Run();

 protected:
  explicit ModelDialog(QWidget* parent, Qt::WindowFlags flags = {});
  // Called just before the dialog opens: the model's activation and the first refresh.
  virtual void Opening() {}
  // Hands the model what it measures by (a grid's client width); Forward calls it
  // before every event.
  virtual void PrepareModel() {}
  // Shows the model's state in the controls; Forward calls it after every event.
  virtual void ShowModelState() {}
  // Hands a user event to the model, then shows the model's state and runs `afterwards`
  // (moving the focus, say). An event that arrives meanwhile (a control that signals as
  // the view sets it, a field that loses the focus to a message box) is dropped: the
  // model hears each user event once and never while the view shows its state.
  void Forward(const std::function<void()>& event, const std::function<void()>& afterwards = {});
  // True while Forward runs.
  bool Forwarding() const noexcept { return forwarding_; }
  // Closes with a handler's result; None keeps the dialog open.
  void Finish(ModalResult result);
  // Enter moves on to the next control as Tab does (on a push button it presses it) and
  // never closes the dialog. Off unless a view asks for it.
  void SetEnterMovesToNextField(bool moves) noexcept { enterMovesToNextField_ = moves; }
  // Enter on a focused button presses it, as Space does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ModalResult result_ = ModalResult::Cancel;
  bool forwarding_ = false;
  bool enterMovesToNextField_ = false;
};

}  // namespace quenchel
