# The release for Windows users: m517-<version>-win64.zip with m517.exe, the
# Japanese user guide and the licence, in a folder of the same name. Built by
# `cpack` (or the target `package`) in a Windows build folder; the program is
# stripped of its debugging information on the way.
install(TARGETS m517 RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/doc/m517-guide-ja.txt DESTINATION .)
# With an extension, so that a double click opens it.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME m517)
set(CPACK_PACKAGE_VENDOR "the m517 authors")
set(CPACK_PACKAGE_FILE_NAME "m517-${PROJECT_VERSION}-win64")
set(CPACK_STRIP_FILES ON)
include(CPack)
