#pragma once
// The striker picker's window: the team filter, the striker list, the hint, OK and
// Cancel. Enter in the striker list confirms the choice.

#include "shell/model_dialog.h"

class QComboBox;

namespace quenchel {

class TStrikerBase;

class StrikerBaseView final : public ModelDialog {
  Q_OBJECT

 public:
  StrikerBaseView(TStrikerBase& model, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Opening() override;
  void ShowModelState() override;

  TStrikerBase& model_;
  QComboBox* teamCB_;
  QComboBox* strikerCB_;
};

}  // namespace quenchel
