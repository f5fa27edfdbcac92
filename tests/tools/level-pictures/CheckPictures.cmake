# Takes level 1's pictures offscreen and checks that the level camera, every view and the contact
# sheet came out.  EXE is the game, OUT the folder, VIEWS the number of views level 1 has.
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${EXE}" --pictures "${OUT}" --start-level 1 --size 640x360
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(err MATCHES "cannot render offscreen")
  message("[  SKIPPED ] no GL context here: ${err}")
  return()
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--pictures failed (${rc}): ${err}")
endif()
file(GLOB views "${OUT}/view-*.png")
list(LENGTH views count)
if(NOT count EQUAL VIEWS OR NOT EXISTS "${OUT}/level-camera.png" OR NOT EXISTS "${OUT}/contact-sheet.png")
  message(FATAL_ERROR "expected level-camera.png, ${VIEWS} view pictures and contact-sheet.png, found ${count} views")
endif()
