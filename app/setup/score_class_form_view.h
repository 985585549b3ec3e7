#pragma once
// The list inspection view's window: the three titles of the shown list over its grid,
// a button per list, and Sort, Print, Printer Setup and OK.

#include <array>
#include <optional>

#include "print/font_text_measure.h"
#include "shell/model_dialog.h"

class QLabel;

namespace quenchel {

class GridView;
class TScoreClassForm;

class ScoreClassFormView final : public ModelDialog {
  Q_OBJECT

 public:
  ScoreClassFormView(TScoreClassForm& model, QWidget* parent = nullptr);

 private:
  void Opening() override;
  // Every model event measures the grid at its current client width.
  void PrepareModel() override;
  void ShowModelState() override;

  TScoreClassForm& model_;
  std::array<QLabel*, 3> titles_{};
  GridView* grid_;
  std::optional<FontTextMeasure> measure_;
};

}  // namespace quenchel
