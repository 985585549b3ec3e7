#pragma once
// The label window ("Labels"): three steps on tabs — the sheet with its picture of used
// and free positions, the content of the labels, and the labels themselves with one shown
// — and the Print, Print Preview and OK buttons.

#include <array>
#include <string>

#include "shell/model_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace quenchel {

class GridView;
class SheetPicture;
class TLabelsForm;

class LabelsFormView final : public ModelDialog {
  Q_OBJECT

 public:
  LabelsFormView(TLabelsForm& model, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Opening() override;
  void ShowModelState() override;
  QWidget* BuildSheetStep();
  QWidget* BuildContentStep();
  QWidget* BuildOutputStep();
  // A field that writes what is typed into `text` and runs `left` when the focus leaves it.
  QLineEdit* AddField(QWidget* page, const QString& name, std::string* text, std::function<void()> left = {});
  QWidget* FocusedWidget() const;

  TLabelsForm& model_;
  QLabel* heading_;
  QTabWidget* steps_;
  QLineEdit *name_, *down_, *across_, *start_, *repeat_;
  std::array<QLineEdit*, 6> measures_{};
  QLabel* measureCaption_;
  QCheckBox *millimetres_, *layoutGrid_, *allNames_;
  SheetPicture* picture_;
  QComboBox *type_, *round_;
  std::array<QLabel*, 6> lineCaptions_{};
  std::array<QComboBox*, 6> lines_{};
  GridView* grid_ = nullptr;
  std::array<QLabel*, 6> shown_{};
  QPushButton* printThis_ = nullptr;
};

}  // namespace quenchel
