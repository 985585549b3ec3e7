#pragma once
// The score-field swap's window: the active class's scores under their field titles; a
// field column moves by dragging its title onto another field column, or with Ctrl+Left
// and Ctrl+Right on the selected column.

#include "shell/model_dialog.h"

class QLabel;

namespace quenchel {

class GridView;
class TSwapScoreField;

class SwapScoreFieldView final : public ModelDialog {
  Q_OBJECT

 public:
  SwapScoreFieldView(TSwapScoreField& model, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Opening() override;
  void ShowModelState() override;
  // Moves the field column `from` to `to` and keeps it selected.
  void Move(int from, int to);

  TSwapScoreField& model_;
  QLabel* className_;
  GridView* grid_;
  int dragFrom_ = -1;
};

}  // namespace quenchel
