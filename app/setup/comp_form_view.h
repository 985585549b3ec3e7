#pragma once
// The competitor list window: display boxes and the filter above the grid, the buttons
// below it and the sort state in a status line. Each key in the filter refills the grid;
// Enter (or a double click) edits the row, Delete deletes it, a heading press (or the
// menu key) sorts by it, and Ctrl+F or Alt+F goes to the filter.

#include <functional>
#include <memory>

#include "shell/model_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace quenchel {

class GridView;
class TCompForm;
class TextMeasure;

class CompFormView final : public ModelDialog {
  Q_OBJECT

 public:
  CompFormView(TCompForm& model, QWidget* parent = nullptr);
  ~CompFormView() override;

 protected:
  // The grid's viewport resized: the columns are fitted to the new width.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Opening() override;
  void PrepareModel() override;
  void ShowModelState() override;
  void DisplayBoxClicked();
  void FitColumns();

  TCompForm& model_;
  GridView* grid_ = nullptr;
  QLineEdit* filter_ = nullptr;
  QCheckBox* teamStriker_ = nullptr;
  QCheckBox* addressTelephone_ = nullptr;
  QCheckBox* classesEntered_ = nullptr;
  QCheckBox* shortClassNames_ = nullptr;
  QLabel* status_ = nullptr;
  // Each distinct text measured once: a refill of many rows repeats most texts.
  std::unique_ptr<TextMeasure> measure_;
  // The grid's size when its columns were last fitted, and whether the event being shown
  // is a key in the filter.
  int fittedRows_ = 0;
  int fittedColumns_ = 0;
  bool filterKey_ = false;
};

}  // namespace quenchel
