#pragma once
// The active report chooser: "Change Active Report", an editable drop-down of the report
// names, "&O K" and "&Cancel".

#include "shell/model_dialog.h"

class QComboBox;

namespace quenchel {

class TChangeActiveReportForm;

class ChangeReportFormView final : public ModelDialog {
  Q_OBJECT

 public:
  ChangeReportFormView(TChangeActiveReportForm& model, QWidget* parent = nullptr);

 private:
  void Opening() override;

  TChangeActiveReportForm& model_;
  QComboBox* activeReportCB_;
};

}  // namespace quenchel
