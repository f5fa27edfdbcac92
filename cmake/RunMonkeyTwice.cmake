# Runs the game's random player twice with the same seed from the same save (written from the save
# recipe RECIPE), each on a fresh data folder, and fails unless both runs leave byte-identical save
# files and analytics logs.  The first run has to have changed the save and logged something, so
# the comparison is over play.
include("${CMAKE_CURRENT_LIST_DIR}/WriteSave.cmake")
set(start "${DATA}/start")
file(REMOVE_RECURSE "${start}")
file(MAKE_DIRECTORY "${start}")
tm_write_save("${RECIPE}" "${start}")
set(SAVE "${start}/thoughtmaze1.dat")
foreach(run first second)
  set(dir "${DATA}/${run}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${SAVE}" "${dir}/thoughtmaze1.dat")
  execute_process(COMMAND "${EXE}" --headless --data-dir "${dir}" --monkey "${SECONDS}" --seed "${SEED}"
                  OUTPUT_QUIET RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the ${run} run of seed ${SEED} failed with exit code ${rc}")
  endif()
endforeach()

execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${SAVE}" "${DATA}/first/thoughtmaze1.dat"
                RESULT_VARIABLE unchanged)
if(unchanged EQUAL 0 OR NOT EXISTS "${DATA}/first/analytics.jsonl")
  message(FATAL_ERROR "seed ${SEED} neither changed the save nor logged an event: choose a seed that plays")
endif()
foreach(file thoughtmaze1.dat analytics.jsonl)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${DATA}/first/${file}" "${DATA}/second/${file}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "two runs of seed ${SEED} from the same save left different ${file} files "
                        "(${DATA}/first and ${DATA}/second)")
  endif()
endforeach()
