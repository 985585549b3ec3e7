#pragma once
// The report editor's window: a heading panel with the title, three steps (titles and
// settings; classes, score fields and the heading preview; the summary), and View Report,
// O K and Cancel.

#include "shell/model_dialog.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace quenchel {

class DragListWidget;
class GridView;
class TAddEditReportForm;

class ReportEditFormView final : public ModelDialog {
  Q_OBJECT

 public:
  ReportEditFormView(TAddEditReportForm& model, QWidget* parent = nullptr);

 private:
  void Opening() override;
  void ShowModelState() override;
  QWidget* BuildTitlesStep();
  QWidget* BuildFieldsStep();
  QWidget* BuildSummaryStep();

  TAddEditReportForm& model_;
  QLabel* heading_;
  QTabWidget* steps_;
  QTimer* flash_;
  // Step 1.
  QLineEdit* repTitle_;
  QLineEdit* tieBreakTitle_;
  QLineEdit* repSponsor_;
  QButtonGroup* template_;
  QCheckBox* indPos_;
  QRadioButton* descending_;
  QRadioButton* ascending_;
  QRadioButton* portrait_;
  QRadioButton* landscape_;
  QCheckBox* headings_;
  QRadioButton* fieldTitles_;
  QRadioButton* letters_;
  QCheckBox* shortNames_;
  QCheckBox* showTieBreak_;
  QLineEdit* repFont_;
  QLineEdit* repFontSize_;
  QLineEdit* webFont_;
  QLineEdit* webFontSize_;
  QRadioButton* normal_;
  QRadioButton* bold_;
  QCheckBox* italic_;
  QComboBox* textColour_;
  QComboBox* backColour_;
  // Step 2.
  QListWidget* classes_;
  DragListWidget* available_;
  DragListWidget* selected_;
  DragListWidget* tieBreak_;
  QLabel* tieBreakState_;
  QLabel* selectionChanged_;
  QPushButton* acceptTieBreak_;
  QGroupBox* trusted_;
  QPushButton* trustedButton_;
  QLabel* notTrusted_;
  GridView* preview_;
  // Step 3.
  GridView* summary_;
};

}  // namespace quenchel
