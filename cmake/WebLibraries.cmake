# The browser build's libraries, under the names the desktop build finds them by: the ones with
# code were compiled with Emscripten from Debian's sources by scripts/web/deps (into a cache
# folder outside the clone, named in PLIMBO_WEB_LIBRARIES); the header-only ones are Debian's own
# headers, reached through a folder that holds only them (never the whole system include folder).
if(NOT PLIMBO_WEB_LIBRARIES OR NOT EXISTS "${PLIMBO_WEB_LIBRARIES}")
  message(FATAL_ERROR "The web build needs -DPLIMBO_WEB_LIBRARIES=FILE written by scripts/web/deps (make web does both)")
endif()
include("${PLIMBO_WEB_LIBRARIES}")

set(plimbo_web_headers "${CMAKE_BINARY_DIR}/debian-headers")
file(MAKE_DIRECTORY "${plimbo_web_headers}")
foreach(folder glm nlohmann CLI fmt fast_float stb)
  if(NOT EXISTS "/usr/include/${folder}")
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/install-deps")
  endif()
  file(CREATE_LINK "/usr/include/${folder}" "${plimbo_web_headers}/${folder}" SYMBOLIC)
endforeach()

function(plimbo_web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;DEFINES;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
                                           INTERFACE_LINK_LIBRARIES "${ARG_LIBS}"
                                           INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}"
                                           INTERFACE_LINK_OPTIONS "${ARG_OPTIONS}")
endfunction()

plimbo_web_library(glm::glm INCLUDES "${plimbo_web_headers}")
plimbo_web_library(nlohmann_json::nlohmann_json INCLUDES "${plimbo_web_headers}")
plimbo_web_library(CLI11::CLI11 INCLUDES "${plimbo_web_headers}")
plimbo_web_library(fmt::fmt INCLUDES "${plimbo_web_headers}" DEFINES FMT_HEADER_ONLY)
plimbo_web_library(FastFloat::fast_float INCLUDES "${plimbo_web_headers}")
plimbo_web_library(Threads::Threads)
plimbo_web_library(PkgConfig::BULLET INCLUDES "${PLIMBO_WEB_BULLET}/include"
  LIBS "${PLIMBO_WEB_BULLET}/lib/libBulletDynamics.a;${PLIMBO_WEB_BULLET}/lib/libBulletCollision.a;${PLIMBO_WEB_BULLET}/lib/libLinearMath.a")
plimbo_web_library(OpenSSL::Crypto INCLUDES "${PLIMBO_WEB_OPENSSL}/include" LIBS "${PLIMBO_WEB_OPENSSL}/lib/libcrypto.a")
plimbo_web_library(PkgConfig::SQLCIPHER INCLUDES "${PLIMBO_WEB_SQLCIPHER}/include"
  LIBS "${PLIMBO_WEB_SQLCIPHER}/lib/libsqlcipher.a;OpenSSL::Crypto")

# The window front-end's libraries. The renderer's GL calls are WebGL2's (OpenGL ES 3.0): a
# folder of our own stands in for the desktop's GL loader header.
plimbo_web_library(SDL2::SDL2 INCLUDES "${PLIMBO_WEB_LIBSDL2}/include/SDL2" LIBS "${PLIMBO_WEB_LIBSDL2}/lib/libSDL2.a")
plimbo_web_library(PkgConfig::EPOXY INCLUDES "${CMAKE_SOURCE_DIR}/app/web/gl")
plimbo_web_library(PkgConfig::IMGUI INCLUDES "${PLIMBO_WEB_IMGUI}/include/imgui" LIBS "${PLIMBO_WEB_IMGUI}/lib/libimgui.a")
plimbo_web_library(PkgConfig::STB INCLUDES "${plimbo_web_headers}/stb")
# The page has no fontconfig; the font comes with the data package (render/FontLocator.cpp).
plimbo_web_library(PkgConfig::FONTCONFIG)
