# Starts the game twice on one fresh data folder with the first-run script: the intro leaves no
# save file behind, so the second start is a first run again and plays the intro once more.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
foreach(run first second)
  execute_process(COMMAND "${EXE}" --headless --data-dir "${DATA}" --script "${SCRIPT}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the ${run} start did not play the intro through (exit code ${rc})")
  endif()
  if(EXISTS "${DATA}/thoughtmaze1.dat")
    message(FATAL_ERROR "the intro wrote a save file on the ${run} start")
  endif()
endforeach()
