#!/usr/bin/env bash
# Builds everything and runs every test.
#   ./test.sh              RelWithDebInfo build, all tests, then a short libFuzzer run of each target
#   ./test.sh --sanitize   the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
# TM_FUZZ_SECONDS sets how long each fuzz target runs (default 5; 0 skips the fuzz build).
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-packages.sh

JOBS="$(nproc)"
BUILD_DIR=build
CMAKE_ARGS=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
SANITIZE=0
if [ "${1:-}" = "--sanitize" ]; then
  SANITIZE=1
  BUILD_DIR=build-sanitize
  CMAKE_ARGS+=(-DTM_SANITIZE=ON)
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  shift
fi

cmake -S . -B "$BUILD_DIR" "${CMAKE_ARGS[@]}"
cmake --build "$BUILD_DIR" -j "$JOBS"
if [ "$SANITIZE" = 1 ]; then
  # Mesa's drivers leave allocations behind when they are unloaded, with no frames left to tell
  # them apart, so the tests that draw (label gl) run without the leak check.
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS" -LE gl "$@"
  ASAN_OPTIONS="detect_leaks=0:abort_on_error=1" ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS" -L gl "$@"
else
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS" "$@"
fi

if [ "$SANITIZE" = 0 ] && [ "${TM_FUZZ_SECONDS:-5}" != 0 ]; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTM_FUZZ=ON \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
  if cmake --build build-fuzz --target help | grep -q '^fuzzers:'; then
    cmake --build build-fuzz -j "$JOBS" --target fuzzers
    ctest --test-dir build-fuzz -L fuzz --output-on-failure -j "$JOBS"
  fi
fi
