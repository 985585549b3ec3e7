#pragma once
// One page of the set-up wizard: the heading, the page's text, and Back, Next and Cancel.

#include "shell/model_dialog.h"

class QLabel;
class QPushButton;

namespace quenchel {

class WizardForm;

class WizardFormView final : public ModelDialog {
  Q_OBJECT

 public:
  WizardFormView(WizardForm& model, QWidget* parent = nullptr);

 private:
  void Opening() override;

  WizardForm& model_;
  QLabel* heading_;
  QLabel* text_;
  QPushButton* back_;
  QPushButton* next_;
  QPushButton* cancel_;
};

}  // namespace quenchel
