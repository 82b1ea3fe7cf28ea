# Packs the release zips of a Windows build folder (cmake -P, from the target
# `release` of cmake/package.cmake): the tool's (the install component
# "release") and the kit's (the component "kit", with the API reference),
# both stripped of debugging information, each installed into a fresh
# staging folder and zipped reproducibly; then writes SHA256SUMS of both.
#
# strip stamps m517.exe with SOURCE_DATE_EPOCH (the link writes none).
# Every entry has the time of the last commit (SOURCE_DATE_EPOCH when set,
# else the commit's time from git) as UTC, the same permissions, no owner,
# and its place in a sorted list.
#
# Input: BUILD_DIR, SOURCE_DIR, NAME (the tool zip's folder and file name),
# KIT_NAME (the kit zip's), REFERENCE_DIR (the reference, made by the
# target reference).
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C ${SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE git_status ERROR_QUIET)
  if(NOT git_status EQUAL 0 OR epoch STREQUAL "")
    message(FATAL_ERROR "No git history to date the release: set SOURCE_DATE_EPOCH")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})  # also for strip, run by the install
endif()
# zip writes its times as local time.
set(ENV{TZ} UTC)
find_program(ZIP zip REQUIRED)
if(NOT EXISTS ${REFERENCE_DIR}/index.html)
  message(FATAL_ERROR "No API reference in ${REFERENCE_DIR}: the kit needs doxygen")
endif()

# Installs the component into a fresh stage/<name>, zips it as <name>.zip
# and returns the zip's SHA256SUMS line in out.
function(pack_component component name out)
  set(stage ${BUILD_DIR}/${component}-stage)
  set(zip ${BUILD_DIR}/${name}.zip)
  file(REMOVE_RECURSE ${stage} ${zip})
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage}/${name}
                          --component ${component} ${ARGN}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB_RECURSE files RELATIVE ${stage} ${stage}/*)
  list(SORT files)
  foreach(f IN LISTS files)
    file(CHMOD ${stage}/${f} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endforeach()
  execute_process(COMMAND touch -d @$ENV{SOURCE_DATE_EPOCH} -- ${files}
                  WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
  # -X: no extra fields (owner, access times), -D: no folder entries; the
  # files go in in the order given.
  execute_process(COMMAND ${ZIP} -q -X -D ${zip} -- ${files}
                  WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
  file(SHA256 ${zip} sum)
  message(STATUS "${zip}\n   sha256 ${sum}")
  set(${out} "${sum}  ${name}.zip\n" PARENT_SCOPE)
endfunction()

file(REMOVE ${BUILD_DIR}/SHA256SUMS)
pack_component(release ${NAME} tool_sum --strip)
pack_component(kit ${KIT_NAME} kit_sum --strip)
file(WRITE ${BUILD_DIR}/SHA256SUMS "${tool_sum}${kit_sum}")
