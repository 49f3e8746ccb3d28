#!/bin/sh
# Runs every benchmark executable of the build folder given as argument, then
# every bench/*_bench.sh script with that folder as its argument.
set -eu
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
for exe in "$build"/bench/*_bench; do
    [ -x "$exe" ] || continue
    echo "== $(basename "$exe")"
    (cd "$build" && "$exe")
done
for script in "$here"/*_bench.sh; do
    [ -f "$script" ] || continue
    echo "== $(basename "$script")"
    sh "$script" "$build"
done
