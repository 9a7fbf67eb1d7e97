#!/usr/bin/env bash
# Installs the Debian packages that are missing for building Tessary ("run") or for
# building and testing it ("test"), and for testing the locales the tests format
# dates and numbers in. Needs root for apt-get and localedef.
set -euo pipefail

# The design view is a browser: Qt WebEngine and its web channel. The pictures:
# Qt's SVG module draws the programs' own artwork, the Oxygen icon theme gives the
# toolbar's action icons, rsvg-convert and icotool make the document icon. The
# fonts have the metrics the windows were laid out with: Wine's Tahoma (also for MS Sans Serif), Liberation for Arial, Times New Roman and Courier New.
# simdjson validates UTF-8 text.
run_packages=(cmake ninja-build g++ libcurl4-openssl-dev libsimdjson-dev qt6-base-dev qt6-webengine-dev qt6-webchannel-dev
    qt6-svg-dev libqt6svg6 oxygen-icon-theme librsvg2-bin icoutils fonts-wine fonts-liberation2)
test_packages=(clang libgtest-dev libgmock-dev libbenchmark-dev libgumbo-dev locales)
test_locales=(de_DE)

case "${1:-}" in
    run) wanted=("${run_packages[@]}") ;;
    test) wanted=("${run_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # Another installation may hold the package lock for a while (two builds at once).
    apt-get -o DPkg::Lock::Timeout=600 update -qq
    apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
fi

# Each test locale, in UTF-8, compiled from the locales package's sources when missing.
if [ "$1" = test ]; then
    for l in "${test_locales[@]}"; do
        if ! locale -a | grep -qx "$l.utf8"; then
            echo "generating locale: $l.UTF-8"
            localedef -i "$l" -f UTF-8 "$l.UTF-8"
        fi
    done
fi
