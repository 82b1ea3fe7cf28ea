# Delay-loaded Windows DLLs: m517_delay_load_libraries(OUT dll...) sets OUT to
# import libraries that load each DLL at the first call of one of its
# functions, not when the program starts. Each is made with dlltool from a
# list of the DLL's functions taken from the toolchain's own import library.
find_program(M517_DLLTOOL NAMES ${TOOLCHAIN_PREFIX}-dlltool dlltool REQUIRED)
find_program(M517_NM NAMES ${TOOLCHAIN_PREFIX}-nm nm REQUIRED)

function(m517_delay_load_libraries out)
  set(libraries)
  foreach(dll ${ARGN})
    find_library(M517_IMPORT_${dll} NAMES lib${dll}.a REQUIRED)
    set(def ${CMAKE_BINARY_DIR}/delay_load/${dll}.def)
    set(lib ${CMAKE_BINARY_DIR}/delay_load/lib${dll}_delayed.a)
    add_custom_command(
      OUTPUT ${lib}
      COMMAND ${CMAKE_COMMAND} -DNM=${M517_NM} -DIMPORT=${M517_IMPORT_${dll}}
              -DDLL=${dll}.dll -DDEF=${def}
              -P ${PROJECT_SOURCE_DIR}/cmake/write_def.cmake
      COMMAND ${M517_DLLTOOL} --input-def ${def} --dllname ${dll}.dll
              --output-delaylib ${lib}
      DEPENDS ${M517_IMPORT_${dll}} ${PROJECT_SOURCE_DIR}/cmake/write_def.cmake
      COMMENT "Delay-load import library of ${dll}.dll"
      VERBATIM)
    list(APPEND libraries ${lib})
  endforeach()
  add_custom_target(m517_delay_load_${out} DEPENDS ${libraries})
  set(${out} ${libraries} delayimp PARENT_SCOPE)
  set(${out}_TARGET m517_delay_load_${out} PARENT_SCOPE)
endfunction()
