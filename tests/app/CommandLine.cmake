# --help names every option the parser takes, one line each.
execute_process(COMMAND "${EXE}" --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--help exited with ${rc}")
endif()
file(READ "${SOURCE}" parser)
string(REGEX MATCHALL "arg == \"--[a-z-]+\"" accepted "${parser}")
foreach(match ${accepted})
  string(REGEX REPLACE "arg == \"(--[a-z-]+)\"" "\\1" option "${match}")
  string(REGEX MATCH "\n  ${option}[ ,]" line "${help}")
  if(NOT line)
    message(FATAL_ERROR "--help has no line of its own for ${option}:\n${help}")
  endif()
endforeach()

# A player's run without a display says that it runs headless and how to stop it, and waits for
# real time instead of spinning: two seconds of it must not take two seconds of processor time.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
execute_process(COMMAND /usr/bin/time -f "cpu %U %S" timeout -s INT 2 "${EXE}" --headless --data-dir "${DATA}"
                ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT err MATCHES "running headless" OR NOT err MATCHES "Ctrl\\+C")
  message(FATAL_ERROR "a headless run does not say what it does:\n${err}")
endif()
# Under half a second each of user and system time.
string(REGEX MATCH "cpu ([0-9.]+) ([0-9.]+)" cpu "${err}")
set(user "${CMAKE_MATCH_1}")
set(system "${CMAKE_MATCH_2}")
if(NOT cpu OR NOT user MATCHES "^0\\.[0-4]" OR NOT system MATCHES "^0\\.[0-4]")
  message(FATAL_ERROR "a headless run of two seconds kept the processor busy (${cpu})")
endif()

# Random play prints its summary and warnings, not the game's chatter.
execute_process(COMMAND "${EXE}" --headless --data-dir "${DATA}" --monkey 20 --seed 2
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "random play failed (${rc}):\n${out}\n${err}")
endif()
if("${out}${err}" MATCHES "bridge: |Hints:|Start-up:")
  message(FATAL_ERROR "random play floods the output:\n${out}\n${err}")
endif()
if(NOT out MATCHES "monkey")
  message(FATAL_ERROR "random play printed no summary:\n${out}")
endif()
