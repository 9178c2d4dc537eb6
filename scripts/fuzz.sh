#!/usr/bin/env bash
# Runs the libFuzzer targets of fuzz/ (built with clang in build-fuzz, apart from the gcc trees).
#
#   scripts/fuzz.sh TARGET SECONDS   fuzz one target for SECONDS; what it learns is kept in
#                                    build-fuzz/corpus/TARGET, so the next run goes on from there
#   scripts/fuzz.sh smoke            every target for a fixed number of runs from its seed corpus
#                                    (about a minute in all; scripts/test.sh runs this)
#   scripts/fuzz.sh list             the target names
#
# A fault (a sanitizer report, a crash, a broken property, a hang) ends the run with a non-zero
# exit code; the input that caused it is written to build-fuzz/artifacts/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=build-fuzz
# Each target with the runs of its smoke test: a few seconds each on this machine.
declare -A SMOKE_RUNS=(
    [base64]=300000
    [string_array]=300000
    [int_array]=300000
    [stored_json]=100000
    [date]=2000000
    [text_format]=400000
    [content]=40000
    [animator]=80000
    [analytics_log]=60000
    [profile_state]=4000
)
TARGETS=(base64 string_array int_array stored_json date text_format content animator analytics_log
         profile_state)

usage() {
    echo "usage: $0 TARGET SECONDS | smoke | list   (targets: ${TARGETS[*]})" >&2
    exit 2
}

build() {
    export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4}
    # Several fuzz.sh runs may start together (one per target): one builds, the others wait.
    mkdir -p "$BUILD"
    flock "$BUILD/.build-lock" scripts/setup.sh build "$BUILD" fuzz >/dev/null
}

# run TARGET CORPUS_DIR libFuzzer-options...
run() {
    local target=$1 corpus=$2
    shift 2
    local artifacts="$BUILD/artifacts/$target"
    mkdir -p "$corpus" "$artifacts"
    # New inputs go to the first folder; the seed corpus in the repository is only read.
    "$BUILD/fuzz/fuzz_$target" "$corpus" "fuzz/corpus/$target" -artifact_prefix="$artifacts/" \
        -timeout=10 -print_final_stats=1 "$@"
}

case "${1:-}" in
    list)
        printf '%s\n' "${TARGETS[@]}"
        ;;
    smoke)
        build
        scratch=$(mktemp -d)
        trap 'rm -rf "$scratch"' EXIT
        for t in "${TARGETS[@]}"; do
            start=$SECONDS
            if ! run "$t" "$scratch/$t" -runs="${SMOKE_RUNS[$t]}" -seed=1 >"$scratch/$t.log" 2>&1; then
                cat "$scratch/$t.log" >&2
                echo "fuzz: $t found a fault; the input is in $BUILD/artifacts/$t/" >&2
                exit 1
            fi
            echo "fuzz: $t: ${SMOKE_RUNS[$t]} runs, no fault ($((SECONDS - start)) s)"
        done
        ;;
    *)
        [ $# -eq 2 ] || usage
        target=$1 seconds=$2
        [ -n "${SMOKE_RUNS[$target]:-}" ] || usage
        [[ "$seconds" =~ ^[0-9]+$ ]] || usage
        build
        run "$target" "$BUILD/corpus/$target" -max_total_time="$seconds"
        ;;
esac
