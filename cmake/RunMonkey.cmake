# Runs the game's random player headless for a while on a fresh data folder.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
execute_process(COMMAND "${EXE}" --headless --data-dir "${DATA}" --monkey "${SECONDS}" --seed "${SEED}"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "monkey seed ${SEED} failed with exit code ${rc}")
endif()
