#!/bin/sh
# The 2.4 M-word dictionary, whole processes: tessel-cli convert of a shuffled
# plain list against LC_ALL=C sort -u of it (and convert's peak memory against
# the list's size), then tessel-cli words --min 5 --max 5 on the .Dic it makes
# against cat of that file: as loaded again once listed as checked, and just
# changed, so checked at every load. Each figure is printed beside the one
# measured before this work (convert 1.16x sort -u, words 8.7x cat).
# The list: the a-z words of Debian's size-80 and size-95 lists (wamerican-huge,
# wamerican-insane), each also with the endings s, ed, ing and the beginnings
# un, re, without repeats, in a fixed shuffled order.
# Usage: big_dictionary_bench.sh BUILD_FOLDER
set -eu
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/support/timing.sh"
cli=$build/tessel-cli
for list in /usr/share/dict/american-english-huge /usr/share/dict/american-english-insane; do
    [ -r "$list" ] || { echo "big_dictionary_bench: $list missing (scripts/install-deps.sh --with-wordlists)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A fixed shuffle: line k is ranked by k * 2654435761 modulo a prime above the
# line count, which is a permutation of the lines.
cat /usr/share/dict/american-english-huge /usr/share/dict/american-english-insane |
    LC_ALL=C grep -x '[a-z][a-z]*' |
    awk '{ print; print $0 "s"; print $0 "ed"; print $0 "ing"; print "un" $0; print "re" $0 }' |
    LC_ALL=C sort -u |
    awk '{ printf "%.0f %s\n", (NR * 2654435761) % 4294967291, $0 }' |
    LC_ALL=C sort -n | cut -d' ' -f2 > "$work/list.txt"
echo "list: $(wc -l < "$work/list.txt") words, $(wc -c < "$work/list.txt") bytes, shuffled"

"$cli" convert "$work/list.txt" "$work/list.Dic"
convert_us=$(median_us 5 1 "$cli" convert "$work/list.txt" "$work/again.Dic")
sort_us=$(median_us 5 1 env LC_ALL=C sort -u "$work/list.txt")
peak=$(peak_kib "$cli" convert "$work/list.txt" "$work/again.Dic")
list_kib=$(( $(wc -c < "$work/list.txt") / 1024 ))
echo "convert:  $((convert_us / 1000)) ms, LC_ALL=C sort -u $((sort_us / 1000)) ms:" \
    "$(ratio "$convert_us" "$sort_us")x sort -u (before: 1.16x; wanted: at most 1)"
echo "convert peak memory: $peak KiB for a $list_kib KiB list:" \
    "$(ratio "$peak" "$list_kib")x the list (wanted: under 2)"

echo "list.Dic: $(wc -c < "$work/list.Dic") bytes"
words_us=$(median_us 5 10 "$cli" words --dic "$work/list.Dic" --min 5 --max 5)
cat_us=$(median_us 5 10 cat "$work/list.Dic")
echo "words --min 5 --max 5: $((words_us / 1000)) ms, cat $((cat_us / 1000)) ms:" \
    "$(ratio "$words_us" "$cat_us")x cat (before: 8.7x; wanted: at most 3)"

# A file changed in the last seconds is checked at every load (and not listed
# as checked): touched before each run, list.Dic shows what a first load costs.
fresh_us=$(for run in 1 2 3 4 5 6 7 8 9; do
    touch "$work/list.Dic"
    median_us 1 1 "$cli" words --dic "$work/list.Dic" --min 5 --max 5
done | sort -n | sed -n 5p)
echo "words --min 5 --max 5, the file just changed and so checked: $((fresh_us / 1000)) ms:" \
    "$(ratio "$fresh_us" "$cat_us")x cat"
