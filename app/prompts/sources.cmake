# The views of the small shared dialogs, relative to app/.
set(QUENCHEL_APP_PROMPTS_SOURCES
  prompts/get_date_form_view.cpp
  prompts/get_value_form_view.cpp
  prompts/question_radio_form_view.cpp
  prompts/text_edit_form_view.cpp
  prompts/time_form_view.cpp
  prompts/prompts_views.cpp
)
