#!/bin/sh
# tessel-cli convert of Debian's size-80 word list into a .Dic, against
# LC_ALL=C sort -u of the same file: whole processes, the median of five each.
# Usage: convert_bench.sh BUILD_FOLDER
set -eu
build=$(cd "${1:-build}" && pwd)
list=/usr/share/dict/american-english-huge
[ -r "$list" ] || { echo "convert_bench: $list missing (scripts/install-deps.sh --with-wordlists)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
here=$(cd "$(dirname "$0")" && pwd)
. "$here/support/timing.sh"

"$build/tessel-cli" convert "$list" "$work/huge.dic"
convert_us=$(median_us 5 1 "$build/tessel-cli" convert "$list" "$work/again.dic")
sort_us=$(median_us 5 1 env LC_ALL=C sort -u "$list")
echo "$list: $(wc -l < "$list") lines, $(wc -c < "$list") bytes"
echo "tessel-cli convert to .Dic:  $convert_us us ($(wc -c < "$work/huge.dic") bytes written)"
echo "LC_ALL=C sort -u:            $sort_us us"
echo "ratio convert / sort -u:     $(ratio "$convert_us" "$sort_us") (at most 1)"

# Peak memory of loading plain texts of few different words repeated, which
# sort in large buckets: at most twice the text's size.
awk 'BEGIN { for (i = 0; i < 12500000; i++) print "abc def" }' > "$work/repeated.txt"
awk 'BEGIN { for (i = 0; i < 10000000; i++) printf "abcd abce " }' > "$work/one-line.txt"
for text in "$work/repeated.txt" "$work/one-line.txt"; do
    peak=$(peak_kib "$build/tessel-cli" words --dic "$text" --min 9 --max 9)
    text_kib=$(( $(wc -c < "$text") / 1024 ))
    echo "words of $(basename "$text") ($text_kib KiB): peak $peak KiB," \
        "$(ratio "$peak" "$text_kib")x the text (at most 2)"
done
