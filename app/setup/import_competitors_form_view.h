#pragma once
// The preview of a competitor import: the rows as they will be stored with the cells of
// every problem in red, the list of problems, the new teams, and Import / Cancel.

#include "shell/model_dialog.h"

namespace quenchel {

class GridView;
class TImportCompetitorsForm;

class ImportCompetitorsFormView final : public ModelDialog {
  Q_OBJECT

 public:
  ImportCompetitorsFormView(TImportCompetitorsForm& model, QWidget* parent = nullptr);

 private:
  void Opening() override;

  TImportCompetitorsForm& model_;
  GridView* grid_;
};

}  // namespace quenchel
