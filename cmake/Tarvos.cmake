# Shared build settings and the two helpers every area uses.

find_program(TARVOS_CCACHE ccache)
if(TARVOS_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${TARVOS_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${TARVOS_CCACHE})
endif()

add_library(tarvos_options INTERFACE)
# lld links the large test and fuzz programs in half the time of the default linker (800 MB of sanitized test
# program: 6 s against 14 s); every build links with it when it is installed (scripts/install-deps installs
# it), so that the programs a player builds link as the tested ones did.
find_program(TARVOS_LLD ld.lld)
if(TARVOS_LLD)
  target_link_options(tarvos_options INTERFACE -fuse-ld=lld)
endif()
# Server and clients must compute identical results: no fused multiply-add, no fast-math.
target_compile_options(tarvos_options INTERFACE -ffp-contract=off -fno-fast-math -Wall -Wextra
  -Wno-unused-parameter)
target_include_directories(tarvos_options INTERFACE ${PROJECT_SOURCE_DIR})
# GCC 12 misreads std::string's inlined copies in optimised builds (its bugs 105329 and 105651) and warns
# about overlaps and bounds that cannot happen; the sanitizer build checks the real accesses.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(tarvos_options INTERFACE
    $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds>)
endif()

if(TARVOS_SANITIZE)
  target_compile_options(tarvos_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(tarvos_options INTERFACE -fsanitize=address,undefined)
  # The checks' static records are mostly pointers: a position-independent program carries a relocation for
  # each, a quarter of its size (180 of 680 MB for the game's tests), on a disk that holds dozens of them.
  target_link_options(tarvos_options INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
  set(TARVOS_POOLED_NEW OFF CACHE BOOL "" FORCE)
endif()

if(TARVOS_POOLED_NEW)
  target_compile_definitions(tarvos_options INTERFACE TARVOS_POOLED_NEW=1)
endif()

if(TARVOS_DEDICATED)
  target_compile_definitions(tarvos_options INTERFACE TARVOS_DEDICATED=1)
endif()

# The standard headers nearly every source includes, parsed once per build instead of once per batch (about a
# second of CPU each): every engine library reuses the precompiled header of tarvos_std_pch, and the test
# support's precompiled header (which every test program reuses) starts with the same list.
set(TARVOS_STD_PCH_HEADERS <algorithm> <array> <cmath> <cstdint> <cstring> <list> <map> <memory> <optional> <set>
  <sstream> <string> <utility> <vector>)
# Written only when missing, so a re-run of CMake leaves the library built.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/tarvos_std_pch.cpp CONTENT "")
add_library(tarvos_std_pch STATIC ${CMAKE_BINARY_DIR}/tarvos_std_pch.cpp)
target_link_libraries(tarvos_std_pch PUBLIC tarvos_options)
target_precompile_headers(tarvos_std_pch PRIVATE ${TARVOS_STD_PCH_HEADERS})

# tarvos_library(<name> [CLIENT_ONLY] [SUBDIRS <folders>...] [CLIENT_SUBDIRS <folders>...]
#                [SERVER_SUBDIRS <folders>...] [DEPS <targets>...] [CLIENT_DEPS <targets>...]
#                [SERVER_DEPS <targets>...])
# One static library from every .cpp of the calling folder and of the listed sub-folders (one per subsystem
# the area hosts). An area's api/ folder is never one of them: it is the separate <name>_api target.
# The two builds differ only here: a CLIENT_ONLY library does not exist in the dedicated server's build, so
# nothing there can link it; CLIENT_SUBDIRS and CLIENT_DEPS join the game's build only, SERVER_SUBDIRS (the
# server's forms of what the game does otherwise, and what only the server has) and SERVER_DEPS the server's
# only. No source asks which build it is in.
function(tarvos_library name)
  cmake_parse_arguments(A "CLIENT_ONLY" "" "DEPS;SUBDIRS;CLIENT_SUBDIRS;SERVER_SUBDIRS;CLIENT_DEPS;SERVER_DEPS;EXTRA_SOURCES"
    ${ARGN})
  if(A_CLIENT_ONLY AND TARVOS_DEDICATED)
    return()
  endif()
  if(TARVOS_DEDICATED)
    list(APPEND A_SUBDIRS ${A_SERVER_SUBDIRS})
    list(APPEND A_DEPS ${A_SERVER_DEPS})
  else()
    list(APPEND A_SUBDIRS ${A_CLIENT_SUBDIRS})
    list(APPEND A_DEPS ${A_CLIENT_DEPS})
  endif()
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  foreach(sub ${A_SUBDIRS})
    list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.c)
  endforeach()
  file(GLOB srcs CONFIGURE_DEPENDS ${globs})
  if(NOT srcs AND NOT A_EXTRA_SOURCES)
    # An area whose first sources have not landed yet.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE tarvos_options ${A_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs} ${A_EXTRA_SOURCES})
  target_link_libraries(${name} PUBLIC tarvos_options ${A_DEPS})
  target_precompile_headers(${name} REUSE_FROM tarvos_std_pch)
  # Batches of up to 16 sources keep a 2-core machine busy and a batch's memory small. A source whose
  # file-local names clash with another's is taken out with SKIP_UNITY_BUILD_INCLUSION.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${TARVOS_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE 16)
endfunction()

# tarvos_api(<area name> [DEPS <api targets>...])
# The area's api target tarvos_<area>_api from its api/ folder: interface headers, ids and the global slots
# (api/Globals.cpp). It links nothing but other api targets, so any area may link it, lower ones included.
function(tarvos_api area)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  set(name tarvos_${area}_api)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/api/*.cpp)
  if(NOT srcs)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE tarvos_options ${A_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_link_libraries(${name} PUBLIC tarvos_options ${A_DEPS})
endfunction()

# tarvos_test_program(<target> <label> [PER_CASE] [TIMEOUT <seconds>])
# The CTest tests of a GoogleTest program, carrying the label. Normally the program whole, in one process named
# after it (starting a process per case cost more than most cases do): the program's main (tests/support/main)
# narrows the cases to TARVOS_TEST_REGEX and TARVOS_TEST_EXCLUDE (scripts/test's -R and -E), ends a case
# running longer than TARVOS_TEST_CASE_TIMEOUT (300 s) and names the case of a crash; its brief output names
# each failed case. PER_CASE, for programs whose cases need a process each (they start the engine once, or run
# for minutes): one test per case, named Suite.Case, found by listing the program once it is built; its own
# filter stands (--keep-filter) and its time-out is the case's (--case-timeout). TIMEOUT: the whole program's
# (2400 s) or each case's (300 s).
# LOCK names a resource the program's cases take for themselves (CTest's RESOURCE_LOCK): the game program hosts
# its single-player game on the fixed game port, so no two cases that start it run at once.
function(tarvos_test_program target label)
  cmake_parse_arguments(A "PER_CASE" "TIMEOUT;LOCK" "" ${ARGN})
  if(A_PER_CASE)
    set(limit 300)
  else()
    set(limit 2400)
  endif()
  if(A_TIMEOUT)
    set(limit ${A_TIMEOUT})
  endif()
  if(A_PER_CASE)
    set(lock "")
    if(A_LOCK)
      set(lock RESOURCE_LOCK ${A_LOCK})
    endif()
    gtest_discover_tests(${target} EXTRA_ARGS --keep-filter --case-timeout=${limit}
      PROPERTIES LABELS ${label} TIMEOUT ${limit} ${lock} DISCOVERY_TIMEOUT 120
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  else()
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${target} PROPERTIES LABELS ${label} TIMEOUT ${limit} SKIP_RETURN_CODE 77)
    if(A_LOCK)
      set_tests_properties(${target} PROPERTIES RESOURCE_LOCK ${A_LOCK})
    endif()
  endif()
endfunction()

# tarvos_tests(<area label> <target name> [PER_CASE] [TIMEOUT <seconds>] [DEPS <targets>...]
#              [CLIENT_SUBDIRS <folders>...] [FOLDERS <folders>...])
# One GoogleTest program from every .cpp of the calling folder (or only of the FOLDERS below it, for a program
# of its own inside an area's folder); its CTest tests (tarvos_test_program, whole or PER_CASE) carry the area
# label. The tests of what only the game has live in the CLIENT_SUBDIRS, which the server's build leaves out.
# Nothing relies on static initialisers of a library being linked in: modules register their classes and
# binding tables from code that the program references.
function(tarvos_tests label name)
  cmake_parse_arguments(A "PER_CASE" "TIMEOUT" "DEPS;EXTRA_SOURCES;CLIENT_SUBDIRS;FOLDERS" ${ARGN})
  # Sub-folders mirror the area's subsystem folders; they join the area's one test program.
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(A_FOLDERS)
    list(TRANSFORM A_FOLDERS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE globs)
    list(TRANSFORM globs APPEND /*.cpp)
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${globs})
  if(TARVOS_DEDICATED)
    foreach(sub ${A_CLIENT_SUBDIRS})
      list(FILTER srcs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
    endforeach()
  endif()
  if(NOT srcs AND NOT A_EXTRA_SOURCES)
    return()
  endif()
  add_executable(${name} ${srcs} ${A_EXTRA_SOURCES})
  # The fakes before the libraries they call, so the static link resolves what their objects need.
  target_link_libraries(${name} PRIVATE tarvos_options tarvos_test_support tarvos_test_fakes
    ${A_DEPS} GTest::gtest GTest::gmock tarvos_test_main)
  # GoogleTest's headers and templates dominate the compile time of test files: every program uses the
  # test support's precompiled header, and test sources compile in batches. A source whose file-local
  # names clash with another's is taken out with SKIP_UNITY_BUILD_INCLUSION.
  target_precompile_headers(${name} REUSE_FROM tarvos_test_support)
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${TARVOS_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE 16)
  if(A_PER_CASE)
    tarvos_test_program(${name} ${label} PER_CASE TIMEOUT ${A_TIMEOUT})
  else()
    tarvos_test_program(${name} ${label} TIMEOUT ${A_TIMEOUT})
  endif()
endfunction()
