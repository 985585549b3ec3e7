#pragma once
// "Print Score Sheet": the round box, the field choices (a press on a choice toggles it,
// framed green or red), the two options and the Print Preview, Print and Cancel buttons.

#include "shell/model_dialog.h"

class QCheckBox;
class QComboBox;

namespace quenchel {

class GridView;
class TPrintScoreSheetForm;

class PrintScoreSheetFormView final : public ModelDialog {
  Q_OBJECT

 public:
  PrintScoreSheetFormView(TPrintScoreSheetForm& model, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Opening() override;
  void ShowModelState() override;

  TPrintScoreSheetForm& model_;
  QComboBox* round_;
  GridView* fields_;
  QCheckBox* enteredScores_;
  QCheckBox* teams_;
};

}  // namespace quenchel
