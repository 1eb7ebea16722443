#!/usr/bin/env bash
# Prints the back end's performance table: bench_backend (start-up, memory, requests per second
# and latency with and without the board, board exchanges, reading every register, the serial
# wire limit) and the firmware upload figures of bench_upload. Run it after ./test.sh (it uses
# the build in build/, or JZK_BUILD); nothing here runs under ctest.
#
#   scripts/bench.sh [REQUESTS [CLIENTS]]     (default 10000 requests per route from 8 clients)
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BIN=${JZK_BUILD:-$ROOT/build}/bin
for tool in bench_backend bench_upload backend-host boardsim; do
    if [ ! -x "$BIN/$tool" ]; then
        echo "$BIN/$tool is missing: run ./test.sh first (the benchmarks need libbenchmark-dev)." >&2
        exit 1
    fi
done
export QT_QPA_PLATFORM=offscreen

echo "Machine: $(nproc) cores; $(lscpu | sed -n 's/^Model name: *//p' | head -n 1)"
"$BIN/bench_backend" "${1:-10000}" "${2:-8}"

# Firmware pieces per second: a whole 1024-piece upload through the driver to the simulator.
upload_json=$("$BIN/bench_upload" --benchmark_filter='BM_UploadFile/1024' --benchmark_format=json 2>/dev/null)
pieces=$(printf '%s' "$upload_json" | /usr/bin/python3 -c '
import json, sys
text = sys.stdin.read()
data = json.loads(text[text.index("{"):text.rindex("}") + 1])
print("%.0f" % data["benchmarks"][0]["items_per_second"])')
printf '| %-66s | %24s |\n' "firmware upload over TCP: pieces per second (1024 pieces)" "$pieces"
printf '%s\n' "$upload_json" | sed -n 's/^ *\([0-9]*\) baud: \([0-9.]*\) pieces\/s.*/\1 \2/p' |
    while read -r baud rate; do
        printf '| %-66s | %24s |\n' "firmware upload: serial wire limit at $baud baud" "$rate pieces/s"
    done

# --- The whole program (bench_program): its start to the first state shown, the state poll
# through QML, the facade, the back end and the board, memory and processor time while it polls,
# a firmware upload through the facade. The polling part lasts JZK_POLL_SECONDS (60 here; the
# hour-long run is scripts/poll-soak.sh).
program_figures() {
    if [ ! -x "$BIN/bench_program" ]; then
        echo "(bench_program is not built: the program figures are left out)"
        return 0
    fi
    "$ROOT/scripts/poll-soak.sh" "${JZK_POLL_SECONDS:-60}" | sed -n '3,$p'
}
program_figures
