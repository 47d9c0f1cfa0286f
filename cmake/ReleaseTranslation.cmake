# cmake -DLRELEASE=<lrelease> -DTS=<file.ts> -DQM=<file.qm> [-DSOURCE_DIR=<tree>] -P ReleaseTranslation.cmake
#
# Compiles one translation source into the file the programs load, with its finished
# translations only, and warns (the build goes on) when texts of the file have none yet.
foreach(variable LRELEASE TS QM)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "ReleaseTranslation.cmake needs -D${variable}=...")
  endif()
endforeach()

execute_process(COMMAND ${LRELEASE} -silent -nounfinished ${TS} -qm ${QM}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lrelease failed on ${TS}:\n${output}")
endif()
if(output)
  # lrelease reads the file but found faults in it (a wrong numerus count, a bad entity).
  message(WARNING "lrelease on ${TS}:\n${output}")
endif()

# Counted from the file itself: lrelease -silent reports nothing, and its own count would
# also name the vanished texts, which need no translation.
file(READ ${TS} content)
string(REGEX MATCHALL "<message[ >]" messages "${content}")
string(REGEX MATCHALL "type=\"unfinished\"" unfinished "${content}")
string(REGEX MATCHALL "type=\"(vanished|obsolete)\"" vanished "${content}")
list(LENGTH messages message_count)
list(LENGTH unfinished unfinished_count)
list(LENGTH vanished vanished_count)
math(EXPR text_count "${message_count} - ${vanished_count}")
if(unfinished_count GREATER 0)
  set(name ${TS})
  if(SOURCE_DIR)
    file(RELATIVE_PATH name ${SOURCE_DIR} ${TS})
  endif()
  message(WARNING "${name}: ${unfinished_count} of ${text_count} texts have no finished translation "
                  "(scripts/translation-status lists them)")
endif()
