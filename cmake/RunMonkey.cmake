# Runs the game's random player headless for a while on a fresh data folder (with the save of the
# save recipe RECIPE written in when given, for a returning player; GROWTH_MB caps resident memory
# growth).
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
if(RECIPE)
  include("${CMAKE_CURRENT_LIST_DIR}/WriteSave.cmake")
  tm_write_save("${RECIPE}" "${DATA}")
endif()
set(extra)
if(GROWTH_MB)
  set(extra --max-growth-mb ${GROWTH_MB})
endif()
execute_process(COMMAND "${EXE}" --headless --data-dir "${DATA}" --monkey "${SECONDS}" --seed "${SEED}" ${extra}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "monkey seed ${SEED} failed with exit code ${rc}")
endif()
