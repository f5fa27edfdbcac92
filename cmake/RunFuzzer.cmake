# Runs one libFuzzer target over a scratch copy of its seed corpus for a few seconds.
if(NOT SECONDS)
  set(SECONDS 5)
endif()
file(MAKE_DIRECTORY "${RUN_DIR}")
execute_process(COMMAND "${EXE}" -max_total_time=${SECONDS} -timeout=5 -rss_limit_mb=2048
                        -print_final_stats=1 "${RUN_DIR}" "${SEEDS}"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "fuzzer ${EXE} failed with ${rc}")
endif()
