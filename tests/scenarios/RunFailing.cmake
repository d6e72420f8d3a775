# Runs a scenario that must fail: lobby-sim must exit with status 1 and say,
# on standard error, what the scenario's "# fails with: TEXT" line gives.
# Called as: cmake -DSIM=lobby-sim -DSCENARIO=file.scn -P RunFailing.cmake
file(STRINGS "${SCENARIO}" wanted REGEX "^# fails with: " LIMIT_COUNT 1)
if(NOT wanted)
  message(FATAL_ERROR "${SCENARIO} has no \"# fails with:\" line")
endif()
string(REPLACE "# fails with: " "" wanted "${wanted}")
execute_process(COMMAND "${SIM}" "${SCENARIO}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "exit status ${status}, not 1\n${out}${err}")
endif()
string(FIND "${err}" "${wanted}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "standard error lacks: ${wanted}\n--- it was:\n${err}--- output:\n${out}")
endif()
