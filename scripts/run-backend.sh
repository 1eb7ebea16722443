#!/usr/bin/env bash
# Starts the board simulator in the background on a free loopback port with the demo scenario
# and, when the back end is built, the back end in the foreground, its network driver pointed
# at the simulator. Without a back end the simulator runs until Ctrl-C. The simulator is
# stopped whenever this script ends.
#
#   scripts/run-backend.sh [backend-host options, e.g. --verbose --serial-debug]
#
# Environment: JZK_BUILD (build folder, default build/), BOARDSIM_SCENARIO (scenario file).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${JZK_BUILD:-$ROOT/build}
BIN=$BUILD/bin
SCENARIO=${BOARDSIM_SCENARIO:-$ROOT/tools/boardsim/scenarios/demo.json}

if [ ! -x "$BIN/boardsim" ]; then
    echo "The board simulator is not built: $BIN/boardsim is missing (run ./run.sh or build first)." >&2
    exit 1
fi

WORK=$(mktemp -d "${TMPDIR:-/tmp}/jzk-run.XXXXXX")
SIM_PID=""
cleanup() {
    if [ -n "$SIM_PID" ] && kill -0 "$SIM_PID" 2>/dev/null; then
        kill "$SIM_PID" 2>/dev/null || true
        wait "$SIM_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

"$BIN/boardsim" --scenario "$SCENARIO" --catalogue "$ROOT/files" \
    --tcp 0 --control-port 0 --port-file "$WORK/ports" --frame-log "$WORK/frames.log" \
    >"$WORK/boardsim.log" 2>&1 &
SIM_PID=$!

for _ in $(seq 100); do
    [ -s "$WORK/ports" ] && break
    if ! kill -0 "$SIM_PID" 2>/dev/null; then
        echo "The board simulator did not start:" >&2
        cat "$WORK/boardsim.log" >&2
        exit 1
    fi
    sleep 0.1
done
if [ ! -s "$WORK/ports" ]; then
    echo "The board simulator did not report its ports within 10 s:" >&2
    cat "$WORK/boardsim.log" >&2
    exit 1
fi
PORT=$(sed -n 's/^tcp=//p' "$WORK/ports")
CONTROL=$(sed -n 's/^control=//p' "$WORK/ports")

echo "Board simulator: 127.0.0.1:$PORT, scenario $SCENARIO"
echo "  control commands: 127.0.0.1:$CONTROL (e.g. printf 'boards\\n' | socat - TCP:127.0.0.1:$CONTROL)"
echo "  its log: $WORK/boardsim.log; frame log: $WORK/frames.log"

if [ ! -x "$BIN/backend-host" ]; then
    echo "The back end is not built yet ($BIN/backend-host is missing): only the board simulator runs."
    echo "Press Ctrl-C to stop it."
    wait "$SIM_PID"
    exit $?
fi

# The back end's data folder: the shipped files, with the network driver pointed at the
# simulator and one device per board of the scenario.
DATA=$WORK/data
mkdir -p "$DATA"
cp -R "$ROOT/files/." "$DATA/"
/usr/bin/python3 - "$DATA/config.xml" "$SCENARIO" "$PORT" <<'EOF'
import json, sys
import xml.etree.ElementTree as ET

config, scenario, port = sys.argv[1], sys.argv[2], sys.argv[3]
tree = ET.parse(config)
root = tree.getroot()
for prop in root.iter("Property"):
    if prop.get("Name") == "JZKDriverType":
        prop.set("Value", "net")
    elif prop.get("Name") == "JZKDriverNetConfig":
        prop.set("Address", "127.0.0.1")
        prop.set("Port", port)
devices = root.find("Devices")
if devices is None:
    devices = ET.SubElement(root, "Devices")
for element in list(devices):
    devices.remove(element)
with open(scenario, encoding="utf-8") as f:
    boards = json.load(f).get("boards", [])
for number, board in enumerate(boards, start=1):
    ET.SubElement(devices, "Device", {
        "Id": str(number), "Class": str(board["class"]), "Type": board["model"].lower(),
        "PhysicalAddr": str(board["logicAddr"]), "LogicAddr": str(board["logicAddr"]),
        "Name": board.get("name", board["model"]), "VideoStream": ""})
tree.write(config, encoding="UTF-8", xml_declaration=True)
EOF

echo "Back end: $BIN/backend-host $DATA $*"
"$BIN/backend-host" "$DATA" "$@"
