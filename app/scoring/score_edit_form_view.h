#pragma once
// The score entry window: the competitor number, the sixteen field rows (radio button,
// title, value) of which the class's fields are shown, the total beside the last shown
// field, and OK, Close and Zero scores. Every step of a sheet works from the keyboard.

#include <array>

#include "scoring/score_class_facts.h"
#include "shell/model_dialog.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quenchel {

class TScoreEditForm;

class ScoreEditFormView final : public ModelDialog {
  Q_OBJECT

 public:
  ScoreEditFormView(TScoreEditForm& model, QWidget* parent = nullptr);
  // Escape, the window frame and Close close through the model.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Opening() override;
  void ShowModelState() override;
  bool FieldKeyPress(int field, const QKeyEvent& key);
  // The field (1..16) a widget is, or 0.
  int FieldOf(const QObject* widget) const;
  void Close(ModalResult result);

  TScoreEditForm& model_;
  QLabel* heading_;
  QLineEdit* compNo_;
  QLabel* name_;
  QLabel* team_;
  QLabel* total_;
  QLabel* totalPanel_;
  QLabel* totalPanelTitle_;
  QGridLayout* fieldGrid_;
  QPushButton* ok_;
  std::array<QLineEdit*, kMaxScoreFields> fields_{};
  std::array<QLabel*, kMaxScoreFields> titles_{};
  std::array<QRadioButton*, kMaxScoreFields> radios_{};
};

}  // namespace quenchel
