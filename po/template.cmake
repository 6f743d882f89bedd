# Makes the template from the code's marked texts, or checks the committed one against the code.
# Usage: cmake -DXGETTEXT=... -DMSGCAT=... -DOPTIONS=a|b|... -DSOURCES=a|b|... -DROOT=...
#              -DTEMPLATE=... -DMODE=write|check -DSCRATCH=... -P template.cmake
# The creation date in the header is the only line that changes from run to run, so it is left
# out of the comparison, and a write that would change nothing else leaves the file as it is.
# The check holds the texts, their contexts, comments and flags to the code, not the files and
# lines they stand on, nor their order: a text that moves to another file or line is the same
# text, and its catalogue entry stays right.
string(REPLACE "|" ";" options "${OPTIONS}")
string(REPLACE "|" ";" sources "${SOURCES}")
set(ENV{LC_ALL} C)
execute_process(
  COMMAND ${XGETTEXT} ${options} --output=${SCRATCH} ${sources}
  WORKING_DIRECTORY ${ROOT}
  RESULT_VARIABLE status
  ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "xgettext failed: ${errors}")
endif()

function(withoutdate file out)
  set(text "")
  if(EXISTS ${file})
    file(READ ${file} text)
  endif()
  string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The entries sorted, without their places.
function(entries file out)
  set(sorted ${SCRATCH}.sorted)
  execute_process(
    COMMAND ${MSGCAT} --no-location --sort-output --no-wrap --output-file=${sorted} ${file}
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "msgcat could not read ${file}: ${errors}")
  endif()
  withoutdate(${sorted} text)
  file(REMOVE ${sorted})
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

withoutdate(${SCRATCH} made)
withoutdate(${TEMPLATE} kept)
if(MODE STREQUAL write)
  if(NOT made STREQUAL kept)
    file(COPY_FILE ${SCRATCH} ${TEMPLATE})
    message(STATUS "Wrote ${TEMPLATE}")
  else()
    message(STATUS "${TEMPLATE} is up to date")
  endif()
else()
  if(NOT EXISTS ${TEMPLATE})
    message(FATAL_ERROR "${TEMPLATE} is missing; build the target rumona-pot and commit it")
  endif()
  entries(${SCRATCH} made)
  entries(${TEMPLATE} kept)
endif()
if(MODE STREQUAL check AND NOT made STREQUAL kept)
  execute_process(COMMAND diff -u ${TEMPLATE} ${SCRATCH})
  message(FATAL_ERROR "${TEMPLATE} is not what the code marks; build the target rumona-pot "
                      "and commit it, then rumona-po-update and translate what changed")
endif()
file(REMOVE ${SCRATCH})
