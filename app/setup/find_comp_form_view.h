#pragma once
// Batch Edit's finder: a list of every competitor's name and the chosen one's number.
// Enter in the list confirms, as OK does.

#include "shell/model_dialog.h"

class QComboBox;
class QLabel;

namespace quenchel {

class TfmFindComp;

class FindCompFormView final : public ModelDialog {
  Q_OBJECT

 public:
  FindCompFormView(TfmFindComp& model, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Opening() override;
  void ShowModelState() override;

  TfmFindComp& model_;
  QComboBox* names_;
  QLabel* number_;
};

}  // namespace quenchel
