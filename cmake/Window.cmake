# The desktop front-end: SDL2 window, OpenGL 3.3 scene renderer, Dear ImGui draw-list UI painter.
find_package(SDL2 REQUIRED CONFIG)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
# Empty: fontconfig finds the font at run time (see render/FontLocator.h); a path fixes one.
set(PLIMBO_CJK_FONT "" CACHE FILEPATH "A font file to draw the UI text with instead of the one fontconfig finds")

plimbo_module(render DIR render
  DEPS engine SDL2::SDL2 PkgConfig::EPOXY PkgConfig::IMGUI PkgConfig::STB PkgConfig::FONTCONFIG glm::glm)
target_compile_definitions(render PUBLIC PLIMBO_CJK_FONT="${PLIMBO_CJK_FONT}")
# The renderer's objects also go into the window module, a shared object.
set_target_properties(render PROPERTIES POSITION_INDEPENDENT_CODE ON)
set(PLIMBO_WINDOW_LIBRARIES SDL2::SDL2 PkgConfig::EPOXY PkgConfig::IMGUI PkgConfig::STB PkgConfig::FONTCONFIG)
