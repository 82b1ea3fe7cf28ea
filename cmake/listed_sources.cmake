# Source files are listed by name in each CMakeLists.txt. This check fails
# the configuration when a file of the folder that matches the pattern is in
# none of the lists given, so that a new file is never silently left out of
# the build (a test file left out would never run).
function(m517_require_listed pattern)
  file(GLOB present RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
  foreach(file IN LISTS present)
    if(NOT file IN_LIST ARGN)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${file} is in no source "
                          "list of its CMakeLists.txt")
    endif()
  endforeach()
endfunction()
