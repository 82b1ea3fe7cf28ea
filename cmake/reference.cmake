# The API reference of the kit: HTML made by Doxygen from the public headers
# alone (target reference, in M517_REFERENCE_DIR). Any warning fails it, an
# operation, type or field of the public headers left without its comment
# among them. The pages hold no time and no build folder, so that the kit zip
# can be rebuilt bit for bit.
set(M517_REFERENCE_DIR ${PROJECT_BINARY_DIR}/reference/html)
find_program(M517_DOXYGEN doxygen)
if(NOT M517_DOXYGEN)
  return()
endif()

set(inputs ${M517_KIT_HEADERS})
list(JOIN inputs " " inputs_text)
set(doxyfile ${PROJECT_BINARY_DIR}/reference/Doxyfile)
file(CONFIGURE OUTPUT ${doxyfile} @ONLY CONTENT [[
PROJECT_NAME           = JwwGaibu
PROJECT_NUMBER         = @PROJECT_VERSION@
PROJECT_BRIEF          = "The host-exchange library for external tools"
OUTPUT_DIRECTORY       = @PROJECT_BINARY_DIR@/reference
INPUT                  = @inputs_text@
INPUT_ENCODING         = UTF-8
FULL_PATH_NAMES        = NO
CASE_SENSE_NAMES       = NO
JAVADOC_AUTOBRIEF      = YES
DISTRIBUTE_GROUP_DOC   = YES
EXTRACT_ALL            = NO
EXTRACT_PRIVATE        = NO
EXTRACT_STATIC         = YES
HIDE_UNDOC_CLASSES     = NO
SHOW_USED_FILES        = NO
SORT_MEMBER_DOCS       = NO
QUIET                  = YES
WARNINGS               = YES
WARN_IF_UNDOCUMENTED   = YES
WARN_IF_DOC_ERROR      = YES
WARN_NO_PARAMDOC       = NO
WARN_AS_ERROR          = FAIL_ON_WARNINGS
GENERATE_HTML          = YES
HTML_OUTPUT            = html
HTML_TIMESTAMP         = NO
HTML_DYNAMIC_SECTIONS  = NO
SEARCHENGINE           = NO
GENERATE_TREEVIEW      = NO
GENERATE_LATEX         = NO
HAVE_DOT               = NO
CLASS_GRAPH            = NO
COLLABORATION_GRAPH    = NO
INCLUDE_GRAPH          = NO
INCLUDED_BY_GRAPH      = NO
SOURCE_BROWSER         = NO
VERBATIM_HEADERS       = NO
]])
# Made by every build of this project where doxygen is present (again only
# when a header changed), so that `cmake --install` puts it beside the
# headers on every platform; a project that takes this one in builds it
# only on request.
set(reference_index ${M517_REFERENCE_DIR}/index.html)
add_custom_command(OUTPUT ${reference_index}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${M517_REFERENCE_DIR}
  COMMAND ${M517_DOXYGEN} ${doxyfile}
  DEPENDS ${inputs} ${doxyfile}
  COMMENT "API reference of JwwGaibu (Doxygen)"
  VERBATIM)
set(reference_all)
if(PROJECT_IS_TOP_LEVEL)
  set(reference_all ALL)
endif()
add_custom_target(reference ${reference_all} DEPENDS ${reference_index})
