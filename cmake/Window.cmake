# The desktop front-end: SDL2 window, OpenGL 3.3 scene renderer, Dear ImGui draw-list UI painter.
# (The browser build names the same libraries in WebLibraries.cmake.)
if(NOT EMSCRIPTEN)
  find_package(SDL2 REQUIRED CONFIG)
  pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
  pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
  pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
endif()

if(NOT EMSCRIPTEN)
  pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
endif()
# fontconfig finds the UI font at run time (see render/FontLocator.h); where it has no answer,
# this file below a shared data folder (share/) is looked for instead.
set(PLIMBO_CJK_FONT "fonts/truetype/wqy/wqy-microhei.ttc" CACHE STRING
    "The CJK font the UI text is drawn with when fontconfig finds none, below a share/ folder")

plimbo_module(render DIR render
  DEPS engine SDL2::SDL2 PkgConfig::EPOXY PkgConfig::IMGUI PkgConfig::STB PkgConfig::FONTCONFIG glm::glm)
target_compile_definitions(render PUBLIC PLIMBO_CJK_FONT="${PLIMBO_CJK_FONT}")
# The renderer's objects also go into the window module, a shared object.
if(NOT EMSCRIPTEN)
  set_target_properties(render PROPERTIES POSITION_INDEPENDENT_CODE ON)
endif()
set(PLIMBO_WINDOW_LIBRARIES SDL2::SDL2 PkgConfig::EPOXY PkgConfig::IMGUI PkgConfig::STB PkgConfig::FONTCONFIG)
