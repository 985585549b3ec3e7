/*
 * Declares a ModelDialog view that holds a TTimeForm by reference, with a text box, two list
 * widgets and two labels; Picked takes a list and a TTimeForm member function that takes an int.
 */
#pragma once
// The time picker's window.

#include "shell/model_dialog.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace quenchel {

class TTimeForm;

class TimeFormView final : public ModelDialog {
  Q_OBJECT

 public:
  TimeFormView(TTimeForm& model, QWidget* parent = nullptr);

 private:
  void Opening() override;
  void ShowModelState() override;
  void Picked(QListWidget& list, void (TTimeForm::*click)(int));

  TTimeForm& model_;
  QLabel* pnlTop_;
  QLineEdit* time_;
  QListWidget* hoursLB_;
  QListWidget* minsLB_;
  QLabel* lblDayHourMinute_;
};

}  // namespace quenchel
