#!/bin/sh
# Installs a build into a fresh temporary prefix and checks the installed tree
# from outside, as a desktop and a packager see it: the desktop entry, the
# AppStream metadata, the manual pages, the icons, and that the installed
# tessel-cli finds its shipped dictionaries by their bare names and its
# companion that draws books.
# Usage: check-install.sh BUILD_FOLDER
set -eu
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/tessel-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

fail() {
    echo "check-install: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/tessel bin/tessel-cli libexec/tessel/tessel-book-render share/tessel/General.Dic share/tessel/Full.Dic share/tessel/Familiar.Dic \
    share/tessel/PuzzleFile.ini share/tessel/tessel-about.html \
    share/doc/tessel/copyright share/man/man6/tessel.6.gz share/man/man1/tessel-cli.1.gz; do
    [ -f "$prefix/$f" ] || fail "$f is not installed"
done
grep -q "Kevin Atkinson" "$prefix/share/doc/tessel/copyright" || fail "copyright lacks the word lists' licence"

desktop=$(ls "$prefix"/share/applications/*.desktop)
desktop-file-validate "$desktop" || fail "desktop-file-validate: $desktop"
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml >"$work/appstream" 2>&1 ||
    { cat "$work/appstream" >&2; fail "appstreamcli validate"; }
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no SVG icon $icon"
for size in 16 32 48 128 256; do
    [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] || fail "no ${size}px icon"
done

for page in "$prefix"/share/man/man*/*.gz; do
    gzip -dc "$page" | groff -man -ww -z >"$work/groff" 2>&1
    [ -s "$work/groff" ] && { cat "$work/groff" >&2; fail "groff warns on $page"; }
done

# From a folder without dictionaries, as a player's shell would be.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
words=$("$prefix/bin/tessel-cli" words --dic General.Dic --min 3 --max 3 --first c --last c | head -n 3)
[ -n "$words" ] || fail "tessel-cli found no words in the shipped General.Dic"
"$prefix/bin/tessel-cli" generate --dic Full.Dic --size 3 --seed 1 >/dev/null ||
    fail "tessel-cli cannot use the shipped Full.Dic"
"$prefix/bin/tessel-cli" book --dic General.Dic --size 3 --count 1 --seed 1 --out "$work/book.pdf" ||
    fail "tessel-cli book cannot run its installed companion"
[ -s "$work/book.pdf" ] || fail "tessel-cli book wrote no PDF"
echo "check-install: the installed tree is complete and valid"
