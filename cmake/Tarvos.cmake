# Shared build settings and the two helpers every area uses.

find_program(TARVOS_CCACHE ccache)
if(TARVOS_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${TARVOS_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${TARVOS_CCACHE})
endif()

add_library(tarvos_options INTERFACE)
# Server and clients must compute identical results: no fused multiply-add, no fast-math.
target_compile_options(tarvos_options INTERFACE -ffp-contract=off -fno-fast-math -Wall -Wextra
  -Wno-unused-parameter)
target_include_directories(tarvos_options INTERFACE ${PROJECT_SOURCE_DIR})

if(TARVOS_SANITIZE)
  target_compile_options(tarvos_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(tarvos_options INTERFACE -fsanitize=address,undefined)
  set(TARVOS_POOLED_NEW OFF CACHE BOOL "" FORCE)
endif()

if(TARVOS_POOLED_NEW)
  target_compile_definitions(tarvos_options INTERFACE TARVOS_POOLED_NEW=1)
endif()

# tarvos_library(<name> [DEPS <targets>...])
# One static library from every .cpp of the calling folder (not its sub-folders that are areas of their own).
function(tarvos_library name)
  cmake_parse_arguments(A "" "" "DEPS;EXTRA_SOURCES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  if(NOT srcs AND NOT A_EXTRA_SOURCES)
    # An area whose first sources have not landed yet.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE tarvos_options ${A_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs} ${A_EXTRA_SOURCES})
  target_link_libraries(${name} PUBLIC tarvos_options ${A_DEPS})
endfunction()

# tarvos_tests(<area label> <target name> [DEPS <targets>...])
# One GoogleTest program from every .cpp of the calling folder; its cases carry the area label.
# Nothing relies on static initialisers of a library being linked in: modules register their classes and
# binding tables from code that the program references.
function(tarvos_tests label name)
  cmake_parse_arguments(A "" "" "DEPS;EXTRA_SOURCES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs AND NOT A_EXTRA_SOURCES)
    return()
  endif()
  add_executable(${name} ${srcs} ${A_EXTRA_SOURCES})
  target_link_libraries(${name} PRIVATE tarvos_options tarvos_test_support
    ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # GoogleTest's headers dominate the compile time of test files.
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h> <string> <vector> <memory>)
  gtest_discover_tests(${name} PROPERTIES LABELS ${label} DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
