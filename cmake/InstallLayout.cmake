# Where an installed game keeps its parts, below the install prefix. The defaults are a Linux
# game's places: the program in games/, its data in share/games/plimbo-yard, the window module in
# lib/plimbo-yard, the translations in share/locale. The program finds every part from its own
# folder by the relative paths worked out here, so an install runs from any prefix and never
# reads a folder of the machine that built it.
set(PLIMBO_INSTALL_BINDIR "games" CACHE STRING "Install folder of the program, below the prefix")
set(PLIMBO_INSTALL_DATADIR "share/games/plimbo-yard" CACHE STRING "Install folder of the game data")
set(PLIMBO_INSTALL_MODULEDIR "lib/plimbo-yard" CACHE STRING "Install folder of the window module")
# The translation catalogues install as <lang>/LC_MESSAGES/plimbo-yard.mo below this folder; a
# build writes them below ${PLIMBO_BUILD_LOCALEDIR} (the build folder's locale/).
set(PLIMBO_INSTALL_LOCALEDIR "share/locale" CACHE STRING "Install folder of the translation catalogues")
set(PLIMBO_BUILD_LOCALEDIR "${CMAKE_BINARY_DIR}/locale")

foreach(part DATADIR MODULEDIR LOCALEDIR)
  file(RELATIVE_PATH plimbo_${part}_from_program "/prefix/${PLIMBO_INSTALL_BINDIR}" "/prefix/${PLIMBO_INSTALL_${part}}")
endforeach()
file(RELATIVE_PATH plimbo_SHARE_from_program "/prefix/${PLIMBO_INSTALL_BINDIR}" "/prefix/share")

# A build keeps the same parts one folder above its programs (build/app/plimbo, build/tests/...):
# the data as build/assets, the catalogues as build/locale, the window module beside `plimbo` in
# build/app.
set(PLIMBO_BUILD_ASSETS_DIR "${CMAKE_BINARY_DIR}/assets")
if(NOT PLIMBO_PACKAGE_DIR STREQUAL PLIMBO_BUILD_ASSETS_DIR)
  if(NOT IS_SYMLINK "${PLIMBO_BUILD_ASSETS_DIR}")
    file(REMOVE_RECURSE "${PLIMBO_BUILD_ASSETS_DIR}")
  endif()
  file(CREATE_LINK "${PLIMBO_PACKAGE_DIR}" "${PLIMBO_BUILD_ASSETS_DIR}" SYMBOLIC)
endif()

# Only the files that know the layout and the version are built with them: moving a folder or a
# new version rebuilds those two.
function(plimbo_install_layout target)
  set_source_files_properties("${CMAKE_SOURCE_DIR}/engine/platform/InstallLayout.cpp"
    TARGET_DIRECTORY ${target} PROPERTIES COMPILE_DEFINITIONS
    "PLIMBO_DATA_FROM_PROGRAM=\"${plimbo_DATADIR_from_program}\";PLIMBO_MODULES_FROM_PROGRAM=\"${plimbo_MODULEDIR_from_program}\";PLIMBO_LOCALE_FROM_PROGRAM=\"${plimbo_LOCALEDIR_from_program}\";PLIMBO_SHARE_FROM_PROGRAM=\"${plimbo_SHARE_from_program}\"")
  set_source_files_properties("${CMAKE_SOURCE_DIR}/engine/platform/Application.cpp"
    TARGET_DIRECTORY ${target} PROPERTIES COMPILE_DEFINITIONS "PLIMBO_VERSION=\"${PROJECT_VERSION}\"")
endfunction()
