#pragma once
// The team list's window: row number and name of every team, with Add, Edit, Delete and
// Close. Enter or Space edits the selected team, Insert adds one, Delete deletes it.

#include "shell/model_dialog.h"

class QKeyEvent;
class QPushButton;

namespace quenchel {

class GridView;
class TTeamForm;

class TeamGridFormView final : public ModelDialog {
  Q_OBJECT

 public:
  TeamGridFormView(TTeamForm& model, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Opening() override;
  // Answers whether the key was used.
  bool GridKeyPress(const QKeyEvent& key);
  void PrepareModel() override;
  void ShowModelState() override;

  TTeamForm& model_;
  GridView* grid_;
  QPushButton* edit_;
  QPushButton* delete_;
};

}  // namespace quenchel
