#!/usr/bin/env bash
# Builds Tessary and runs every test. On a fresh Debian machine it first installs
# what is missing (needs root for apt-get).
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh test

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARY_WERROR=ON
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure --timeout 120 -j "$jobs")

# The fuzz targets, built with clang's libFuzzer and sanitizers, each run for a bounded time.
if [ -n "$(ls fuzz/*/CMakeLists.txt 2>/dev/null)" ]; then
    CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARY_FUZZ=ON
    cmake --build build-fuzz -j "$jobs"
    for target in build-fuzz/fuzz/*/fuzz_*; do
        [ -x "$target" ] || continue
        echo "fuzzing $(basename "$target")"
        "$target" -max_total_time="${FUZZ_SECONDS:-60}" -rss_limit_mb=4096 \
            "$(dirname "$target")/corpus" >/dev/null 2>"build-fuzz/$(basename "$target").log" \
            || { tail -n 40 "build-fuzz/$(basename "$target").log"; exit 1; }
    done
fi
