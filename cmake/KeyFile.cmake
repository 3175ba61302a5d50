# The key file the package ships. The committed assets/Data/Data.bytes holds the development
# keys; a release build names its own file with -DPLIMBO_KEY_FILE=/path/to/Data.bytes, and the
# build then stages the package (the assets with that key file in place) under the build folder
# and installs that. The key file's values are never printed.
set(PLIMBO_KEY_FILE "" CACHE FILEPATH "Key file to ship instead of the development key (release builds)")
set(PLIMBO_PACKAGE_DIR "${PLIMBO_ASSETS_DIR}")

if(PLIMBO_KEY_FILE)
  if(NOT EXISTS "${PLIMBO_KEY_FILE}")
    message(FATAL_ERROR "PLIMBO_KEY_FILE ${PLIMBO_KEY_FILE} does not exist")
  endif()
  file(READ "${PLIMBO_KEY_FILE}" plimbo_key_json)
  foreach(tag DBKey ServerTimeKey ServerTimeIV)
    string(JSON plimbo_key_value ERROR_VARIABLE plimbo_key_error GET "${plimbo_key_json}" ${tag})
    if(plimbo_key_error OR plimbo_key_value STREQUAL "")
      message(FATAL_ERROR "PLIMBO_KEY_FILE ${PLIMBO_KEY_FILE} has no ${tag} text")
    endif()
  endforeach()
  unset(plimbo_key_json)
  unset(plimbo_key_value)

  # Staged where a build's programs look for their data; a link left by a development build of
  # this folder goes first, so the copy never writes through it into the source assets.
  set(PLIMBO_PACKAGE_DIR "${CMAKE_BINARY_DIR}/assets")
  if(IS_SYMLINK "${PLIMBO_PACKAGE_DIR}")
    file(REMOVE "${PLIMBO_PACKAGE_DIR}")
  endif()
  set(plimbo_stage_package
      ${CMAKE_COMMAND} -E copy_directory "${PLIMBO_ASSETS_DIR}" "${PLIMBO_PACKAGE_DIR}"
      COMMAND ${CMAKE_COMMAND} -E copy "${PLIMBO_KEY_FILE}" "${PLIMBO_PACKAGE_DIR}/Data/Data.bytes")
  execute_process(COMMAND ${plimbo_stage_package})
  add_custom_target(plimbo_package ALL COMMAND ${plimbo_stage_package}
                    COMMENT "Staging the package with the release key file")
endif()

