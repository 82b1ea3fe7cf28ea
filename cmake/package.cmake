# The release for Windows users: m517-<version>-win64.zip with m517.exe, the
# Japanese user guide (text and HTML with figures) and the licence, in a
# folder of the same name; beside it the kit for tool authors,
# JwwGaibu-<version>-win64.zip (what `cmake --install` puts into a prefix:
# headers, static libraries, CMake package, guide, example, and the API
# reference), and SHA256SUMS of both. Built by the target `release` in a
# Windows build folder (cmake/release_zip.cmake); the program is stripped of
# its debugging information on the way.
#
# The same commit gives the same zip, byte for byte, wherever and whenever it
# is built: the link writes no time stamp into m517.exe, no build folder
# reaches it (the prefix maps of CMakeLists.txt, and stripping), and the zip
# lists its files in a fixed order with the time of the last commit.
#
# The tool's files are the component "release", which a plain
# `cmake --install` leaves out: that installs the kit alone.
install(TARGETS m517 RUNTIME DESTINATION . COMPONENT release EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/doc/m517-guide-ja.txt
              ${PROJECT_SOURCE_DIR}/doc/m517-guide-ja.html DESTINATION .
        COMPONENT release EXCLUDE_FROM_ALL)
# With an extension, so that a double click opens it, and CR LF line ends,
# which every Notepad shows as lines.
# (The licence holds no @ that the copy could take for a variable.)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt
               @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/LICENSE.txt DESTINATION .
        COMPONENT release EXCLUDE_FROM_ALL)

target_link_options(m517 PRIVATE -Wl,--no-insert-timestamp)

set(M517_RELEASE_NAME "m517-${PROJECT_VERSION}-win64")
set(M517_KIT_NAME "JwwGaibu-${PROJECT_VERSION}-win64")
add_custom_target(release
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
          -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DNAME=${M517_RELEASE_NAME}
          -DKIT_NAME=${M517_KIT_NAME} -DREFERENCE_DIR=${M517_REFERENCE_DIR}
          -P ${PROJECT_SOURCE_DIR}/cmake/release_zip.cmake
  DEPENDS m517 m517_exchange m517_util m517_platform
  COMMENT "Packing ${M517_RELEASE_NAME}.zip and ${M517_KIT_NAME}.zip"
  VERBATIM)
if(TARGET reference)
  add_dependencies(release reference)
endif()
