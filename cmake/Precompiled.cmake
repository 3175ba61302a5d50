# The standard and glm headers nearly every source reads, parsed once per library instead of once
# per source (-include of a precompiled header). Only headers from outside the project belong
# here: a project header in this list would rebuild every source each time it is touched.
option(PLIMBO_PRECOMPILED_HEADERS "Precompile the standard headers every layer reads" ON)

set(PLIMBO_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cstdint> <exception> <filesystem> <functional> <limits> <map>
    <memory> <mutex> <optional> <set> <span> <string> <string_view> <type_traits> <unordered_map>
    <utility> <variant> <vector>
    <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)

# Through a precompiled header g++ 12 no longer treats the standard library as a system header,
# and its known false warnings about std::string's own copies (array bounds, string reads and
# writes, overlaps) show at -O1 and above and stop a build on warnings. Without precompiled headers
# these warnings stay on.
if(PLIMBO_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-array-bounds -Wno-stringop-overread -Wno-stringop-overflow -Wno-restrict)
endif()

# ccache caches sources built with a precompiled header only when told that the header's macros
# and time stamps do not matter to it.
if(PLIMBO_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# plimbo_precompile(target [HEADERS extra...]): the common headers (and the extra ones) precompiled
# for the C++ sources of `target`.
function(plimbo_precompile target)
  cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
  if(NOT PLIMBO_PRECOMPILED_HEADERS OR EMSCRIPTEN)
    return()
  endif()
  foreach(header IN LISTS PLIMBO_COMMON_HEADERS ARG_HEADERS)
    target_precompile_headers(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
  endforeach()
endfunction()
