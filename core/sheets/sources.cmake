# The judges' scoring sheet and the label sheets: their tables, page layouts and windows.
set(QUENCHEL_CORE_SHEETS_SOURCES
  sheets/sheet_lookups.cpp
  sheets/score_sheet.cpp
  sheets/score_sheet_pages.cpp
  sheets/print_score_sheet_form.cpp
  sheets/label_layout.cpp
  sheets/label_grid.cpp
  sheets/label_pages.cpp
  sheets/labels_form.cpp
  sheets/labels_grid_form.cpp
  sheets/sheet_commands.cpp
)
