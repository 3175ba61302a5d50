# One static library per layer, built from every .cpp below its folder but those matching the
# EXCLUDE pattern. A layer whose folder holds no sources yet becomes an interface library, so
# later layers can already name it.
function(plimbo_module name)
  cmake_parse_arguments(ARG "" "DIR;EXCLUDE" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${ARG_DIR}/*.cpp")
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    plimbo_precompile(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Most of a clean build is the code generation of the test programs' cases. They are built for a
# quick build, not for speed or for a debugger's every variable: line tables are enough for a
# failure's backtrace. The layers they test keep the build type's flags; a Debug build keeps its own.
set(PLIMBO_TEST_COMPILE_OPTIONS "-O1;-g1" CACHE STRING "Compile options the test programs add to the build type's")

# One test executable per tests/<layer> folder, every GoogleTest case registered with CTest.
function(plimbo_test_suite name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  plimbo_precompile(${name} HEADERS <gtest/gtest.h> <gmock/gmock.h>)
  target_compile_options(${name} PRIVATE $<$<NOT:$<CONFIG:Debug>>:${PLIMBO_TEST_COMPILE_OPTIONS}>)
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  target_compile_definitions(${name} PRIVATE PLIMBO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             PLIMBO_BINARY_DIR="${CMAKE_BINARY_DIR}"
                                             PLIMBO_PROJECT_VERSION="${PROJECT_VERSION}")
  # The booted game of the tests starts from the game's own scenes where the program has them.
  if("content" IN_LIST ARG_DEPS)
    target_compile_definitions(${name} PRIVATE PLIMBO_TESTS_WITH_CONTENT=1)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endfunction()
