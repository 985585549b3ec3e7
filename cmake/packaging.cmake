# Installing and packaging. `cmake --install BUILD --prefix DIR` lays out the same tree
# the packages hold:
#   bin/Quenchel, bin/quenchel-cli
#   share/applications/quenchel.desktop        the Office menu entry
#   share/mime/packages/quenchel.xml           *.FCR as application/x-quenchel-competition
#   share/icons/hicolor/<N>x<N>/apps/quenchel.png, scalable/apps/quenchel.svg
#   share/quenchel/examples/spring-show.FCR    the sample competition
#   share/doc/quenchel/guide/index.html        the user guide and its pictures
# `cmake --build BUILD --target package` makes quenchel_<version>_amd64.deb and the
# portable quenchel-<version>-Linux.tar.gz, whose folder holds the same tree and runs
# from wherever it is unpacked (the program finds its guide beside itself).
include(GNUInstallDirs)

install(TARGETS quenchel-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET Quenchel)
  install(TARGETS Quenchel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/quenchel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/quenchel.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/quenchel.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

  # The PNG icons are painted by the program's own logo code at build time.
  set(QUENCHEL_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
  add_custom_command(
    OUTPUT ${QUENCHEL_ICON_DIR}/256x256/apps/quenchel.png
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:quenchel-render-icons> ${QUENCHEL_ICON_DIR}
    DEPENDS quenchel-render-icons
    COMMENT "Painting the menu icons"
    VERBATIM)
  add_custom_target(quenchel-icons ALL DEPENDS ${QUENCHEL_ICON_DIR}/256x256/apps/quenchel.png)
  install(DIRECTORY ${QUENCHEL_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/examples/spring-show.FCR DESTINATION ${CMAKE_INSTALL_DATADIR}/quenchel/examples)

# The user guide: docs/guide/guide.md rendered to one HTML page by pandoc, into the
# build tree's share/ folder so that the program built here finds it as an installed one
# does (share/doc/quenchel/guide beside bin/, here beside app/).
find_program(QUENCHEL_PANDOC pandoc)
if(QUENCHEL_PANDOC)
  set(QUENCHEL_GUIDE_SOURCE ${PROJECT_SOURCE_DIR}/docs/guide)
  set(QUENCHEL_GUIDE_DIR ${CMAKE_BINARY_DIR}/share/doc/quenchel/guide)
  file(GLOB QUENCHEL_GUIDE_IMAGES CONFIGURE_DEPENDS ${QUENCHEL_GUIDE_SOURCE}/images/*.png)
  add_custom_command(
    OUTPUT ${QUENCHEL_GUIDE_DIR}/index.html
    COMMAND ${CMAKE_COMMAND} -DPANDOC=${QUENCHEL_PANDOC} -DSOURCE=${QUENCHEL_GUIDE_SOURCE}
            -DOUTPUT=${QUENCHEL_GUIDE_DIR} -DVERSION=${PROJECT_VERSION}
            -P ${PROJECT_SOURCE_DIR}/cmake/render_guide.cmake
    DEPENDS ${QUENCHEL_GUIDE_SOURCE}/guide.md ${QUENCHEL_GUIDE_SOURCE}/guide-style.html
            ${PROJECT_SOURCE_DIR}/cmake/render_guide.cmake ${QUENCHEL_GUIDE_IMAGES}
    COMMENT "Rendering the user guide"
    VERBATIM)
  add_custom_target(quenchel-guide ALL DEPENDS ${QUENCHEL_GUIDE_DIR}/index.html)
  install(DIRECTORY ${QUENCHEL_GUIDE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quenchel/guide)
else()
  message(WARNING "pandoc not found: the user guide is not built or installed (scripts/install-deps.sh installs it)")
endif()

set(CPACK_PACKAGE_NAME quenchel)
set(CPACK_PACKAGE_VENDOR "Quenchel")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Organiser for farriery (horse-shoeing) competitions")
set(CPACK_PACKAGE_DESCRIPTION
    "Keeps the classes, competitors, teams, scores and schedules of a farriery show, works out the results, prints reports and publishes them as web pages.")
set(CPACK_PACKAGE_CONTACT "Quenchel maintainers <quenchel@localhost>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_FILE_NAME quenchel-${PROJECT_VERSION}-Linux)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # quenchel_<version>_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The menu, the file type and the icons are refreshed by the desktop's own triggers
# (desktop-file-utils, shared-mime-info, the icon theme), so no maintainer scripts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme, xdg-utils")
set(CPACK_DEB_COMPONENT_INSTALL OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The portable archive keeps its own relative tree.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack_generators.cmake)
include(CPack)
