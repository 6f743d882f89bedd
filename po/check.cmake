# Fails unless msgfmt accepts the catalogue PO with every check and reports every message
# translated and none fuzzy. Usage: cmake -DMSGFMT=... -DPO=... -P check.cmake
set(ENV{LC_ALL} C)  # msgfmt's report must be read in English whatever the user's locale
execute_process(
  COMMAND ${MSGFMT} --check --statistics --output-file=/dev/null ${PO}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE report)
string(STRIP "${output}${report}" report)
message("${PO}: ${report}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "msgfmt --check rejects ${PO}")
endif()
if(report MATCHES "fuzzy|untranslated")
  message(FATAL_ERROR "${PO} has fuzzy or untranslated messages")
endif()
if(NOT report MATCHES "[1-9][0-9]* translated message")
  message(FATAL_ERROR "${PO} translates no message")
endif()
