# Runs one automation script headless on a fresh data folder.  A folder <script name>.data next
# to the script is copied in first (a returning player's save, for one).
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
get_filename_component(dir "${SCRIPT}" DIRECTORY)
get_filename_component(name "${SCRIPT}" NAME_WE)
if(IS_DIRECTORY "${dir}/${name}.data")
  file(COPY "${dir}/${name}.data/" DESTINATION "${DATA}")
endif()
execute_process(COMMAND "${EXE}" --headless --data-dir "${DATA}" --script "${SCRIPT}" ${EXTRA_ARGS}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${name} failed with exit code ${rc}")
endif()
