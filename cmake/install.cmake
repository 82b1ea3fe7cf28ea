# The exchange library as a kit for other tools of the host: the target
# JwwGaibu::JwwGaibu, which brings the public headers of include/JwwGaibu/
# (#include <JwwGaibu.h>), the static libraries they need, C++20 and the
# floating-point flags the same-bytes promise rests on. A project that adds
# this repository (add_subdirectory, FetchContent) gets it from the build
# tree; `cmake --install` puts it into a prefix with the CMake package
# JwwGaibu, for find_package(JwwGaibu 1.0 CONFIG REQUIRED).
#
# Only the three libraries of the exchange file are in it: the dialog's
# back-ends (m517_dialog) and the tool are not.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The public headers: everything in include/JwwGaibu/ and nothing else, each
# included by its name alone (#include <JwwGaibu.h>, which includes the
# others). The library's own sources include them as "JwwGaibu/<name>".
set(M517_KIT_HEADER_DIR ${PROJECT_SOURCE_DIR}/include/JwwGaibu)
set(M517_KIT_HEADER_NAMES JwwGaibu.h JwwTool.h MyFunc.h TJGdata.h entities.h sizes.h)
set(M517_KIT_HEADERS)
foreach(name IN LISTS M517_KIT_HEADER_NAMES)
  list(APPEND M517_KIT_HEADERS ${M517_KIT_HEADER_DIR}/${name})
endforeach()
file(GLOB present RELATIVE ${M517_KIT_HEADER_DIR} ${M517_KIT_HEADER_DIR}/*)
list(SORT present)
set(listed ${M517_KIT_HEADER_NAMES})
list(SORT listed)
if(NOT present STREQUAL listed)
  message(FATAL_ERROR "include/JwwGaibu/ holds ${present}; cmake/install.cmake lists ${listed}")
endif()
set(M517_KIT_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/JwwGaibu)

# A public header may include only standard headers and the other public
# headers: an internal header would be missing from an installed prefix.
foreach(header IN LISTS M517_KIT_HEADERS)
  file(STRINGS ${header} includes REGEX "^#include \"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" included "${line}")
    if(NOT included IN_LIST M517_KIT_HEADER_NAMES)
      message(FATAL_ERROR "${header} includes ${included}, which is not installed")
    endif()
  endforeach()
endforeach()

add_library(m517_kit INTERFACE)
add_library(JwwGaibu::JwwGaibu ALIAS m517_kit)
target_link_libraries(m517_kit INTERFACE m517_exchange)
target_include_directories(m517_kit INTERFACE
  $<BUILD_INTERFACE:${M517_KIT_HEADER_DIR}> $<INSTALL_INTERFACE:${M517_KIT_INCLUDEDIR}>)
target_compile_features(m517_kit INTERFACE cxx_std_20)
# The library's numbers are the same on Linux and Windows only without
# contraction into fused multiply-add; a tool that computes what it writes
# keeps that promise with the same flag. (Never -ffast-math.)
target_compile_options(m517_kit INTERFACE
  $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-ffp-contract=off>)

set_target_properties(m517_kit PROPERTIES EXPORT_NAME JwwGaibu)
set_target_properties(m517_exchange PROPERTIES EXPORT_NAME exchange OUTPUT_NAME jwwgaibu)
set_target_properties(m517_util PROPERTIES EXPORT_NAME util OUTPUT_NAME myfunc)
set_target_properties(m517_platform PROPERTIES
  EXPORT_NAME platform OUTPUT_NAME jwwgaibu_platform)

# The API reference (target reference).
include(${PROJECT_SOURCE_DIR}/cmake/reference.cmake)

# ---- Installation: the component "kit", which a plain `cmake --install`
# installs (the tool's release has a component of its own). A project that
# takes this one in installs only what it asks for. ----

option(M517_INSTALL "Install rules of the library JwwGaibu" ${PROJECT_IS_TOP_LEVEL})
if(NOT M517_INSTALL)
  return()
endif()

install(TARGETS m517_kit m517_exchange m517_util m517_platform
        EXPORT JwwGaibuTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT kit)
# `cmake --install --strip` drops the libraries' debugging information,
# which names the build folder (the kit zip is made so, and is the same
# wherever it is built); their symbols stay.
set(kit_archives "$<TARGET_FILE_NAME:m517_exchange>" "$<TARGET_FILE_NAME:m517_util>"
                 "$<TARGET_FILE_NAME:m517_platform>")
string(CONFIGURE [[
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(lib IN ITEMS @kit_archives@)
      execute_process(COMMAND "@CMAKE_STRIP@" --strip-debug --enable-deterministic-archives
                              "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_LIBDIR@/${lib}"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
]] strip_code @ONLY)
install(CODE "${strip_code}" COMPONENT kit)
install(FILES ${M517_KIT_HEADERS} DESTINATION ${M517_KIT_INCLUDEDIR} COMPONENT kit)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/JwwGaibu)
install(EXPORT JwwGaibuTargets NAMESPACE JwwGaibu:: DESTINATION ${package_dir}
        COMPONENT kit)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/kit/JwwGaibuConfig.cmake @ONLY CONTENT [[
# JwwGaibu: the host-exchange library. Gives the target JwwGaibu::JwwGaibu.
include("${CMAKE_CURRENT_LIST_DIR}/JwwGaibuTargets.cmake")
]])
# A tool written for 1.x builds with any later 1.y.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/kit/JwwGaibuConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION}
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/kit/JwwGaibuConfig.cmake
              ${PROJECT_BINARY_DIR}/kit/JwwGaibuConfigVersion.cmake
        DESTINATION ${package_dir} COMPONENT kit)

# The tool author's documents: the guide, the file dialect, the example
# tool, the mingw-w64 toolchain file, the licence; the API reference when
# it was built (target reference, cmake/reference.cmake).
set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/JwwGaibu)
install(FILES ${PROJECT_SOURCE_DIR}/doc/kit-guide-ja.txt
              ${PROJECT_SOURCE_DIR}/doc/exchange-format.md
        DESTINATION ${doc_dir} COMPONENT kit)
# The toolchain file that builds a Windows tool as the kit's libraries were
# built (statically linked, so that the tool needs no DLL beside it).
install(FILES ${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake DESTINATION ${doc_dir}
        COMPONENT kit)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${doc_dir} RENAME LICENSE.txt
        COMPONENT kit)
# The example's files by name: a build folder made inside it stays out.
set(example ${PROJECT_SOURCE_DIR}/examples/centre-lines)
install(FILES ${example}/CMakeLists.txt ${example}/README.md ${example}/centre_lines.cpp
              ${example}/circles.txt
        DESTINATION ${doc_dir}/examples/centre-lines COMPONENT kit)
install(DIRECTORY ${M517_REFERENCE_DIR}/ DESTINATION ${doc_dir}/reference OPTIONAL
        COMPONENT kit)
