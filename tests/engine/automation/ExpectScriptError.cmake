# Runs the game headless on a script that must be refused as a script error: exit code 2 and
# MATCH on stderr.
execute_process(COMMAND "${EXE}" --headless --data-dir "${DATA}" --script "${SCRIPT}"
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "${SCRIPT}: exit code ${rc}, not 2; stderr: ${err}")
endif()
string(FIND "${err}" "${MATCH}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SCRIPT}: stderr lacks \"${MATCH}\": ${err}")
endif()
