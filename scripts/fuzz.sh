#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (AddressSanitizer and UndefinedBehavior
# sanitizer, coverage over the libraries too) into build-fuzz/ and runs every target for a
# bounded time from a copy of its seed corpus, all targets side by side. Without clang (or its
# libFuzzer runtime) it fails: a run that fuzzes nothing must not pass. ./test.sh installs both.
#
#   scripts/fuzz.sh [TARGET...]      (default: every tests/fuzz/fuzz_*.cpp)
#
# Environment: JZK_FUZZ_BUILD (build folder, default build-fuzz/), JZK_FUZZ_SECONDS (per
# target, default 20), JZK_FUZZ_SEED (libFuzzer's seed, default 1), JZK_FUZZ_JOBS (build jobs and
# targets run at once, default: the number of cores).
# A crash leaves its input in the printed artifacts folder: copy it into
# tests/fuzz/corpus/NAME/ (a short descriptive file name) so the ordinary build replays it.
# Leaks that Qt's own code makes are dropped by tests/lsan.supp; for that the allocation stacks
# are kept two frames deep. To see a finding's allocation stacks whole, run the target on its
# input again with LSAN_OPTIONS=suppressions=tests/lsan.supp (the default depth).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${JZK_FUZZ_BUILD:-$ROOT/build-fuzz}
SECONDS_EACH=${JZK_FUZZ_SECONDS:-20}
SEED=${JZK_FUZZ_SEED:-1}
JOBS=${JZK_FUZZ_JOBS:-$(nproc 2>/dev/null || echo 4)}

if ! command -v clang >/dev/null || ! command -v clang++ >/dev/null; then
    echo "== fuzz: clang is not installed: the fuzz targets cannot be built (./test.sh installs it)" >&2
    exit 1
fi
# libFuzzer and the sanitizers' runtimes come apart from the compiler (Debian's libclang-rt-dev):
# a target that links tells at once, before the long build, that they are there.
PROBE=$(mktemp -d "${TMPDIR:-/tmp}/jzk-fuzz-probe.XXXXXX")
printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
    'extern "C" int LLVMFuzzerTestOneInput(const uint8_t *, size_t) { return 0; }' >"$PROBE/probe.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$PROBE/probe.cpp" -o "$PROBE/probe" 2>"$PROBE/probe.log"; then
    echo "== fuzz: clang cannot link a libFuzzer target (./test.sh installs libclang-rt-dev):" >&2
    tail -n 5 "$PROBE/probe.log" >&2
    rm -rf "$PROBE"
    exit 1
fi
rm -rf "$PROBE"

if [ $# -gt 0 ]; then
    TARGETS=("$@")
else
    TARGETS=()
    for src in "$ROOT"/tests/fuzz/fuzz_*.cpp; do
        TARGETS+=("$(basename "$src" .cpp)")
    done
fi

echo "== fuzz: building ${TARGETS[*]} in $BUILD"
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DJZK_FUZZ=ON -DSANITIZE=address,undefined >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target "${TARGETS[@]}" >"$BUILD/fuzz-build.log" 2>&1 || {
    tail -n 40 "$BUILD/fuzz-build.log" >&2
    exit 1
}

WORK=$(mktemp -d "${TMPDIR:-/tmp}/jzk-fuzz.XXXXXX")
ARTIFACTS=$BUILD/fuzz-artifacts
mkdir -p "$ARTIFACTS"
echo "== fuzz: ${SECONDS_EACH} s per target, $JOBS at a time; logs in $WORK"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$ROOT/tests/lsan.supp:malloc_context_size=2}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

run_target() {
    local name=$1 short=${1#fuzz_}
    mkdir -p "$WORK/corpus/$short"
    if [ -d "$ROOT/tests/fuzz/corpus/$short" ]; then
        cp -R "$ROOT/tests/fuzz/corpus/$short/." "$WORK/corpus/$short/"
    fi
    # The corpus copy grows while it runs; the tree is never written.
    # A fixed seed makes a run repeatable: what CI finds, the same command finds here.
    "$BUILD/bin/$name" "$WORK/corpus/$short" -max_total_time="$SECONDS_EACH" -timeout=10 -seed="$SEED" \
        -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$ARTIFACTS/$name-" >"$WORK/$name.log" 2>&1
}

declare -A PIDS=()
FAILED=()
wait_one() {
    local name
    for name in "${!PIDS[@]}"; do
        if ! kill -0 "${PIDS[$name]}" 2>/dev/null; then
            if ! wait "${PIDS[$name]}"; then
                FAILED+=("$name")
            fi
            unset "PIDS[$name]"
            return 0
        fi
    done
    sleep 0.5
}
for name in "${TARGETS[@]}"; do
    while [ "${#PIDS[@]}" -ge "$JOBS" ]; do wait_one; done
    run_target "$name" &
    PIDS[$name]=$!
done
while [ "${#PIDS[@]}" -gt 0 ]; do wait_one; done

for name in "${TARGETS[@]}"; do
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$WORK/$name.log" | tail -n 1)
    echo "   $name: ${runs:-?} inputs"
done
if [ "${#FAILED[@]}" -gt 0 ]; then
    for name in "${FAILED[@]}"; do
        echo "== fuzz: $name FAILED; its log ends:" >&2
        tail -n 30 "$WORK/$name.log" >&2
    done
    echo "== fuzz: crashing inputs are in $ARTIFACTS; add each to tests/fuzz/corpus/NAME/" >&2
    exit 1
fi
rm -rf "$WORK"
echo "== fuzz: no crash"
