# The browser build's game: plimbo.js, plimbo.wasm and plimbo.data (the shipped assets and the
# UI font), with our own page beside them. Included from app/ when building with Emscripten.
file(GLOB web_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/app/web/*.cpp" "${CMAKE_SOURCE_DIR}/app/web/*.c")
file(GLOB window_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/app/window/*.cpp")
# The desktop's module entry and loop; the page has its own (app/web/).
list(FILTER window_sources EXCLUDE REGEX "/(WindowModuleMain|WindowedGame)\\.cpp$")

# The UI font cut down to the characters of the game's texts and code.
set(web_text_folders assets content game app render engine po)
set(web_texts "")
foreach(folder ${web_text_folders})
  file(GLOB_RECURSE folder_texts CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.json" "${CMAKE_SOURCE_DIR}/${folder}/*.po"
       "${CMAKE_SOURCE_DIR}/${folder}/*.cpp" "${CMAKE_SOURCE_DIR}/${folder}/*.h")
  list(APPEND web_texts ${folder_texts})
endforeach()
set(web_font "${CMAKE_BINARY_DIR}/ui-font.ttf")
list(TRANSFORM web_text_folders PREPEND "${CMAKE_SOURCE_DIR}/" OUTPUT_VARIABLE web_text_paths)
add_custom_command(OUTPUT "${web_font}"
  COMMAND python3 "${CMAKE_SOURCE_DIR}/scripts/web/font-subset" "/usr/share/${PLIMBO_CJK_FONT}" "${web_font}" ${web_text_paths}
  DEPENDS "${CMAKE_SOURCE_DIR}/scripts/web/font-subset" ${web_texts}
  COMMENT "Cutting the UI font down to the game's characters")
add_custom_target(plimbo_web_font DEPENDS "${web_font}")

add_executable(plimbo ${web_sources} ${window_sources}
               $<TARGET_OBJECTS:plimbo_app> $<TARGET_OBJECTS:content> $<TARGET_OBJECTS:game>
               $<TARGET_OBJECTS:engine> $<TARGET_OBJECTS:render>)
target_include_directories(plimbo PRIVATE "${CMAKE_SOURCE_DIR}")
target_link_libraries(plimbo PRIVATE plimbo_app render ${PLIMBO_WINDOW_LIBRARIES})

set(web_page "${CMAKE_SOURCE_DIR}/app/web/page")
set(PLIMBO_WEB_SITE "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the web build's page and game files go")
set(web_out "${PLIMBO_WEB_SITE}")
set_target_properties(plimbo PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${web_out}" SUFFIX ".js")
target_link_options(plimbo PRIVATE
  -fexceptions
  -mtail-call
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sTOTAL_STACK=5242880
  -sEXIT_RUNTIME=0
  -sMIN_WEBGL_VERSION=2
  -sMAX_WEBGL_VERSION=2
  -sFETCH=1
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  # SDL's sound resumes after the first touch (the browser's rule); its callbacks go through
  # dynCall. (Read from a file: the names' "$" would not survive the build tool's quoting.)
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/app/web/library-functions.json"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/app/web/SaveFolder.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/app/web/GlStateShadow.js"
  "SHELL:--preload-file ${PLIMBO_PACKAGE_DIR}@/assets"
  # Where the game looks for the font below a shared data folder (InstallLayout).
  "SHELL:--preload-file ${web_font}@/share/${PLIMBO_CJK_FONT}"
  "SHELL:--exclude-file *.md")
# The translations, compiled by msgfmt, go into the data package too.
if(TARGET plimbo_catalogues)
  add_dependencies(plimbo plimbo_catalogues)
  target_link_options(plimbo PRIVATE "SHELL:--preload-file ${PLIMBO_BUILD_LOCALEDIR}@/locale")
endif()
set_property(TARGET plimbo APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/app/web/SaveFolder.js"
             "${CMAKE_SOURCE_DIR}/app/web/GlStateShadow.js" "${web_font}")
add_dependencies(plimbo plimbo_web_font)

# The page, its script, the manifest and the service worker; the worker's cache is named after
# the build, so a new build replaces the cached one at the next start.
file(GLOB page_files CONFIGURE_DEPENDS "${web_page}/*")
add_custom_command(TARGET plimbo POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${page_files} "${web_out}/"
  COMMAND ${CMAKE_COMMAND} -DSITE="${web_out}" -P "${CMAKE_SOURCE_DIR}/cmake/WebStamp.cmake"
  COMMENT "Writing the page beside the game")
