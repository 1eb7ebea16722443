#!/usr/bin/env bash
# Starts the board simulator in the background on a free loopback port with the demo scenario and
# the program (build/bin/jzkconnect) in a window, connected to it. Without a display the window
# opens on a virtual X server (Xvfb), drawn by the software renderer. Ctrl-C, or closing the
# window, stops both.
#
#   scripts/run-program.sh [jzkconnect options, e.g. -d -t]
#
# The program runs on a data folder of its own, never the user's: XDG_DATA_HOME and
# XDG_CONFIG_HOME point under JZK_DEMO_HOME (default build/demo). Its services configuration
# (files/config.xml) is pointed at the simulator at every start, and the back end's port there and
# in appSettings.ini are set to the same value; everything else in the folder (exported
# configurations, user lists, settings) is kept from one run to the next.
#
# Environment: JZK_BUILD (build folder, default build/), BOARDSIM_SCENARIO (scenario file),
# JZK_DEMO_HOME (see above), JZK_WEB_PORT (the back end's port: default 9000 when it is free,
# else a free one).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${JZK_BUILD:-$ROOT/build}
BIN=$BUILD/bin
SCENARIO=${BOARDSIM_SCENARIO:-$ROOT/tools/boardsim/scenarios/demo.json}
DEMO=${JZK_DEMO_HOME:-$BUILD/demo}

for tool in boardsim jzkconnect; do
    if [ ! -x "$BIN/$tool" ]; then
        echo "$BIN/$tool is missing: run ./run.sh or build first." >&2
        exit 1
    fi
done

WORK=$(mktemp -d "${TMPDIR:-/tmp}/jzk-demo.XXXXXX")
source "$ROOT/scripts/boardsim.sh"
PROGRAM_PID=""
cleanup() {
    # The program first: it stops its back end, which closes its link to the simulator.
    if [ -n "$PROGRAM_PID" ] && kill -0 "$PROGRAM_PID" 2>/dev/null; then
        stop_program
    fi
    jzk_stop_boardsim
    rm -rf "$WORK"
}
# The program's own process (under xvfb-run it is a grandchild): asked to quit, waited for,
# then ended hard when it does not within 15 s.
stop_program() {
    local pid
    pid=$(cat "$WORK/program.pid" 2>/dev/null || true)
    [ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 150); do
        kill -0 "$PROGRAM_PID" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$PROGRAM_PID" 2>/dev/null; then
        echo "The program did not quit within 15 s: ending it." >&2
        [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$PROGRAM_PID" 2>/dev/null || true
    PROGRAM_PID=""
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

jzk_start_boardsim "$BIN" "$WORK" "$SCENARIO" || exit 1

free_port() {
    /usr/bin/python3 -c 'import socket
s = socket.socket()
s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])'
}
port_free() {
    /usr/bin/python3 -c 'import socket, sys
s = socket.socket()
try:
    s.bind(("127.0.0.1", int(sys.argv[1])))
except OSError:
    sys.exit(1)' "$1"
}
WEB_PORT=${JZK_WEB_PORT:-9000}
if [ -z "${JZK_WEB_PORT:-}" ] && ! port_free "$WEB_PORT"; then
    WEB_PORT=$(free_port)
fi

# The data folder of organisation "Zantor", application "JZKConnectApp" under the demo's own
# XDG_DATA_HOME: the shipped configuration on the first run, pointed at this run's simulator.
export XDG_DATA_HOME=$DEMO/data XDG_CONFIG_HOME=$DEMO/config
DATA=$XDG_DATA_HOME/Zantor/JZKConnectApp
mkdir -p "$DATA/files" "$XDG_CONFIG_HOME"
if [ ! -f "$DATA/files/config.xml" ]; then
    # Copied beside and renamed, so an interrupted first run never leaves half a file behind.
    cp "$ROOT/files/config.xml" "$DATA/files/.config.xml.new"
    mv -f "$DATA/files/.config.xml.new" "$DATA/files/config.xml"
fi
/usr/bin/python3 "$ROOT/scripts/seed-config.py" "$DATA/files/config.xml" "$SCENARIO" "$SIM_PORT" "$WEB_PORT" \
    "$DATA/appSettings.ini"
echo "Program: $BIN/jzkconnect $*"
echo "  its data folder: $DATA; its back end: http://127.0.0.1:$WEB_PORT/"

# The wrapper leaves the program's own pid behind, so that the quit request reaches it and not
# xvfb-run.
launch=(/bin/bash -c 'echo $$ >"$0/program.pid"; [ -n "${JZK_SAY_DISPLAY:-}" ] && echo "  virtual display: $DISPLAY (e.g. DISPLAY=$DISPLAY XAUTHORITY=$XAUTHORITY import -window root shot.png)"; exec "$@"' "$WORK" "$BIN/jzkconnect" "$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    if ! command -v xvfb-run >/dev/null; then
        echo "No display and no xvfb-run: install xvfb and xauth, or run with a display." >&2
        exit 1
    fi
    echo "No display: the window opens on a virtual X server (xvfb-run, 1280x800)."
    # No graphics card there: the window is drawn by Qt Quick's software renderer rather than
    # through a software OpenGL stack, which would cost memory and processor time for nothing.
    # On a real display the framework's default stays.
    JZK_SAY_DISPLAY=1 QT_QUICK_BACKEND=${QT_QUICK_BACKEND:-software} xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "${launch[@]}" &
else
    "${launch[@]}" &
fi
PROGRAM_PID=$!
echo "Press Ctrl-C (or close the window) to stop the program and the simulator."
set +e
wait "$PROGRAM_PID"
status=$?
set -e
PROGRAM_PID=""
exit $status
