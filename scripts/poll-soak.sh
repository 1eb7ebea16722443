#!/usr/bin/env bash
# The program left polling its automation for a long time: bench_program starts the whole
# program (window, shell, facade, back end) against the board simulator on a fresh data folder,
# prints its start (fresh processes, beside a bare Qt Quick window of the same size and style:
# bench_barewindow) and state-poll figures, then lets it poll as it does for a user and prints its
# resident memory, processor time and frames drawn after that, beside the bare window's.
#
#   scripts/poll-soak.sh [SECONDS]     (default JZK_POLL_SECONDS, else 3600: an hour)
#
# Without a display it runs on a virtual one (xvfb-run), else on the offscreen platform when
# xvfb-run is missing. Run it after ./test.sh (it uses build/, or JZK_BUILD). CI and
# scripts/bench.sh shorten it (JZK_POLL_SECONDS=60).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BIN=${JZK_BUILD:-$ROOT/build}/bin
SECONDS_TO_POLL=${1:-${JZK_POLL_SECONDS:-3600}}
if [ ! -x "$BIN/bench_program" ]; then
    echo "$BIN/bench_program is missing: run ./test.sh first (the benchmarks need libbenchmark-dev)." >&2
    exit 1
fi
export QT_QUICK_BACKEND=software QT_QUICK_CONTROLS_STYLE=Base
run=("$BIN/bench_program" "$SECONDS_TO_POLL" 300)
# Only the table: the program's own log lines go to the console too.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "${run[@]}" 2>/dev/null | grep '^|'
elif [ -z "${DISPLAY:-}" ]; then
    QT_QPA_PLATFORM=offscreen "${run[@]}" 2>/dev/null | grep '^|'
else
    "${run[@]}" 2>/dev/null | grep '^|'
fi
