#pragma once
// The class list's window: the long names of the classes in one column, with Add, Edit,
// Delete and Close.

#include "shell/model_dialog.h"

class QKeyEvent;
class QPushButton;

namespace quenchel {

class GridView;
class TClassGridForm;

class ClassGridFormView final : public ModelDialog {
  Q_OBJECT

 public:
  ClassGridFormView(TClassGridForm& model, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Opening() override;
  // Arrows, Page Up/Down, Home and End mark a row (Enter or Space open it through the
  // grid's keyChosen). Answers whether the key was used.
  bool GridKeyPress(const QKeyEvent& key);
  // Every model event measures the grid at its current client width.
  void PrepareModel() override;
  void ShowModelState() override;

  TClassGridForm& model_;
  GridView* grid_;
  QPushButton* add_;
  QPushButton* edit_;
  QPushButton* delete_;
};

}  // namespace quenchel
