#pragma once
// The schedule search window: the table of every schedule entry above the search field.
// Each key released in the field refills the table; a press on a heading sorts by it.

#include <functional>
#include <memory>

#include "shell/model_dialog.h"

class QLineEdit;
class QPushButton;

namespace quenchel {

class GridView;
class TSchedSearchForm;
class TextMeasure;

class SchedSearchFormView final : public ModelDialog {
  Q_OBJECT

 public:
  SchedSearchFormView(TSchedSearchForm& model, QWidget* parent = nullptr);
  ~SchedSearchFormView() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The columns are fitted again to the new width.

 private:
  void Opening() override;
  // Runs a model event, then fits the columns and shows the outcome.
  void Forward(const std::function<void()>& event);

  TSchedSearchForm& model_;
  GridView* grid_;
  QLineEdit* filter_;
  QPushButton* close_;
  // Widths of the texts already measured: a refill of many rows repeats most texts
  // (dates, times, rounds, classes), and measuring them again each key release is slow.
  std::unique_ptr<TextMeasure> measure_;
};

}  // namespace quenchel
