#!/usr/bin/env bash
# Builds the editor and starts it, with the page given on the command line if any.
# On a fresh Debian machine it first installs what is missing (needs root for apt-get).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

"$here/tools/install-packages.sh" run
cmake -S "$here" -B "$here/build-run" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARY_BENCH=OFF -DTESSARY_TESTS=OFF >/dev/null
cmake --build "$here/build-run" --target tessary -j "$(nproc)"

exec "$here/build-run/editor/tessary" "$@"
