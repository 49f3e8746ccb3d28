#!/bin/sh
# tessel-cli generate and solve as whole processes: a batch of 1000 5x5 grids
# from the medium and the large dictionary (time a grid, before this work
# 2.5-2.9 ms), and a typical 5x5 solve with the medium dictionary (one
# solution, about 5,700 search steps; before: about 8 ms, of which 4.5 start,
# dictionary load and word collection). The solve's own share is the time
# --stats reports; the rest of the process is start, load and collection.
# Usage: cli_puzzle_bench.sh BUILD_FOLDER
set -eu
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/support/timing.sh"
cli=$build/tessel-cli

for dic in General Full; do
    us=$(median_us 3 1 "$cli" generate --dic "$build/$dic.Dic" --size 5 --count 1000 --seed 1)
    awk -v us="$us" -v dic="$dic" 'BEGIN { printf "generate --size 5 --count 1000, %s.Dic: %.3f ms a grid (before: 2.5-2.9 ms; wanted: at most 0.3)\n", dic, us / 1000000 }'
done

set -- solve --dic "$build/General.Dic" --size 5 --pool REBUSADOREGENIEAMENDSADS \
    --grid .......................E.
solve_us=$(median_us 5 100 "$cli" "$@")
search_s=$("$cli" "$@" --stats 2>&1 > /dev/null | sed -n 's/.*steps, \([0-9.]*\) s$/\1/p')
awk -v us="$solve_us" -v s="$search_s" 'BEGIN {
    printf "typical 5x5 solve: %.2f ms whole process (before: about 8; wanted: at most 3)\n", us / 1000
    printf "  of which the search (tables, threads, search): %.2f ms; start, dictionary load and word collection: %.2f ms (before: about 4.5)\n", s * 1000, us / 1000 - s * 1000 }'
