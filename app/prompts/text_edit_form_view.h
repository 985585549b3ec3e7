/*
 * Declares the text dialog over a TextEditForm model held by reference, which must outlive it. The
 * heading label and the edit field are its children.
 */
#pragma once
// The one-line text prompt's window.

#include "shell/model_dialog.h"

class QLabel;
class QLineEdit;

namespace quenchel {

class TextEditForm;

class TextEditFormView final : public ModelDialog {
  Q_OBJECT

 public:
  TextEditFormView(TextEditForm& model, QWidget* parent = nullptr);

 private:
  void Opening() override;
  void ShowModelState() override;

  TextEditForm& model_;
  QLabel* heading_;
  QLineEdit* edit_;
};

}  // namespace quenchel
