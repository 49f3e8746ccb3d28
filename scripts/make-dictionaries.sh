#!/bin/sh
# Rebuilds the shipped dictionaries from Debian's American English word lists:
#   data/General.Dic  from /usr/share/dict/american-english        (wamerican, size 50)
#   data/Full.Dic     from /usr/share/dict/american-english-large  (wamerican-large, size 70)
# keeping only the lines made entirely of the letters a to z (no proper nouns,
# no apostrophes), compressed by tessel-cli convert, and writes data/SOURCES.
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
    "$cli" convert "$work/words.txt" "$target"
    version=$(dpkg-query -W -f='${Version}' "$package")
    echo "$3: $("$cli" words --dic "$target" | wc -l) words, from $list"
    echo "    (Debian package $package $version, $(wc -l < "$list") lines, of which"
    echo "    $(wc -l < "$work/words.txt") are made only of the letters a to z)"
}

{
    cat <<'TEXT'
Tessel's shipped dictionaries
=============================

The two dictionaries are made by scripts/make-dictionaries.sh from the American
English word lists of Debian, which come from SCOWL (Spell Checker Oriented Word
Lists) by Kevin Atkinson. Only the lines made entirely of the lower-case letters
a to z are kept (no proper nouns, no apostrophes, no accented letters); they are
compressed by "tessel-cli convert". One-letter lines are not taken into a
dictionary by the import, so the single letters a to z are not words here.

TEXT
    make_dic /usr/share/dict/american-english wamerican General.Dic
    make_dic /usr/share/dict/american-english-large wamerican-large Full.Dic
    cat <<'TEXT'

Copyright and licence of the word lists, as stated by the Debian packages
(/usr/share/doc/wamerican/copyright, the same for wamerican-large), verbatim:

--------------------------------------------------------------------------------
TEXT
    cat /usr/share/doc/wamerican/copyright
} > "$work/SOURCES"
mv "$work/SOURCES" "$here/data/SOURCES"
grep -A2 '^[A-Za-z]*\.Dic:' "$here/data/SOURCES"
