# The views of the judges' sheet and label windows, relative to app/.
set(QUENCHEL_APP_SHEETS_SOURCES
  sheets/print_score_sheet_form_view.cpp
  sheets/labels_grid_form_view.cpp
  sheets/labels_form_view.cpp
  sheets/sheets_views.cpp
)
