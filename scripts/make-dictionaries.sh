#!/bin/sh
# Rebuilds the shipped dictionaries from Debian's American English word lists:
#   data/General.Dic   from /usr/share/dict/american-english        (wamerican, size 50)
#   data/Full.Dic      from /usr/share/dict/american-english-large  (wamerican-large, size 70)
#   data/Familiar.Dic  from /usr/share/dict/american-english-small  (wamerican-small, size 35)
# keeping only the lines made entirely of the letters a to z (no proper nouns,
# no apostrophes), compressed by tessel-cli convert with a word flag on every
# word of data/Offensive.txt, and writes data/SOURCES.
# Usage: scripts/make-dictionaries.sh [build folder holding tessel-cli]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
cli="$(cd "${1:-$here/build}" && pwd)/tessel-cli"
[ -x "$cli" ] || { echo "make-dictionaries: $cli not found; build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# make_dic LIST PACKAGE TARGET: prints one line of SOURCES about TARGET.
make_dic() {
    list=$1
    package=$2
    target=$here/data/$3
    [ -r "$list" ] || {
        echo "make-dictionaries: $list missing (scripts/install-deps.sh --with-wordlists)" >&2
        exit 1
    }
    LC_ALL=C grep -x '[a-z][a-z]*' "$list" > "$work/words.txt"
    rm -f "$target"
    "$cli" convert "$work/words.txt" "$target" --flag "$here/data/Offensive.txt"
    version=$(dpkg-query -W -f='${Version}' "$package")
    all=$("$cli" words --dic "$target" --all | wc -l)
    plain=$("$cli" words --dic "$target" | wc -l)
    echo "$3: $plain words and $((all - plain)) flagged, from $list"
    echo "    (Debian package $package $version, $(wc -l < "$list") lines, of which"
    echo "    $(wc -l < "$work/words.txt") are made only of the letters a to z)"
}

{
    cat <<'TEXT'
Tessel's shipped dictionaries
=============================

The three word files are made by scripts/make-dictionaries.sh from the American
English word lists of Debian, which come from SCOWL (Spell Checker Oriented Word
Lists) by Kevin Atkinson. Only the lines made entirely of the lower-case letters
a to z are kept (no proper nouns, no apostrophes, no accented letters); they are
compressed by "tessel-cli convert". One-letter lines are not taken into a
dictionary by the import, so the single letters a to z are not words here.

The vulgar words and the slurs of English found in these lists are in
data/Offensive.txt, compiled by the Tessel developers: words whose everyday
meaning is vulgar or a slur, even where they have another. The script gives
each of them the word flag FlagBit6 (0x40 of the flag byte), so that they are
never used for puzzles, searches or answers.

Familiar.Dic holds the common words (SCOWL size 35) that puzzles are made of
when only familiar words are asked for; every word of the chosen dictionary
still counts for solving them.

TEXT
    make_dic /usr/share/dict/american-english wamerican General.Dic
    make_dic /usr/share/dict/american-english-large wamerican-large Full.Dic
    make_dic /usr/share/dict/american-english-small wamerican-small Familiar.Dic
    cat <<'TEXT'

Copyright and licence of the word lists, as stated by the Debian packages
(/usr/share/doc/wamerican/copyright, the same for wamerican-large and
wamerican-small), verbatim:

--------------------------------------------------------------------------------
TEXT
    cat /usr/share/doc/wamerican/copyright
} > "$work/SOURCES"
mv "$work/SOURCES" "$here/data/SOURCES"
grep -A2 '^[A-Za-z]*\.Dic:' "$here/data/SOURCES"
