# The views of the competition set-up forms, relative to app/.
set(QUENCHEL_APP_SETUP_SOURCES
  setup/defaults_form_view.cpp
  setup/setup_fonts_form_view.cpp
  setup/setup_views.cpp
  setup/class_grid_form_view.cpp
  setup/change_class_form_view.cpp
  setup/class_edit_form_view.cpp
  setup/comp_form_view.cpp
  setup/add_edit_comp_form_view.cpp
  setup/find_comp_form_view.cpp
  setup/edit_team_form_view.cpp
  setup/import_competitors_form_view.cpp
  setup/striker_base_view.cpp
  setup/team_grid_form_view.cpp
)
