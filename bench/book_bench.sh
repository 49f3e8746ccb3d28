#!/bin/sh
# tessel-cli book as a whole process: 100 medium 5x5 puzzles from the medium
# dictionary as a PDF (made here, drawn by tessel-book-render) and as JSON
# lines, the median of 3 runs (wanted: the PDF book under 30 s).
# Usage: book_bench.sh BUILD_FOLDER
set -eu
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/support/timing.sh"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for kind in pdf jsonl; do
    us=$(median_us 3 1 "$build/tessel-cli" book --dic "$build/General.Dic" --size 5 --count 100 \
        --level medium --seed 1 --out "$out/book.$kind")
    awk -v us="$us" -v kind="$kind" 'BEGIN { printf "book of 100 medium 5x5 puzzles, .%s: %.2f s (wanted: under 30 s)\n", kind, us / 1000000 }'
done
