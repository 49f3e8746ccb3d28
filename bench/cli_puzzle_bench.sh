#!/bin/sh
# tessel-cli generate and solve as whole processes: a batch of 1000 5x5 grids
# from the medium and the large dictionary (time a grid, before this work
# 2.5-2.9 ms), and typical 5x5 solves with the medium dictionary (one
# solution each, the first about 5,700 search steps). A solve's own share is
# the time --stats reports; the rest of the process is start, load and
# collection.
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

# The typical solve, then three more cases of one solution with a single hint
# (from generate --one-answer with seed 7); the search's own share, the median
# of what --stats reports in 21 runs, is printed for the first only.
solve_us() {
    median_us 5 100 "$cli" solve --dic "$build/General.Dic" --size 5 --pool "$1" --grid "$2"
}
set -- solve --dic "$build/General.Dic" --size 5 --pool REBUSADOREGENIEAMENDSADS \
    --grid .......................E.
search_s=$(for run in $(seq 21); do "$cli" "$@" --stats 2>&1 > /dev/null; done |
    sed -n 's/.*steps, \([0-9.]*\) s$/\1/p' | sort -n | sed -n 11p)
awk -v us="$(solve_us REBUSADOREGENIEAMENDSADS .......................E.)" -v s="$search_s" 'BEGIN {
    printf "typical 5x5 solve: %.2f ms whole process (before: about 8, then 5.5-6.6, then 4-5, then 3.1-3.3; wanted: at most 3)\n", us / 1000
    printf "  of which the search (tables and search): %.2f ms; start, dictionary load and word collection: %.2f ms (before: about 4.5, then about 2.5, then about 1.2)\n", s * 1000, us / 1000 - s * 1000 }'
for case in ADDDEEEEEGILNNPRRRSSSTUU:.............I........... \
    AADEEEEHIMNOORRRSSSSTTUY:.P....................... \
    AAAADEEEGHILLNORRRSSTTTY:........I................; do
    pool=${case%:*} grid=${case#*:}
    awk -v us="$(solve_us "$pool" "$grid")" -v grid="$grid" \
        'BEGIN { printf "  5x5 solve of grid %s: %.2f ms whole process\n", grid, us / 1000 }'
done
