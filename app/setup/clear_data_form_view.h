#pragma once
// The clear-data utility's window: the four boxes in their two groups with their notes,
// the status label and the list of competitors to be deleted, the action and Close.

#include "shell/model_dialog.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace quenchel {

class TfmClearData;

class ClearDataFormView final : public ModelDialog {
  Q_OBJECT

 public:
  ClearDataFormView(TfmClearData& model, QWidget* parent = nullptr);

 private:
  void ShowModelState() override;
  void Opening() override;

  TfmClearData& model_;
  QCheckBox* nonActive_;
  QCheckBox* deleteAll_;
  QCheckBox* deleteScores_;
  QCheckBox* renumber_;
  QLabel* status_;
  QListWidget* toDelete_;
  QPushButton* action_;
};

}  // namespace quenchel
