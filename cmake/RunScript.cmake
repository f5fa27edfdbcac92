# Runs one automation script headless on a fresh data folder, at the screen size SIZE when given.
# A folder <script name>.data next to the script is copied in first (a returning player's save,
# for one); a save.recipe in it is turned into the save file by tm-save-recipe (RECIPE_TOOL).
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
get_filename_component(dir "${SCRIPT}" DIRECTORY)
get_filename_component(name "${SCRIPT}" NAME_WE)
if(IS_DIRECTORY "${dir}/${name}.data")
  file(COPY "${dir}/${name}.data/" DESTINATION "${DATA}")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/WriteSave.cmake")
if(EXISTS "${DATA}/save.recipe")
  tm_write_save("${DATA}/save.recipe" "${DATA}")
  file(REMOVE "${DATA}/save.recipe")
endif()
if(SIZE)
  list(APPEND EXTRA_ARGS --size ${SIZE})
endif()
execute_process(COMMAND "${EXE}" --headless --data-dir "${DATA}" --script "${SCRIPT}" ${EXTRA_ARGS}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${name} failed with exit code ${rc}")
endif()
