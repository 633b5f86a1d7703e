# Installing and packaging: bin/vexlor and bin/vexlor-sim, the data tree in
# share/vexlor/data (where the game looks, relative to its bin/), the desktop
# entry, the icon in the hicolor theme and the AppStream metadata.
# `cpack -G DEB` turns the same layout into a Debian package.

install(TARGETS vexlor vexlor-sim RUNTIME DESTINATION bin)

# Only the files the generator wrote (it lists them in its stamp): profiles,
# settings and saved battles of a build tree's player never ship.
install(CODE "
  file(STRINGS \"${VX_DATA_STAMP}\" vx_data_files)
  foreach(vx_file IN LISTS vx_data_files)
    get_filename_component(vx_folder \"\${vx_file}\" DIRECTORY)
    file(INSTALL \"${VX_OUTPUT_DIR}/data/\${vx_file}\"
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/vexlor/data/\${vx_folder}\")
  endforeach()")

set(VX_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(VX_ICON_STAMP ${VX_ICON_DIR}/.generated)
add_custom_command(
  OUTPUT ${VX_ICON_STAMP}
  COMMAND vexlor-assets --icons ${VX_ICON_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${VX_ICON_STAMP}
  DEPENDS vexlor-assets
  COMMENT "Drawing the desktop icon")
add_custom_target(icons ALL DEPENDS ${VX_ICON_STAMP})
install(DIRECTORY ${VX_ICON_DIR}/hicolor DESTINATION share/icons)

install(FILES packaging/org.vexlor.Vexlor.desktop DESTINATION share/applications)
install(FILES packaging/org.vexlor.Vexlor.metainfo.xml DESTINATION share/metainfo)

set(CPACK_PACKAGE_NAME vexlor)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "Vexlor developers")
set(CPACK_PACKAGE_CONTACT "Vexlor developers <vexlor@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "real-time top-down space fleet battle game")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from dpkg-shlibdeps; the fonts are read through fontconfig.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra")
include(CPack)

# The package is built, unpacked into a temporary root with its data made
# read-only, and played headless; a game without a display says so and stops.
add_test(NAME desktop.package_installs_and_plays
  COMMAND ${CMAKE_SOURCE_DIR}/tests/install/package.sh ${CMAKE_BINARY_DIR})
add_test(NAME desktop.refuses_to_run_unseen
  COMMAND ${CMAKE_SOURCE_DIR}/tests/install/no-display.sh $<TARGET_FILE:vexlor>)
