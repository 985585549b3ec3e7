#pragma once
// The extended utilities' password window: the heading, the password shown as stars, OK.

#include "shell/model_dialog.h"

class QLineEdit;

namespace quenchel {

class TAccessUtilitiesBase;

class AccessUtilitiesBaseView final : public ModelDialog {
  Q_OBJECT

 public:
  AccessUtilitiesBaseView(TAccessUtilitiesBase& model, QWidget* parent = nullptr);

 private:
  void Opening() override;

  TAccessUtilitiesBase& model_;
  QLineEdit* password_;
};

}  // namespace quenchel
