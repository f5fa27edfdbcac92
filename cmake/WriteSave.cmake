# Included by the scripts that start the game on a prepared data folder.
# tm_write_save(RECIPE FOLDER): the save file a save recipe describes, written by tm-save-recipe
# (RECIPE_TOOL) into FOLDER; a recipe that does not turn into a save stops the test.
function(tm_write_save recipe folder)
  execute_process(COMMAND "${RECIPE_TOOL}" "${recipe}" "${folder}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${recipe}: the save recipe could not be turned into a save (exit code ${rc})")
  endif()
endfunction()
