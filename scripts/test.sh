#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer test tree and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh deps
scripts/setup.sh build build-test test
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
