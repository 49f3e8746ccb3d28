#!/bin/sh
# Runs every benchmark executable of the build folder given as argument, then
# every bench/*_bench.sh script with that folder as its argument. Each one's
# output is kept in BUILD/bench-results/NAME.txt; when an earlier run left one,
# the new figures are printed beside it, line by line, the earlier on the left.
set -eu
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
results=$build/bench-results
mkdir -p "$results"

# run_kept NAME CMD...: runs CMD, showing and keeping its output, then shows
# it beside the previous run's.
run_kept() {
    name=$1
    shift
    echo "== $name"
    [ -f "$results/$name.txt" ] && mv "$results/$name.txt" "$results/$name.previous.txt"
    "$@" | tee "$results/$name.txt"
    if [ -f "$results/$name.previous.txt" ]; then
        echo "-- $name, the previous run (left) beside this one (right):"
        diff --side-by-side --width=220 "$results/$name.previous.txt" "$results/$name.txt" || true
    fi
}

for exe in "$build"/bench/*_bench; do
    [ -x "$exe" ] || continue
    (cd "$build" && run_kept "$(basename "$exe")" "$exe")
done
for script in "$here"/*_bench.sh; do
    [ -f "$script" ] || continue
    run_kept "$(basename "$script" .sh)" sh "$script" "$build"
done
