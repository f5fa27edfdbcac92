#!/bin/bash
# Frame cost of the game's screens in a real window: each screen's script (here) leads the game to
# it undrawn, then `thoughtmaze --bench` measures FRAMES frames.  Pinned to two cores with
# llvmpipe on two threads, as the low end the game is budgeted for.  Each screen runs RUNS times;
# the run with the median mean frame time is printed in full, the others on one line.
#   bench/screens/run.sh [-n RUNS] [-f FRAMES] [-s WxH] [-b BUILD_DIR] [-x EXTRA_ARG]... [SCREEN...]
# Without a display an Xvfb server is started for the run.  SCREEN is a script name without
# .tms (default: all of them).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
runs=3 frames=600 size=1280x720 build="$root/build" extra=()
while getopts n:f:s:b:x: opt; do
    case $opt in
    n) runs=$OPTARG ;;
    f) frames=$OPTARG ;;
    s) size=$OPTARG ;;
    b) build=$OPTARG ;;
    x) extra+=("$OPTARG") ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
screens=("$@")
if [ ${#screens[@]} -eq 0 ]; then
    for f in "$here"/*.tms; do screens+=("$(basename "$f" .tms)"); done
fi

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    for n in $(seq 90 130); do
        [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
        Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb=$!
        export DISPLAY=":$n"
        sleep 1
        break
    done
fi

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for screen in "${screens[@]}"; do
    for run in $(seq "$runs"); do
        data="$work/$screen-$run"
        mkdir -p "$data"
        # The intro plays on a fresh folder; every other screen starts as a player who has seen it.
        case $screen in
        intro-*) ;;
        *) "$build/tools/save-recipe/tm-save-recipe" "$root/tests/playthrough/start-level-one.data/save.recipe" "$data" ;;
        esac
        # A script may ask for a stress set: a line "# bench-copies: N".
        copies=$(sed -n 's/^# bench-copies: *\([0-9]*\).*/\1/p' "$here/$screen.tms" | head -1)
        LP_NUM_THREADS=2 taskset -c 0,1 "$build/app/thoughtmaze" --size "$size" --data-dir "$data" \
            --bench-copies "${copies:-1}" \
            --script "$here/$screen.tms" --bench "$frames" "${extra[@]}" >"$work/$screen-$run.out" 2>"$work/$screen-$run.err" ||
            { echo "$screen: run $run failed"; tail -5 "$work/$screen-$run.err"; continue 2; }
    done
    # Runs sorted by mean frame time; the middle one is the screen's figure.
    sorted=$(for run in $(seq "$runs"); do
        awk -v r="$run" '/^frame/ { gsub(",", ""); print $5, r }' "$work/$screen-$run.out"
    done | sort -n)
    median=$(echo "$sorted" | awk -v n="$runs" 'NR == int((n + 1) / 2) { print $2 }')
    echo "== $screen (median of $runs; means: $(echo "$sorted" | awk '{ printf "%s ", $1 }')ms)"
    cat "$work/$screen-$median.out"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
