# The small shared dialogs: text, number, question, time and date.
set(QUENCHEL_CORE_PROMPTS_SOURCES
  prompts/get_date_form.cpp
  prompts/get_value_form.cpp
  prompts/question_radio_form.cpp
  prompts/text_edit_form.cpp
  prompts/time_form.cpp
)
