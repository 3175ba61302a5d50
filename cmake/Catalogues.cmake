# The translated texts: every po/<code>.po is compiled by msgfmt into
# ${PLIMBO_BUILD_LOCALEDIR}/<code>/LC_MESSAGES/plimbo-yard.mo (build/locale), which a build-tree
# run reads and the install puts below ${PLIMBO_INSTALL_LOCALEDIR} (cmake/Install.cmake). A new
# language is one new .po file: the glob picks it up at the next configure.
find_program(PLIMBO_MSGFMT msgfmt REQUIRED)
set(PLIMBO_LOCALE_DIR "${PLIMBO_BUILD_LOCALEDIR}")
file(GLOB plimbo_po_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/po/*.po")
set(plimbo_mo_files "")
foreach(po ${plimbo_po_files})
  get_filename_component(code "${po}" NAME_WE)
  set(mo "${PLIMBO_LOCALE_DIR}/${code}/LC_MESSAGES/plimbo-yard.mo")
  add_custom_command(OUTPUT "${mo}"
                     COMMAND ${CMAKE_COMMAND} -E make_directory "${PLIMBO_LOCALE_DIR}/${code}/LC_MESSAGES"
                     COMMAND ${PLIMBO_MSGFMT} --check -o "${mo}" "${po}"
                     DEPENDS "${po}"
                     COMMENT "Compiling the ${code} catalogue")
  list(APPEND plimbo_mo_files "${mo}")
endforeach()
add_custom_target(plimbo_catalogues ALL DEPENDS ${plimbo_mo_files})
