#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to arena-brawl.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh deps
scripts/setup.sh build build release
exec build/app/arena-brawl "$@"
