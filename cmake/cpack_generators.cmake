# Per-generator settings, read by cpack for each package it makes.
if(CPACK_GENERATOR STREQUAL "TGZ")
  # The archive unpacks into one folder with bin/ and share/ side by side.
  set(CPACK_PACKAGING_INSTALL_PREFIX "/")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()
