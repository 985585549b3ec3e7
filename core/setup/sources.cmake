# Classes, the class list, defaults and fonts, the list inspection view.
set(QUENCHEL_CORE_SETUP_SOURCES
  setup/change_class_form.cpp
  setup/class_edit_form.cpp
  setup/class_edit_settings.cpp
  setup/class_edit_store.cpp
  setup/class_field_count.cpp
  setup/class_forges_horses.cpp
  setup/class_form_checks.cpp
  setup/class_grid_form.cpp
  setup/class_lookup.cpp
  setup/class_rounds_table.cpp
  setup/defaults_form.cpp
  setup/print_font.cpp
  setup/score_class_form.cpp
  setup/setup_fonts_form.cpp
  setup/setup_commands.cpp
)
