# The release for Windows users: m517-<version>-win64.zip with m517.exe, the
# Japanese user guide (text and HTML with figures) and the licence, in a
# folder of the same name, and SHA256SUMS beside it. Built by the target
# `release` in a Windows build folder (cmake/release_zip.cmake); the program
# is stripped of its debugging information on the way.
#
# The same commit gives the same zip, byte for byte, wherever and whenever it
# is built: the link writes no time stamp into m517.exe, no build folder
# reaches it (the prefix maps of CMakeLists.txt, and stripping), and the zip
# lists its files in a fixed order with the time of the last commit.
install(TARGETS m517 RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/doc/m517-guide-ja.txt
              ${PROJECT_SOURCE_DIR}/doc/m517-guide-ja.html DESTINATION .)
# With an extension, so that a double click opens it, and CR LF line ends,
# which every Notepad shows as lines.
# (The licence holds no @ that the copy could take for a variable.)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt
               @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/LICENSE.txt DESTINATION .)

target_link_options(m517 PRIVATE -Wl,--no-insert-timestamp)

set(M517_RELEASE_NAME "m517-${PROJECT_VERSION}-win64")
add_custom_target(release
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
          -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DNAME=${M517_RELEASE_NAME}
          -P ${PROJECT_SOURCE_DIR}/cmake/release_zip.cmake
  DEPENDS m517
  COMMENT "Packing ${M517_RELEASE_NAME}.zip"
  VERBATIM)
