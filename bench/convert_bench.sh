#!/bin/sh
# tessel-cli convert of Debian's size-80 word list into a .Dic, against
# LC_ALL=C sort -u of the same file: whole processes, side by side, best of five.
# Usage: convert_bench.sh BUILD_FOLDER
set -eu
build=$(cd "${1:-build}" && pwd)
list=/usr/share/dict/american-english-huge
[ -r "$list" ] || { echo "convert_bench: $list missing (scripts/install-deps.sh --with-wordlists)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now_ns() { date +%s%N; }

best_convert=0
best_sort=0
for run in 1 2 3 4 5; do
    rm -f "$work/huge.dic"
    start=$(now_ns)
    "$build/tessel-cli" convert "$list" "$work/huge.dic"
    took=$(( $(now_ns) - start ))
    [ "$best_convert" -eq 0 ] || [ "$took" -lt "$best_convert" ] && best_convert=$took
    start=$(now_ns)
    LC_ALL=C sort -u "$list" > "$work/sorted.txt"
    took=$(( $(now_ns) - start ))
    [ "$best_sort" -eq 0 ] || [ "$took" -lt "$best_sort" ] && best_sort=$took
done
echo "$list: $(wc -l < "$list") lines, $(wc -c < "$list") bytes"
echo "tessel-cli convert to .Dic:  $((best_convert / 1000)) us ($(wc -c < "$work/huge.dic") bytes written)"
echo "LC_ALL=C sort -u:            $((best_sort / 1000)) us"
awk -v c="$best_convert" -v s="$best_sort" \
    'BEGIN { printf "ratio convert / sort -u:     %.2f (at most 1)\n", c / s }'
