# Small helpers so that each module folder declares itself in a few lines.
#   tm_library(name DEPS ...)        static library from the folder's *.cpp
#   tm_test(name DEPS ...)           GoogleTest executable from the folder's *.cpp, one ctest entry
#   tm_executable(name DEPS ...)     program from the folder's *.cpp

set(TM_ROOT "${CMAKE_SOURCE_DIR}")

function(tm_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wno-missing-field-initializers)
  if(TM_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

function(tm_sanitize target)
  if(TM_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

function(_tm_common target)
  target_include_directories(${target} PUBLIC "${TM_ROOT}")
  target_compile_definitions(${target} PUBLIC GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
  if(TM_DEVELOPER)
    target_compile_definitions(${target} PUBLIC TM_DEVELOPER=1)
  endif()
  tm_warnings(${target})
  tm_sanitize(${target})
endfunction()

# Fills ARG_SOURCES with the folder's *.cpp unless SOURCES were given; false when there are none.
macro(_tm_sources ok)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  set(${ok} TRUE)
  if(NOT ARG_SOURCES)
    message(STATUS "${name}: no sources yet, skipped")
    set(${ok} FALSE)
  endif()
endmacro()

function(tm_library name)
  _tm_sources(ok ${ARGN})
  if(ok)
    add_library(${name} STATIC ${ARG_SOURCES})
    _tm_common(${name})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

function(tm_executable name)
  _tm_sources(ok ${ARGN})
  if(ok)
    add_executable(${name} ${ARG_SOURCES})
    _tm_common(${name})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  endif()
endfunction()

function(tm_test name)
  _tm_sources(ok ${ARGN})
  if(ok)
    add_executable(${name} ${ARG_SOURCES})
    _tm_common(${name})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name} PRIVATE TM_SOURCE_DIR="${TM_ROOT}" TM_BINARY_DIR="${CMAKE_BINARY_DIR}")
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    # Temporary files stay inside this build: checkouts built side by side on one machine run
    # their suites at once, and many tests use fixed folder names under the temporary folder.
    set(tmp "${CMAKE_BINARY_DIR}/test-tmp")
    file(MAKE_DIRECTORY "${tmp}")
    set_property(TEST ${name} PROPERTY ENVIRONMENT_MODIFICATION "TMPDIR=set:${tmp};TEST_TMPDIR=set:${tmp}/")
  endif()
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt.
function(tm_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
      add_subdirectory("${child}")
    endif()
  endforeach()
endfunction()

# tm_fuzz(name DEPS ... CORPUS dir)
# With TM_FUZZ (a clang build) this is a libFuzzer target run for a few seconds by ctest;
# otherwise the same entry point is linked with a replay driver that feeds it the seed corpus,
# so every build at least proves the seeds still parse without a fault.
function(tm_fuzz name)
  cmake_parse_arguments(ARG "" "CORPUS" "DEPS;SOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  if(NOT ARG_CORPUS)
    set(ARG_CORPUS "${CMAKE_CURRENT_SOURCE_DIR}/corpus")
  endif()
  if(TM_FUZZ)
    if(NOT ARG_SOURCES)
    message(STATUS "${name}: no sources yet, skipped")
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    set(run_dir "${CMAKE_BINARY_DIR}/fuzz-corpus/${name}")
    add_test(NAME ${name}
             COMMAND ${CMAKE_COMMAND} -E env ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:${name}>
                     -DSEEDS=${ARG_CORPUS} -DRUN_DIR=${run_dir} -DSECONDS=$ENV{TM_FUZZ_SECONDS}
                     -P "${TM_ROOT}/cmake/RunFuzzer.cmake")
    set_tests_properties(${name} PROPERTIES LABELS fuzz)
    set_property(GLOBAL APPEND PROPERTY TM_FUZZERS ${name})
  else()
    add_executable(${name} ${ARG_SOURCES} "${TM_ROOT}/tests/fuzz/ReplayMain.cpp")
    add_test(NAME ${name} COMMAND ${name} "${ARG_CORPUS}")
  endif()
  target_include_directories(${name} PRIVATE "${TM_ROOT}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  tm_warnings(${name})
  if(NOT TM_FUZZ)
    tm_sanitize(${name})
  endif()
endfunction()

# tm_level(NUMBER n REGISTER function HEADER path DEPS ...)
# A level folder declares itself: its library game_levelNN from the folder's *.cpp, and its
# registration function (declared in HEADER, a path from the repository root), which the game's
# component table calls with every other level's.  The table is made when the whole tree has been
# read (tm_level_table), so adding a level edits no list.
function(tm_level)
  cmake_parse_arguments(ARG "" "NUMBER;REGISTER;HEADER" "DEPS" ${ARGN})
  if(NOT ARG_NUMBER MATCHES "^[0-9]+$" OR NOT ARG_REGISTER OR NOT ARG_HEADER)
    message(FATAL_ERROR "tm_level in ${CMAKE_CURRENT_SOURCE_DIR}: needs NUMBER n REGISTER function HEADER path")
  endif()
  if(NOT EXISTS "${TM_ROOT}/${ARG_HEADER}")
    message(FATAL_ERROR "tm_level in ${CMAKE_CURRENT_SOURCE_DIR}: no header ${ARG_HEADER}")
  endif()
  string(LENGTH "${ARG_NUMBER}" digits)
  set(number "${ARG_NUMBER}")
  if(digits LESS 2)
    set(number "0${number}")
  endif()
  get_property(declared GLOBAL PROPERTY TM_LEVEL_${number})
  if(declared)
    message(FATAL_ERROR "level ${ARG_NUMBER} is declared twice: in ${declared} and in ${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  set_property(GLOBAL PROPERTY TM_LEVEL_${number} "${CMAKE_CURRENT_SOURCE_DIR}")
  tm_library(game_level${number} DEPS ${ARG_DEPS})
  if(TARGET game_level${number})
    set_property(GLOBAL APPEND PROPERTY TM_LEVELS "game_level${number}|${ARG_REGISTER}|${ARG_HEADER}")
  endif()
endfunction()

# tm_level_table(target): writes the level component table, RegisterLevelComponents, into the
# build folder, compiles it into target and links every declared level's library.  Call it
# deferred to the end of the top folder, after every level folder was read.
function(tm_level_table target)
  get_property(levels GLOBAL PROPERTY TM_LEVELS)
  list(SORT levels)
  set(includes "")
  set(calls "")
  set(libraries "")
  foreach(level ${levels})
    string(REPLACE "|" ";" parts "${level}")
    list(GET parts 0 library)
    list(GET parts 1 function)
    list(GET parts 2 header)
    string(APPEND includes "#include \"${header}\"\n")
    string(APPEND calls "    ${function}(registry);\n")
    list(APPEND libraries ${library})
  endforeach()
  set(table "${CMAKE_BINARY_DIR}/generated/levels/LevelComponents.cpp")
  file(CONFIGURE OUTPUT "${table}" CONTENT
"// Made by the build from the levels' tm_level declarations; edit those, not this.
#include \"game/setup/LevelComponents.h\"

${includes}
void GameSetup::RegisterLevelComponents(engine::ComponentRegistry& registry) {
${calls}}
" @ONLY)
  target_sources(${target} PRIVATE "${table}")
  target_link_libraries(${target} PUBLIC ${libraries})
endfunction()
