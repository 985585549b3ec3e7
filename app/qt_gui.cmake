# The Qt side that needs no widgets: the painter surface (screen, printer, PDF) and the
# conversion between the competition's Windows-1252 text and Qt's strings. The window
# program and quenchel-cli's PDF commands both link it; it is defined whenever Qt6::Gui
# is found, with or without the window program.
find_package(Qt6 QUIET COMPONENTS Gui)
if(Qt6Gui_FOUND)
  add_library(quenchel-qt-gui STATIC
    ${CMAKE_CURRENT_LIST_DIR}/print/qpainter_surface.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/text_codec.cpp
  )
  target_include_directories(quenchel-qt-gui PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(quenchel-qt-gui PUBLIC quenchel-core Qt6::Gui)
  target_link_libraries(quenchel-qt-gui PRIVATE quenchel-warnings)
endif()
