#!/bin/sh
# Runs every fuzz target built in BUILD (default build-fuzz) for SECONDS
# (default 10) over its seed corpus fuzz/corpus/<target>/. The seeds are only
# read; inputs found on the way go to BUILD/corpus/<target>/, so later runs
# start from them. Each run's output is kept in BUILD/<target>.log; on a failure
# its end is shown.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-10}

for source in fuzz/*_fuzz.cpp; do
    target=$(basename "$source" .cpp)
    seeds=fuzz/corpus/$target
    if [ ! -d "$seeds" ]; then
        echo "$target has no seed corpus in $seeds" >&2
        exit 1
    fi
    found=$build/corpus/$target
    log=$build/$target.log
    mkdir -p "$found"
    if "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        "$found" "$seeds" >"$log" 2>&1; then
        echo "$target: $(grep '^Done' "$log") over $seeds"
    else
        tail -n 60 "$log" >&2
        echo "$target failed; the whole output is in $log" >&2
        exit 1
    fi
done
