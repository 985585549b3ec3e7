#pragma once
// The label list window ("Label"): the kept layouts and the buttons that view, add and
// delete them.

#include "shell/model_dialog.h"

class QPushButton;

namespace quenchel {

class GridView;
class TLabelsGridForm;

class LabelsGridFormView final : public ModelDialog {
  Q_OBJECT

 public:
  LabelsGridFormView(TLabelsGridForm& model, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Opening() override;
  void ShowModelState() override;

  TLabelsGridForm& model_;
  GridView* grid_;
  QPushButton* delete_;
};

}  // namespace quenchel
