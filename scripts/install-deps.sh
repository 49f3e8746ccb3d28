#!/bin/sh
# Installs the Debian packages Tessel needs to build, run and test. Printing
# uses Qt's print support (in qt6-base-dev) and SVG module; the tests read the
# text of printed PDF files with pdftotext (poppler-utils).
# Runs apt-get directly as root, through sudo otherwise; without either it
# prints the one command to run and stops.
set -eu

# librsvg2-bin renders the icons; desktop-file-utils, appstream and groff-base
# check the installed tree among the tests.
PACKAGES="g++ make cmake pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev \
libgtest-dev libgmock-dev libsimpleini-dev libcli11-dev libicu-dev fonts-liberation clang-format \
qt6-svg-dev poppler-utils librsvg2-bin desktop-file-utils appstream groff-base"
case "${1:-}" in
# The benchmarks and the dictionary rebuild also read Debian's word lists; the
# benchmarks measure peak memory with /usr/bin/time.
--with-wordlists) PACKAGES="$PACKAGES wamerican wamerican-small wamerican-large wamerican-huge wamerican-insane time" ;;
# The Debian package: dependencies found by dpkg-shlibdeps, checked by lintian.
--with-packaging) PACKAGES="$PACKAGES dpkg-dev fakeroot file lintian" ;;
# The fuzz targets are built with clang and its libFuzzer runtime.
--with-fuzz) PACKAGES="$PACKAGES clang libclang-rt-dev" ;;
esac

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installing missing packages:$missing"
if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
elif command -v sudo >/dev/null 2>&1; then
    sudo apt-get update -qq
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
else
    echo "Tessel needs these packages. Run as root:"
    echo "  apt-get install -y$missing"
    exit 1
fi
