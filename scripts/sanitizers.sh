#!/usr/bin/env bash
# Runs the tests under the sanitizers, each in its own build folder:
#   build-asan/  AddressSanitizer (with leak detection) and UndefinedBehavior sanitizer: every test;
#   build-tsan/  ThreadSanitizer: the tests that run threads against each other (the ctest
#                label "threads", below).
#
#   scripts/sanitizers.sh [asan|tsan]...      (default: asan tsan)
#
# Environment: JZK_SANITIZER_JOBS (build and ctest parallelism, default: the number of cores).
# A selection of tests that matches none fails the stage (--no-tests=error): a stage that runs
# nothing must not pass.
# Reports from inside Qt's own libraries, which are not instrumented, are suppressed by
# tests/tsan.supp; a report in our code always fails the run.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=${JZK_SANITIZER_JOBS:-$(nproc 2>/dev/null || echo 4)}
STAGES=("$@")
[ ${#STAGES[@]} -eq 0 ] && STAGES=(asan tsan)

# Tests whose FTP transfers are aborted midway: Qt's own FTP code then leaves its connection
# objects behind (every leaked block is allocated inside libQt5Network, none by our code), so
# they run without leak detection; every other error is still caught in them.
QT_FTP_LEAK_TESTS='^(tst_filedownload|tst_upload)$'

# Tests that run threads against each other (log file, driver, links, operations, sessions, web
# services, upload, fault tests, the facade with the back end inside it) carry the ctest label "threads", given where their folder registers them;
# our code hands data between threads only through primitives the thread sanitizer can follow
# (standard mutexes, condition variables, atomics).
TSAN_LABEL=threads

export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software

configure_and_build() {
    local dir=$1 sanitize=$2
    shift 2
    cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE="$sanitize" >/dev/null
    cmake --build "$dir" -j "$JOBS" "$@" >"$dir/sanitizer-build.log" 2>&1 || {
        tail -n 40 "$dir/sanitizer-build.log" >&2
        return 1
    }
}

# Tests labelled "gui" build a QGuiApplication, themselves or in the program they start: Qt's
# offscreen platform plugin never frees the screen and cursor it makes (every block allocated
# under createPlatformIntegration, none by our code), so they too run without leak detection.
# jzk_test_folder gives the label where a folder registers its tests; every other error is still
# caught in them.
QT_GUI_LEAK_LABEL='^gui$'

# Tests labelled "xvfb" run on Qt's xcb platform under Xvfb: its keyboard set-up in libxkbcommon-x11
# gives strndup a length that runs past the end of the buffer, whose string ends inside it; strict
# string checks take the whole length and report a read beyond the buffer that strndup, stopping at
# the string's end, never makes. They run without those checks; every other error is still caught.
QT_XVFB_LABEL='^xvfb$'

run_asan() {
    local dir=$ROOT/build-asan start=$SECONDS
    echo "== sanitizers: address,undefined in $dir"
    configure_and_build "$dir" address,undefined
    (cd "$dir" &&
        export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 &&
        ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 \
            ctest --no-tests=error --output-on-failure -j "$JOBS" --timeout 900 -E "$QT_FTP_LEAK_TESTS" -LE "$QT_GUI_LEAK_LABEL" &&
        ASAN_OPTIONS=detect_leaks=0:strict_string_checks=1 \
            ctest --no-tests=error --output-on-failure -j "$JOBS" --timeout 900 -R "$QT_FTP_LEAK_TESTS" &&
        ASAN_OPTIONS=detect_leaks=0:strict_string_checks=1 \
            ctest --no-tests=error --output-on-failure -j "$JOBS" --timeout 900 -L "$QT_GUI_LEAK_LABEL" -LE "$QT_XVFB_LABEL" &&
        ASAN_OPTIONS=detect_leaks=0 \
            ctest --no-tests=error --output-on-failure -j "$JOBS" --timeout 900 -L "$QT_XVFB_LABEL")
    echo "== sanitizers: address,undefined passed in $((SECONDS - start)) s"
}

run_tsan() {
    local dir=$ROOT/build-tsan start=$SECONDS
    echo "== sanitizers: thread in $dir"
    mkdir -p "$dir"
    cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=thread >/dev/null
    # Only the labelled tests (and the tools they start) are built.
    local targets=()
    read -r -a targets <<<"$(cd "$dir" && ctest -N -L "$TSAN_LABEL" | sed -n 's/^ *Test *#[0-9]*: *//p' | tr '\n' ' ')"
    if [ ${#targets[@]} -eq 0 ]; then
        echo "no test carries the label $TSAN_LABEL" >&2
        return 1
    fi
    configure_and_build "$dir" thread --target "${targets[@]}" boardsim backend-host
    (cd "$dir" &&
        TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$ROOT/tests/tsan.supp" \
        ctest --no-tests=error --output-on-failure -j "$JOBS" --timeout 900 -L "$TSAN_LABEL")
    echo "== sanitizers: thread passed in $((SECONDS - start)) s"
}

for stage in "${STAGES[@]}"; do
    case $stage in
        asan) run_asan ;;
        tsan) run_tsan ;;
        *) echo "unknown stage $stage (asan or tsan)" >&2; exit 2 ;;
    esac
done
