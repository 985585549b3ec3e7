#pragma once
// The foot picker's window: the free feet in a list, This Fire / All Fires, Sorted, OK and
// Cancel. The caption shows what the model's caption holds.

#include <functional>

#include "shell/model_dialog.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace quenchel {

class TFootForm;

class FootFormView final : public ModelDialog {
  Q_OBJECT

 public:
  FootFormView(TFootForm& model, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Opening() override;
  // Runs a model event and shows the outcome.
  void Forward(const std::function<void()>& event);
  // Runs a model event that may close the window.
  void Close(ModalResult result);
  void ShowModelState();

  TFootForm& model_;
  QListWidget* list_;
  QRadioButton* thisFire_;
  QRadioButton* allFires_;
  QCheckBox* sorted_;
  QPushButton* ok_;
  bool showing_ = false;  // set while the view writes the model's state into its controls
};

}  // namespace quenchel
