# Records, the record lists, the competition, value helpers, the grid type and its utilities.
set(QUENCHEL_CORE_STORE_SOURCES
  store/add_sorted_order.cpp
  store/cell_text.cpp
  store/colour_tables.cpp
  store/competition.cpp
  store/cp1252.cpp
  store/csv_text.cpp
  store/date_values.cpp
  store/dslist.cpp
  store/grid.cpp
  store/grid_sort.cpp
  store/grid_utils.cpp
  store/list_display.cpp
  store/list_headings.cpp
  store/product.cpp
  store/record.cpp
  store/record_index.cpp
  store/record_memory.cpp
  store/time_values.cpp
  store/values.cpp
  store/web_font.cpp
  store/whole_number.cpp
)
# The version is handed to this one file only, so changing it recompiles nothing else.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/product.cpp PROPERTIES
  COMPILE_DEFINITIONS "QUENCHEL_VERSION_TEXT=\"${PROJECT_VERSION}\"")
