#pragma once
// The team name prompt's window: the "Team Name" heading over one edit, OK and Close.

#include "shell/model_dialog.h"

class QLineEdit;
class QPushButton;

namespace quenchel {

class TEditTeamForm;

class EditTeamFormView final : public ModelDialog {
  Q_OBJECT

 public:
  EditTeamFormView(TEditTeamForm& model, QWidget* parent = nullptr);

 private:
  void Opening() override;
  void ShowModelState() override;

  TEditTeamForm& model_;
  QLineEdit* name_;
  QPushButton* ok_;
};

}  // namespace quenchel
