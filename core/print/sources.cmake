# The print engine, surfaces, the print preview and the grid cell painter.
set(QUENCHEL_CORE_PRINT_SOURCES
  print/grid_cell_style.cpp
  print/grid_pages.cpp
  print/page_parts.cpp
  print/print_preview_form.cpp
  print/print_primitives.cpp
  print/printouts.cpp
  print/recording_surface.cpp
  print/schedule_pages.cpp
)
