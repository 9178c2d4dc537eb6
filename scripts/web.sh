#!/usr/bin/env bash
# The browser build of Arena Brawl (WebAssembly through Debian's emscripten).
#
#   scripts/web.sh build                   install what is missing, build the libraries for wasm
#                                          once into the cache, then the game into build-web/
#   scripts/web.sh serve [--port P] [--lan]  serve build-web/ (127.0.0.1; --lan: every interface)
#   scripts/web.sh compare NATIVE          seeded runs of the native program NATIVE and of the
#                                          wasm build under node must print the same bytes
#   scripts/web.sh test [ARGS...]          play the page in Debian's headless chromium by touch
#                                          (tests/web/browser_test.py; installs chromium)
#   scripts/web.sh COMMAND [ARGS...]       run a command of the game's command line (sim,
#                                          autoplay, stats, catalogue, profile, --version,
#                                          --help, ...) from the wasm build under node
#   scripts/web.sh help                    this text
#
# Everything comes from Debian's archive: emscripten and the tools through apt-get, the libraries
# (SQLite, Recast/Detour, SDL2, Dear ImGui) from Debian's source packages built for wasm, and the
# header-only ones (nlohmann-json, glm, CLI11, fmt, spdlog, stb) copied from the installed -dev
# packages. Emscripten's "ports" download from the internet and are never used. The sources and
# the built libraries live in a cache outside the checkout, AB_WEB_CACHE (by default
# ${XDG_CACHE_HOME:-~/.cache}/arena-brawl-web); each library is built once, and again only when
# its package version or its build flags change (a stamp file per library says which).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)

CACHE=${AB_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/arena-brawl-web}
PREFIX=$CACHE/prefix
BUILD_DIR=${AB_WEB_BUILD_DIR:-build-web}
# Parallel compile jobs, as many as processors unless AB_WEB_JOBS says (a shared machine).
JOBS=${AB_WEB_JOBS:-$(nproc)}
# Bumped when a recipe below changes, so every library is built again.
RECIPE=1
# Flags every library is compiled with; part of each stamp.
DEP_CFLAGS="-O2 -DNDEBUG"
DEP_CXXFLAGS="$DEP_CFLAGS -fexceptions"

PACKAGES=(emscripten node-acorn tcl dpkg-dev xz-utils cmake ninja-build make gcc g++ python3
    nlohmann-json3-dev libglm-dev libcli11-dev libfmt-dev libspdlog-dev libstb-dev
    python3-fonttools)  # the page's CJK font is cut down to the game's texts
# What the browser test needs besides the build.
TEST_PACKAGES=(chromium python3-websocket)
HEADER_PACKAGES=(nlohmann-json3-dev libglm-dev libcli11-dev libfmt-dev libspdlog-dev libstb-dev)

export EMCC_SKIP_SANITY_CHECK=1
# Emscripten's JavaScript optimiser needs Debian's acorn, found only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs

say() { echo "web: $*" >&2; }
die() { say "$*"; exit 1; }

install_missing() {
    local missing=() wanted=("${PACKAGES[@]}")
    [ $# -gt 0 ] && wanted=("$@")
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    say "installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# ---- Debian source packages ------------------------------------------------------------------
# A private deb-src list made from the machine's own deb entries, with its own package lists, so
# the system's apt configuration is never changed.
APT_DIR=$CACHE/apt
apt_private() {
    local tool=$1; shift
    "$tool" -q -o Dir::Etc::SourceList="$APT_DIR/sources.list" -o Dir::Etc::SourceParts=/dev/null \
        -o Dir::State::Lists="$APT_DIR/lists" -o Dir::Cache="$APT_DIR/cache" \
        -o Debug::NoLocking=1 "$@"
}

refresh_source_lists() {
    mkdir -p "$APT_DIR/lists/partial" "$APT_DIR/cache/archives/partial"
    local wanted
    wanted=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
        sort -u | sed 's/^/deb-src /')
    [ -n "$wanted" ] || die "apt knows no Debian archive (run apt-get update first)"
    # Fetched again only when the machine's own lists are newer (after an apt-get update).
    if [ -f "$APT_DIR/lists.stamp" ] && [ "$(cat "$APT_DIR/sources.list" 2>/dev/null)" = "$wanted" ] &&
        [ ! /var/lib/apt/lists -nt "$APT_DIR/lists.stamp" ]; then
        return 0
    fi
    echo "$wanted" >"$APT_DIR/sources.list"
    say "fetching the source package lists"
    apt_private apt-get update >"$CACHE/logs/apt-update.log" 2>&1 ||
        { cat "$CACHE/logs/apt-update.log" >&2; die "cannot fetch the source package lists"; }
    touch "$APT_DIR/lists.stamp"
}

# The newest version of source package $1 in the private lists.
source_version() {
    local best="" v
    for v in $(apt_private apt-cache showsrc --only-source "$1" 2>/dev/null | sed -n 's/^Version: //p'); do
        if [ -z "$best" ] || dpkg --compare-versions "$v" gt "$best"; then best=$v; fi
    done
    [ -n "$best" ] || die "no source package $1 in Debian's archive"
    echo "$best"
}

# Unpacks source package $1 at version $2 once; prints the folder.
unpacked_source() {
    local name=$1 version=$2
    local upstream=${version#*:}
    upstream=${upstream%-*}
    local dir=$CACHE/src/$name-$version
    if [ ! -f "$dir/.unpacked" ]; then
        mkdir -p "$CACHE/src/download"
        (cd "$CACHE/src/download" && apt_private apt-get source --download-only "$name=$version") \
            >"$CACHE/logs/$name-download.log" 2>&1 ||
            { cat "$CACHE/logs/$name-download.log" >&2; die "cannot download the source of $name"; }
        rm -rf "$dir"
        dpkg-source -x "$CACHE/src/download/${name}_${version#*:}.dsc" "$dir" \
            >"$CACHE/logs/$name-unpack.log" 2>&1 ||
            { cat "$CACHE/logs/$name-unpack.log" >&2; die "cannot unpack the source of $name"; }
        touch "$dir/.unpacked"
    fi
    echo "$dir"
}

# ---- stamps ----------------------------------------------------------------------------------
EMCC_VERSION=""
stamp_key() { echo "$1|$RECIPE|$EMCC_VERSION|$DEP_CFLAGS|$DEP_CXXFLAGS"; }
is_built() { [ "$(cat "$CACHE/stamps/$1" 2>/dev/null)" = "$(stamp_key "$2")" ]; }
mark_built() { mkdir -p "$CACHE/stamps"; stamp_key "$2" >"$CACHE/stamps/$1"; }

# Runs "$@" with its output in logs/$1.log, shown only when it fails.
logged() {
    local name=$1; shift
    if ! "$@" >"$CACHE/logs/$name.log" 2>&1; then
        tail -n 40 "$CACHE/logs/$name.log" >&2
        die "building $name failed (the whole log: $CACHE/logs/$name.log)"
    fi
}

# ---- the libraries ---------------------------------------------------------------------------
build_sqlite() {
    local v=${VERSION[sqlite3]} src=${SRC[sqlite3]}
    say "building SQLite $v"
    local b=$CACHE/build/sqlite3
    rm -rf "$b" && mkdir -p "$b"
    # The amalgamation is generated by the native tools (tclsh); only sqlite3.c is compiled for
    # wasm, with one thread and no extension loading.
    logged sqlite3-amalgamation sh -c "cd '$b' && '$src/configure' --disable-tcl >/dev/null && make sqlite3.c"
    logged sqlite3 sh -c "cd '$b' && emcc $DEP_CFLAGS -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
        -DSQLITE_SECURE_DELETE -DSQLITE_USE_URI=1 -c sqlite3.c -o sqlite3.o && emar rcs libsqlite3.a sqlite3.o"
    mkdir -p "$PREFIX/lib" "$PREFIX/include"
    cp "$b/libsqlite3.a" "$PREFIX/lib/"
    cp "$b/sqlite3.h" "$b/sqlite3ext.h" "$PREFIX/include/"
    mark_built sqlite3 "$v"
}

# emcmake with the flags every library shares; $1 names the log.
configure_cmake() {
    local name=$1 src=$2 b=$3; shift 3
    rm -rf "$b"
    logged "$name-configure" emcmake cmake -S "$src" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS_RELEASE="$DEP_CFLAGS" -DCMAKE_CXX_FLAGS_RELEASE="$DEP_CXXFLAGS" \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" "$@"
    logged "$name" cmake --build "$b" -j "$JOBS"
    logged "$name-install" cmake --install "$b"
}

build_recast() {
    local v=${VERSION[recastnavigation]} src=${SRC[recastnavigation]}
    say "building Recast/Detour $v"
    configure_cmake recastnavigation "$src" "$CACHE/build/recastnavigation" \
        -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF -DRECASTNAVIGATION_EXAMPLES=OFF
    mark_built recastnavigation "$v"
}

build_sdl2() {
    local v=${VERSION[libsdl2]} src=${SRC[libsdl2]}
    say "building SDL2 $v (its configuration takes a few minutes, once)"
    # One thread in the browser: no pthreads (they would need cross-origin isolation).
    configure_cmake libsdl2 "$src" "$CACHE/build/libsdl2" \
        -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
    mark_built libsdl2 "$v"
}

build_imgui() {
    local v=${VERSION[imgui]} src=${SRC[imgui]}
    say "building Dear ImGui ${v%%|*}"
    local b=$CACHE/build/imgui
    rm -rf "$b" && mkdir -p "$b"
    # The sources and back-ends Debian's desktop library holds (the SDL2 and OpenGL 3 ones, the
    # latter for OpenGL ES 3 = WebGL2), with stb's font rasteriser from Debian's stb as there.
    local files=(imgui.cpp imgui_draw.cpp imgui_tables.cpp imgui_widgets.cpp misc/cpp/imgui_stdlib.cpp
        backends/imgui_impl_sdl.cpp backends/imgui_impl_opengl3.cpp)
    local f objs=()
    for f in "${files[@]}"; do
        local o; o="$b/$(basename "${f%.cpp}").o"
        objs+=("$o")
        logged "imgui-$(basename "$f")" em++ $DEP_CXXFLAGS -std=c++17 -DIMGUI_IMPL_OPENGL_ES3 \
            '-DIMGUI_STB_RECT_PACK_FILENAME=<stb/stb_rect_pack.h>' \
            '-DIMGUI_STB_TRUETYPE_FILENAME=<stb/stb_truetype.h>' \
            -I"$src" -I"$PREFIX/include/SDL2" -I"$PREFIX/include" -c "$src/$f" -o "$o"
    done
    logged imgui-archive emar rcs "$b/libimgui.a" "${objs[@]}"
    cp "$b/libimgui.a" "$PREFIX/lib/"
    rm -rf "$PREFIX/include/imgui" && mkdir -p "$PREFIX/include/imgui/backends"
    cp "$src"/*.h "$src"/misc/cpp/*.h "$PREFIX/include/imgui/"
    cp "$src"/backends/imgui_impl_sdl.h "$src"/backends/imgui_impl_opengl3*.h "$PREFIX/include/imgui/backends/"
    mark_built imgui "$v"
}

# The header-only libraries: the files the installed -dev packages put under /usr/include.
copy_headers() {
    local p versions=""
    for p in "${HEADER_PACKAGES[@]}"; do
        versions+="$p=$(dpkg-query -W -f='${Version}' "$p") "
    done
    is_built headers "$versions" && return 0
    say "copying the header-only libraries"
    mkdir -p "$PREFIX/include"
    for p in "${HEADER_PACKAGES[@]}"; do
        dpkg -L "$p" | grep '^/usr/include/.' | while read -r f; do
            [ -f "$f" ] || continue
            mkdir -p "$PREFIX/include/$(dirname "${f#/usr/include/}")"
            cp "$f" "$PREFIX/include/${f#/usr/include/}"
        done
    done
    mark_built headers "$versions"
}

# VERSION[name]: the source version to build; SRC[name]: its unpacked folder, set only for the
# libraries whose stamp does not match (those to build).
declare -A VERSION SRC
prepare() {
    local name=$1
    VERSION[$name]=$(source_version "$name")
    local key=${VERSION[$name]}
    # Dear ImGui is compiled against SDL2's headers: a new SDL2 builds it again.
    [ "$name" = imgui ] && key+="|libsdl2=${VERSION[libsdl2]}"
    VERSION[$name]=$key
    is_built "$name" "$key" && return 0
    SRC[$name]=$(unpacked_source "$name" "${key%%|*}")
}

build_dependencies() {
    mkdir -p "$CACHE/logs"
    EMCC_VERSION=$(emcc --version | head -n 1)
    copy_headers
    refresh_source_lists
    local name
    # Downloads one at a time; then SDL2's configuration, slow and single-threaded, runs beside
    # the other builds.
    for name in libsdl2 sqlite3 recastnavigation imgui; do prepare "$name"; done
    local sdl_job=""
    if [ -n "${SRC[libsdl2]:-}" ]; then build_sdl2 & sdl_job=$!; fi
    if [ -n "${SRC[sqlite3]:-}" ]; then build_sqlite; fi
    if [ -n "${SRC[recastnavigation]:-}" ]; then build_recast; fi
    if [ -n "$sdl_job" ]; then wait "$sdl_job" || die "SDL2 was not built"; fi
    if [ -n "${SRC[imgui]:-}" ]; then build_imgui; fi
}

# The page's icons are drawn by the desktop build's arena-brawl-icon (the game's own art on the
# CPU): the test tree's or the release tree's when one is built, else a small desktop tree of
# that tool alone (the desktop's packages through scripts/setup.sh).
icon_tool() {
    local t newest=""
    for t in build-test/app/arena-brawl-icon build/app/arena-brawl-icon build-web-tools/app/arena-brawl-icon; do
        if [ -x "$t" ] && { [ -z "$newest" ] || [ "$t" -nt "$newest" ]; }; then newest=$t; fi
    done
    if [ -z "$newest" ]; then
        say "building the desktop's icon tool for the page's icons"
        scripts/setup.sh deps >&2
        cmake -S . -B build-web-tools -G Ninja -DCMAKE_BUILD_TYPE=Release -DAB_BUILD_TESTS=OFF \
            -DAB_BUILD_BENCH=OFF >"$CACHE/logs/icon-tool.log" 2>&1 &&
            cmake --build build-web-tools -j "$JOBS" --target arena-brawl-icon >>"$CACHE/logs/icon-tool.log" 2>&1 ||
            { tail -n 40 "$CACHE/logs/icon-tool.log" >&2; die "cannot build arena-brawl-icon"; }
        newest=build-web-tools/app/arena-brawl-icon
    fi
    echo "$ROOT/$newest"
}

build_game() {
    local icons
    icons=$(icon_tool)
    say "building the game into $BUILD_DIR/"
    local launcher=()
    if command -v ccache >/dev/null 2>&1; then
        launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    emcmake cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
        "${launcher[@]}" -DAB_WEB_PREFIX="$PREFIX" -DAB_ICON_TOOL="$icons" \
        >"$CACHE/logs/game-configure.log" 2>&1 ||
        { cat "$CACHE/logs/game-configure.log" >&2; die "cannot configure $BUILD_DIR"; }
    cmake --build "$BUILD_DIR" -j "$JOBS"
    local wasm=$BUILD_DIR/index.wasm
    say "built $BUILD_DIR/index.html ($(du -k "$wasm" | cut -f1) kB wasm," \
        "$(gzip -9 -c "$wasm" | wc -c | awk '{printf "%d", $1 / 1024}') kB gzipped)"
}

# ---- running ---------------------------------------------------------------------------------
run_node() {
    local js=$BUILD_DIR/arena-brawl-node.js
    [ -f "$js" ] || die "no $js: run scripts/web.sh build first"
    # Node 18+ has a fetch of its own that this emscripten mistakes for a browser's.
    exec node --no-experimental-fetch "$js" "$@"
}

# ---- the same game on both -------------------------------------------------------------------
# Seeded runs whose output must be the same bytes from the native build and from the wasm build
# under node: the arguments of each run, one run a line. Every run must match: the game's sines,
# powers and logarithms are its own (platform/core/Elementary.h), and so is the qsort Detour
# orders its polygons with (platform/navigation/DetourSortLink.cpp).
COMPARE_RUNS=(
    "--seed 1 sim --arena Arena_1_1 --mode deathmatch --seconds 60"
    "--seed 2 sim --arena Arena_1_2 --mode deathmatch --seconds 60 --json"
    "--seed 3 sim --arena Arena_1_3 --mode deathmatch --seconds 60"
    "--seed 4 sim --arena Arena_2_1 --mode deathmatch --seconds 60"
    "--seed 5 sim --arena Arena_2_2 --mode deathmatch --seconds 60 --json"
    "--seed 6 sim --arena Arena_2_3 --mode deathmatch --seconds 60"
    "--seed 7 sim --arena Arena_3_1 --mode deathmatch --seconds 60"
    "--seed 8 sim --arena Arena_3_2 --mode deathmatch --seconds 60"
    "--seed 9 sim --arena Arena_3_3 --mode deathmatch --seconds 60 --json"
    "--seed 10 sim --arena Arena_4_1 --mode deathmatch --seconds 60"
    "--seed 11 sim --arena Arena_4_2 --mode deathmatch --seconds 60"
    "--seed 12 sim --arena Arena_4_3 --mode deathmatch --seconds 60"
    "--seed 13 sim --arena Arena_5_1 --mode deathmatch --seconds 60"
    "--seed 14 sim --arena Arena_5_2 --mode deathmatch --seconds 60 --json"
    "--seed 15 sim --arena Arena_5_3 --mode deathmatch --seconds 60"
    "--seed 16 sim --mode league --league 1 --zone 1 --stage 1 --seconds 90"
    "--seed 17 sim --mode league --league 2 --zone 2 --stage 2 --seconds 90 --json"
    "--seed 18 sim --mode league --league 1 --zone 3 --zone-run --seconds 60"
    "--seed 19 --ads instant autoplay --battles 2 --mode mixed"
    "stats --character Warrior --weapon Sword1 --character-level 3 --weapon-level 2"
    # The profile folder the caller gives (XDG_DATA_HOME, else HOME's), not emscripten's own.
    "profile show"
    "XDG_DATA_HOME= profile show --json"
    "sim --arena Nowhere --mode deathmatch --seconds 1"  # an error: its message and exit code
)

# Runs every COMPARE_RUNS line with the native program $1 and then under node, both in one fresh
# folder per run (HOME, XDG_DATA_HOME), and compares what they print on stdout and their exit
# codes. Leading NAME=VALUE words of a run are set in its environment.
compare() {
    local native=${1:?usage: web.sh compare NATIVE_ARENA_BRAWL}
    [ -x "$native" ] || die "no native program $native"
    local js=$BUILD_DIR/arena-brawl-node.js
    [ -f "$js" ] || die "no $js: run scripts/web.sh build first"
    local tmp; tmp=$(mktemp -d)
    local jobs=$(($(nproc) < 8 ? $(nproc) : 8))
    local i
    for i in "${!COMPARE_RUNS[@]}"; do
        while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
        (
            local dir=$tmp/$i words settings=() side
            read -ra words <<<"${COMPARE_RUNS[$i]}"
            while [ ${#words[@]} -gt 0 ] && [[ ${words[0]} == *=* ]]; do
                settings+=("${words[0]}")
                words=("${words[@]:1}")
            done
            mkdir -p "$dir/home" "$dir/data"
            for side in native node; do
                local program=("$native")
                [ "$side" = node ] && program=(node --no-experimental-fetch "$js")
                local status=0
                env -i PATH="$PATH" HOME="$dir/home" XDG_DATA_HOME="$dir/data" TZ=UTC LANG=C.UTF-8 \
                    "${settings[@]}" "${program[@]}" "${words[@]}" >"$dir/$side.stdout" \
                    2>"$dir/$side.stderr" || status=$?
                echo "$status" >"$dir/$side.status"
            done
        ) &
    done
    wait
    local passed=0 failed=0
    for i in "${!COMPARE_RUNS[@]}"; do
        local a=$tmp/$i/native b=$tmp/$i/node run=${COMPARE_RUNS[$i]}
        if [ "$(cat "$a.status")" = "$(cat "$b.status")" ] && cmp -s "$a.stdout" "$b.stdout"; then
            passed=$((passed + 1))
        else
            failed=$((failed + 1))
            say "differs: $run (exit $(cat "$a.status") native, $(cat "$b.status") node)"
            diff "$a.stdout" "$b.stdout" | head -n 6 >&2 || true
            [ -s "$b.stderr" ] && tail -n 3 "$b.stderr" >&2
        fi
    done
    rm -rf "$tmp"
    echo "native-vs-node: $passed passed, $failed failed"
    # And the golden seeded runs of the suite print their stored bytes under node too.
    local golden=0
    python3 scripts/sim_golden.py check --app "node --no-experimental-fetch $js" || golden=1
    [ "$failed" -eq 0 ] && [ "$golden" -eq 0 ]
}

serve() {
    local port=8080 bind=127.0.0.1
    while [ $# -gt 0 ]; do
        case "$1" in
            --port) port=${2:?--port needs a number}; shift 2 ;;
            --lan) bind=0.0.0.0; shift ;;
            *) die "serve: unknown option $1 (--port P, --lan)" ;;
        esac
    done
    [ -f "$BUILD_DIR/index.html" ] || die "no $BUILD_DIR/index.html: run scripts/web.sh build first"
    if [ "$bind" = 0.0.0.0 ]; then
        local a
        for a in $(hostname -I 2>/dev/null); do say "open http://$a:$port/ on a phone on this network"; done
    fi
    say "open http://127.0.0.1:$port/ (Ctrl+C stops)"
    exec python3 -m http.server "$port" --bind "$bind" --directory "$BUILD_DIR"
}

# The browser test: the page served from this machine and played by touch in Debian's headless
# chromium, driven over the DevTools protocol (python3-websocket).
browser_test() {
    [ -f "$BUILD_DIR/index.html" ] || die "no $BUILD_DIR/index.html: run scripts/web.sh build first"
    install_missing "${TEST_PACKAGES[@]}"
    /usr/bin/python3 tests/web/browser_test.py --build "$BUILD_DIR" "$@"
}

case "${1:-}" in
    build)
        install_missing
        build_dependencies
        build_game ;;
    serve) shift; serve "$@" ;;
    compare) shift; compare "$@" ;;
    test) shift; browser_test "$@" ;;
    "" | help)
        # This comment's opening block is the usage.
        sed -n '2,/^[^#]/p' "$0" | sed '$d; s/^# \{0,1\}//'
        [ -n "${1:-}" ] || exit 2 ;;
    *) run_node "$@" ;;
esac
