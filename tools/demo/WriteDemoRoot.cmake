# The build's step that writes the demo game root, as a script so that a test runs exactly what the build runs:
#   cmake -P WriteDemoRoot.cmake <demo-root> <demo-path-maps> <sources> <folder>
# demo-root writes the root from the sources, then demo-path-maps adds the level's path maps to the root written.
# A root written before may be in use by a server: it is written over, never removed, so that its logs and the
# settings an admin edited stay (demo-root writes a settings file only when it is missing).
if(NOT CMAKE_ARGC EQUAL 7)
  message(FATAL_ERROR "usage: cmake -P WriteDemoRoot.cmake <demo-root> <demo-path-maps> <sources> <folder>")
endif()
set(demo_root "${CMAKE_ARGV3}")
set(path_maps "${CMAKE_ARGV4}")
set(sources "${CMAKE_ARGV5}")
set(data "${CMAKE_ARGV6}")

execute_process(COMMAND "${demo_root}" "${sources}" "${data}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "demo-root could not write ${data} (${result})")
endif()
execute_process(COMMAND "${path_maps}" "${data}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "demo-path-maps could not write the path maps of ${data} (${result})")
endif()
