/*
 * Puts the cursor back into the edit on activation and after Clear, and turns Enter in the edit
 * into OK.
 */
#include "prompts/text_edit_form.h"

namespace quenchel {

void TextEditForm::FormActivate() { activeControl_ = kEditControl; }

void TextEditForm::ClearClick() {
  Edit.clear();
  activeControl_ = kEditControl;
}

ModalResult TextEditForm::EditKeyPress(char key) const noexcept {
  return key == '\r' ? ModalResult::OK : ModalResult::None;
}

}  // namespace quenchel
