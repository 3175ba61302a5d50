# The desktop front-end: SDL2 window, OpenGL 3.3 scene renderer, Dear ImGui draw-list UI painter.
# (The browser build names the same libraries in WebLibraries.cmake.)
if(NOT EMSCRIPTEN)
  find_package(SDL2 REQUIRED CONFIG)
  pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
  pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
  pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
endif()

set(PLIMBO_CJK_FONT "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH
    "The CJK font the UI text is drawn with")
# In the browser the font is a file of the page's data package.
if(EMSCRIPTEN)
  set(plimbo_font_in_program "/fonts/ui-font.ttf")
else()
  set(plimbo_font_in_program "${PLIMBO_CJK_FONT}")
endif()

plimbo_module(render DIR render
  DEPS engine SDL2::SDL2 PkgConfig::EPOXY PkgConfig::IMGUI PkgConfig::STB glm::glm)
target_compile_definitions(render PUBLIC PLIMBO_CJK_FONT="${plimbo_font_in_program}")
# The renderer's objects also go into the window module, a shared object.
if(NOT EMSCRIPTEN)
  set_target_properties(render PROPERTIES POSITION_INDEPENDENT_CODE ON)
endif()
set(PLIMBO_WINDOW_LIBRARIES SDL2::SDL2 PkgConfig::EPOXY PkgConfig::IMGUI PkgConfig::STB)
