#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer test tree and runs every test, then runs every
# fuzz target for a short fixed number of executions (when clang is installed), then builds the
# browser game (its libraries once per machine), checks that seeded runs print the same bytes
# from the native program and from the wasm build under node, and plays the page by touch in
# headless chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh deps
scripts/setup.sh build build-test test
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
if command -v clang++ >/dev/null 2>&1; then
    # The fuzzers set their own sanitizer options.
    env -u ASAN_OPTIONS -u UBSAN_OPTIONS scripts/fuzz.sh smoke
else
    echo "clang is not installed: the fuzz targets were not run"
fi
scripts/web.sh build
scripts/web.sh compare build-test/app/arena-brawl
scripts/web.sh test
