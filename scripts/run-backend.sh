#!/usr/bin/env bash
# Installs what is missing and builds the back end and the board simulator, as ./run.sh builds
# what it runs; then starts the simulator in the background on a free loopback port with the
# demo scenario and the back end in the foreground, its network driver pointed at the
# simulator. The simulator is stopped whenever this script ends.
#
#   scripts/run-backend.sh [backend-host options, e.g. --verbose --serial-debug]
#
# Environment: JZK_BUILD (build folder, default build/), BOARDSIM_SCENARIO (scenario file),
# JZK_NO_BUILD=1 (build nothing: run what is built; without a back end the simulator runs
# alone until Ctrl-C).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$ROOT/scripts/common.sh"
BIN=$JZK_BUILD/bin
SCENARIO=${BOARDSIM_SCENARIO:-$ROOT/tools/boardsim/scenarios/demo.json}

if [ -z "${JZK_NO_BUILD:-}" ]; then
    jzk_install_deps
    jzk_build_targets backend-host boardsim
fi

if [ ! -x "$BIN/boardsim" ]; then
    echo "The board simulator is not built: $BIN/boardsim is missing (run without JZK_NO_BUILD to build it)." >&2
    exit 1
fi

WORK=$(mktemp -d "${TMPDIR:-/tmp}/jzk-run.XXXXXX")
source "$ROOT/scripts/boardsim.sh"
cleanup() {
    jzk_stop_boardsim
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

jzk_start_boardsim "$BIN" "$WORK" "$SCENARIO" || exit 1
PORT=$SIM_PORT

if [ ! -x "$BIN/backend-host" ]; then
    echo "The back end is not built yet ($BIN/backend-host is missing, JZK_NO_BUILD is set): only the board simulator runs."
    echo "Press Ctrl-C to stop it."
    wait "$SIM_PID"
    exit $?
fi

# The back end's data folder: the shipped files, with the network driver pointed at the
# simulator and one device per board of the scenario.
DATA=$WORK/data
mkdir -p "$DATA"
cp -R "$ROOT/files/." "$DATA/"
/usr/bin/python3 "$ROOT/scripts/seed-config.py" "$DATA/config.xml" "$SCENARIO" "$PORT"

echo "Back end: $BIN/backend-host $DATA $*"
"$BIN/backend-host" "$DATA" "$@"
