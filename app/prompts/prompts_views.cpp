/*
 * Registers a view class with the form host for each of the five shared prompt models, pairing
 * each model type with the dialog that shows it. The TTimeForm model is shown by TimeFormView.
 */
#include "prompts/prompts_views.h"

#include "prompts/get_date_form.h"
#include "prompts/get_date_form_view.h"
#include "prompts/get_value_form.h"
#include "prompts/get_value_form_view.h"
#include "prompts/question_radio_form.h"
#include "prompts/question_radio_form_view.h"
#include "prompts/text_edit_form.h"
#include "prompts/text_edit_form_view.h"
#include "prompts/time_form.h"
#include "prompts/time_form_view.h"
#include "shell/register_view.h"

namespace quenchel {

void RegisterPromptViews(QtFormHost& host) {
  RegisterView<TextEditFormView, TextEditForm>(host);
  RegisterView<GetValueFormView, GetValueForm>(host);
  RegisterView<QuestionRadioFormView, QuestionRadioForm>(host);
  RegisterView<TimeFormView, TTimeForm>(host);
  RegisterView<GetDateFormView, GetDateForm>(host);
}

}  // namespace quenchel
