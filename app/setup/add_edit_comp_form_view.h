#pragma once
// The competitor form: page "Name" (number, names, team, default striker and the classes
// entered) and page "Address / Telephone". Enter moves through the fields; Enter in the
// number runs its checks; leaving a name, the team or the striker checks it; Space or
// Enter on the classes grid (or a click in "Entered in Class") toggles an entry.

#include <array>

#include "shell/model_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace quenchel {

class GridView;
class TAddEditCompForm;

class AddEditCompFormView final : public ModelDialog {
  Q_OBJECT

 public:
  AddEditCompFormView(TAddEditCompForm& model, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  QWidget* BuildNamePage();
  QWidget* BuildAddressPage();
  QLineEdit* AddEdit(QWidget* page, const QString& name, int maxLength, std::string* text);
  QComboBox* AddCombo(QWidget* page, const QString& name, std::string* text);
  void Opening() override;
  void ShowModelState() override;
  void Left(QObject* field);
  void FocusActiveControl();
  void Toggle(int row);

  TAddEditCompForm& model_;
  QTabWidget* pages_ = nullptr;
  QLineEdit* number_ = nullptr;
  QCheckBox* autoNumbers_ = nullptr;
  QLineEdit* firstName_ = nullptr;
  QLineEdit* lastName_ = nullptr;
  QComboBox* team_ = nullptr;
  QComboBox* striker_ = nullptr;
  QLabel* teamNameNeeded_ = nullptr;
  GridView* classes_ = nullptr;
  std::array<QLineEdit*, 5> address_{};
  std::array<QLineEdit*, 2> telephone_{};
};

}  // namespace quenchel
