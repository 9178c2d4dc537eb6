#!/usr/bin/env bash
# Installs the Debian packages Arena Brawl needs (only those missing) and configures and builds
# one build tree. Used by scripts/run.sh and scripts/test.sh.
#
#   scripts/setup.sh deps                 install what is missing
#   scripts/setup.sh build DIR [KIND]     configure and build DIR; KIND is "release" (default),
#                                         "test" (address and undefined-behaviour sanitizers) or
#                                         "fuzz" (the libFuzzer targets of fuzz/, built with clang)
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(g++ cmake ninja-build pkg-config libsdl2-dev libepoxy-dev libimgui-dev libstb-dev
    librecast-dev libsqlite3-dev nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev
    libglm-dev libgtest-dev libgmock-dev libbenchmark-dev libpng-dev libgl-dev libegl-dev
    libasound2-dev libgl1-mesa-dri fonts-dejavu-core fonts-thai-tlwg fonts-noto-cjk xvfb xauth
    libdbus-1-dev dbus-daemon locales clang libclang-rt-dev libplplot-dev plplot-driver-cairo)

deps() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {
    local dir=${1:?build directory}
    local kind=${2:-release}
    local args=(-G Ninja)
    local targets=()
    case "$kind" in
        release) args+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DAB_SANITIZE=OFF) ;;
        test) args+=(-DCMAKE_BUILD_TYPE=Debug -DAB_SANITIZE=ON -DAB_BUILD_BENCH=OFF) ;;
        fuzz)
            args+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang
                -DCMAKE_CXX_COMPILER=clang++ -DAB_FUZZ=ON -DAB_SANITIZE=OFF -DAB_BUILD_TESTS=OFF
                -DAB_BUILD_BENCH=OFF)
            targets=(--target fuzz_targets) ;;
        *) echo "unknown build kind: $kind" >&2; exit 2 ;;
    esac
    cmake -S . -B "$dir" "${args[@]}" >/dev/null
    cmake --build "$dir" "${targets[@]}"
}

case "${1:-}" in
    deps) deps ;;
    build) shift; build "$@" ;;
    *) echo "usage: $0 deps | build DIR [release|test]" >&2; exit 2 ;;
esac
