#pragma once
// The schedule window: the places of the active class beside the competitors still to
// place. Competitors are dragged from the free list onto an empty place, from place to
// place, and from a place back onto the list; the drop indicator marks the target place.
// The keyboard does the same: Enter on an empty place places the selected free competitor,
// Ctrl+X and Ctrl+V move a placed one, Delete returns him to the list, and F4 (or Enter)
// on a foot or striker cell opens its picker.

#include <functional>

#include "shell/model_dialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace quenchel {

class GridView;
class TEditSchedForm;

class EditSchedFormView final : public ModelDialog {
  Q_OBJECT

 public:
  // The drags' data types: a place's row, and the free list's selected competitor.
  static const char* const kPlaceMimeType;
  static const char* const kFreeMimeType;

  EditSchedFormView(TEditSchedForm& model, QWidget* parent = nullptr);
  ~EditSchedFormView() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Opening() override;
  void ShowModelState() override;
  void ConnectDragAndDrop();
  void ConnectKeys();

  TEditSchedForm& model_;
  bool showing_ = false;
  bool dragEntering_ = false;  // while the table handles a drag's entry
  QLabel* heading_;
  QComboBox* roundBox_;
  QLabel* compsPerFire_;
  QLabel* roundStart_;
  QLabel* roundFinish_;
  QLabel* places_;
  QLabel* entered_;
  QLabel* free_;
  QCheckBox* showStriker_;
  QCheckBox* showTeam_;
  QPlainTextEdit* status_;
  QLabel* tableTitle_;
  GridView* grid_;
  QGroupBox* unallocated_;
  QPushButton* sorted_;
  QComboBox* teams_;
  QListWidget* freeList_;
};

}  // namespace quenchel
