#!/usr/bin/env bash
# The long load run: fifty HTTP clients for JZK_LOAD_SECONDS (default 60) on backend-host with
# four simulated boards (tests/faults/tst_fault_load), under the address and undefined-behaviour
# sanitizers (build-asan/), then the restart and gateway fault tests there. With "tsan" it runs
# the same in build-tsan/ under the thread sanitizer.
#
#   scripts/soak.sh [asan|tsan]...      (default: asan)
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=$(nproc 2>/dev/null || echo 4)
export JZK_LOAD_SECONDS=${JZK_LOAD_SECONDS:-60}
export QT_QPA_PLATFORM=offscreen
STAGES=("$@")
[ ${#STAGES[@]} -eq 0 ] && STAGES=(asan)
TARGETS=(tst_fault_load tst_fault_restart tst_fault_gateway backend-host boardsim)

for stage in "${STAGES[@]}"; do
    case $stage in
        asan) sanitize=address,undefined
              export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ;;
        tsan) sanitize=thread
              export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$ROOT/tests/tsan.supp" ;;
        *) echo "unknown stage $stage (asan or tsan)" >&2; exit 2 ;;
    esac
    dir=$ROOT/build-$stage
    start=$SECONDS
    echo "== soak: $stage, $JZK_LOAD_SECONDS s of load, in $dir"
    cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE="$sanitize" >/dev/null
    cmake --build "$dir" -j "$JOBS" --target "${TARGETS[@]}" >"$dir/soak-build.log" 2>&1 || {
        tail -n 40 "$dir/soak-build.log" >&2
        exit 1
    }
    (cd "$dir" && ctest --output-on-failure --timeout 900 -R '^tst_fault_(load|restart|gateway)$' -j 3 -V |
        grep -E 'ok/failed|answered|Test +#|tests passed|FAIL|Sanitizer')
    echo "== soak: $stage passed in $((SECONDS - start)) s"
done
