#!/usr/bin/env bash
# Builds the game and starts it.  Extra arguments go to the game (see README).
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target thoughtmaze
args=("$@")
# Without a display the game still runs, headless.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [[ " ${args[*]} " != *" --headless "* ]] && [[ " ${args[*]} " != *" --offscreen "* ]] && [[ " ${args[*]} " != *" --pictures "* ]]; then
  echo "no display found: running headless"
  args+=(--headless)
fi
exec ./build/app/thoughtmaze "${args[@]}"
