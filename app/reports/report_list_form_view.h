#pragma once
// The report list window: the reports by name with their "Check" marks and red boxes,
// the warning label, and Delete, View, Edit, Add and Close.

#include "shell/model_dialog.h"

class QKeyEvent;
class QLabel;
class QPushButton;

namespace quenchel {

class GridView;
class TSelectReportGridForm;

class ReportListFormView final : public ModelDialog {
  Q_OBJECT

 public:
  ReportListFormView(TSelectReportGridForm& model, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Opening() override;
  void ShowModelState() override;
  bool GridKeyPress(const QKeyEvent& key);

  TSelectReportGridForm& model_;
  GridView* grid_;
  QLabel* notTrusted_;
  QPushButton* delete_;
  QPushButton* view_;
  QPushButton* edit_;
};

}  // namespace quenchel
