#pragma once
// The score grid window: the class's heading, the score grid, the totals box and the
// buttons. The grid takes the focus; Enter on a row edits it as a double click does.

#include <memory>

#include "shell/model_dialog.h"

class QLabel;

namespace quenchel {

class GridView;
class TScoreGridForm;
class TextMeasure;

class ScoreGridFormView final : public ModelDialog {
  Q_OBJECT

 public:
  ScoreGridFormView(TScoreGridForm& model, QWidget* parent = nullptr);
  ~ScoreGridFormView() override;
  // Escape, the window frame and Close close through the model.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Opening() override;
  void PrepareModel() override;
  void ShowModelState() override;

  TScoreGridForm& model_;
  QLabel* heading_;
  GridView* grid_;
  QLabel* count_;
  QLabel* average_;
  QLabel* total_;
  std::unique_ptr<TextMeasure> measure_;
};

}  // namespace quenchel
