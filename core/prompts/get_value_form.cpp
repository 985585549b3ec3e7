/*
 * Reads the typed value as a whole number, 0 when it is not one, and turns Enter into OK.
 */
#include "prompts/get_value_form.h"

#include "store/whole_number.h"

namespace quenchel {

int GetValueForm::Value() const noexcept { return WholeNumberOrZero(EditValue); }

ModalResult GetValueForm::EditValueKeyPress(char key) const noexcept {
  return key == '\r' ? ModalResult::OK : ModalResult::None;
}

}  // namespace quenchel
