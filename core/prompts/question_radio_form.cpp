/*
 * Keeps the checked choice among the visible ones: a count change unchecks a choice that becomes
 * hidden, clicks on hidden choices are ignored, and showing the form checks choice 1 when none is.
 */
#include "prompts/question_radio_form.h"

#include <algorithm>

namespace quenchel {

void QuestionRadioForm::SetChoiceCount(int count) noexcept {
  choiceCount_ = std::clamp(count, 1, kMaxChoices);
  if (!ChoiceVisible(checked_)) checked_ = 0;
}

void QuestionRadioForm::SetChoiceText(int number, std::string_view text) {
  // Texts may be set for hidden choices too; numbers outside 1..4 are dropped.
  if (number >= 1 && number <= kMaxChoices) choiceTexts_[static_cast<std::size_t>(number - 1)] = text;
}

std::string_view QuestionRadioForm::ChoiceText(int number) const noexcept {
  if (number < 1 || number > kMaxChoices) return {};
  return choiceTexts_[static_cast<std::size_t>(number - 1)];
}

void QuestionRadioForm::rg_OptionsClick(int number) noexcept {
  if (ChoiceVisible(number)) checked_ = number;
}

void QuestionRadioForm::FormShow() noexcept {
  if (checked_ == 0) checked_ = 1;
}

}  // namespace quenchel
