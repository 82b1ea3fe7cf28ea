# Writes DEF, a module definition of DLL listing every function the import
# library IMPORT names (its __imp_ symbols), for dlltool. Run with cmake -P.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${NM} ${IMPORT} OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} ${IMPORT} failed")
endif()
string(REGEX MATCHALL "I __imp_[A-Za-z0-9_@?$]+" imports "${symbols}")
list(TRANSFORM imports REPLACE "^I __imp_" "")
list(REMOVE_DUPLICATES imports)
list(JOIN imports "\n" names)
get_filename_component(folder ${DEF} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
file(WRITE ${DEF} "LIBRARY ${DLL}\nEXPORTS\n${names}\n")
