#!/usr/bin/env bash
# Captures the settings-list answers that the test data here holds: the board simulator with one
# board per CLASS:MODEL, the back end (backend-host) on a copy of the shipped files pointed at it,
# then one settings-list request per board, in the language LANG. Loopback only; both children
# are stopped when the script ends. The answer's envelope tags are stripped, as the front end
# does, and the JSON object is kept as the back end wrote it.
#
#   tests/models/data/capture.sh BUILD_DIR LANG CLASS:MODEL...
#   tests/models/data/capture.sh build it-it 1:kora5 80:iobus1
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$HERE/../../.." && pwd)
BIN=$(cd "$1" && pwd)/bin
LANGUAGE=$2
shift 2

WORK=$(mktemp -d "${TMPDIR:-/tmp}/jzk-capture.XXXXXX")
SIM_PID=""
HOST_PID=""
cleanup() {
    for pid in $HOST_PID $SIM_PID; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$WORK"
}
trap cleanup EXIT

boards=()
for b in "$@"; do boards+=(--board "$b:1"); done
"$BIN/boardsim" "${boards[@]}" --catalogue "$ROOT/files" --tcp 0 --port-file "$WORK/ports" \
    >"$WORK/boardsim.log" 2>&1 &
SIM_PID=$!
for _ in $(seq 100); do [ -s "$WORK/ports" ] && break; sleep 0.1; done
PORT=$(sed -n 's/^tcp=//p' "$WORK/ports")
[ -n "$PORT" ] || { cat "$WORK/boardsim.log" >&2; exit 1; }
WEB=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

mkdir -p "$WORK/data"
cp -R "$ROOT/files/." "$WORK/data/"
/usr/bin/python3 - "$WORK/data/config.xml" "$PORT" "$WEB" "$@" <<'PY'
import sys
import xml.etree.ElementTree as ET

config, port, web, boards = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
tree = ET.parse(config)
root = tree.getroot()
for prop in root.iter("Property"):
    name = prop.get("Name")
    if name == "JZKDriverType":
        prop.set("Value", "net")
    elif name == "JZKDriverNetConfig":
        prop.set("Address", "127.0.0.1")
        prop.set("Port", port)
    elif name == "WebServicePort":
        prop.set("Value", web)
devices = root.find("Devices")
for number, board in enumerate(boards, start=1):
    cls, model = board.split(":")
    ET.SubElement(devices, "Device", {"Id": str(number), "Class": cls, "Type": model,
                                      "PhysicalAddr": "1", "LogicAddr": "1", "Name": model,
                                      "VideoStream": ""})
tree.write(config, encoding="UTF-8", xml_declaration=True)
PY

"$BIN/backend-host" "$WORK/data" >"$WORK/host.log" 2>&1 &
HOST_PID=$!
for _ in $(seq 100); do curl -s -o /dev/null "http://127.0.0.1:$WEB/" && break; sleep 0.1; done
SESSION=$(/usr/bin/python3 -c '
import sys, xml.etree.ElementTree as ET
for s in ET.parse(sys.argv[1]).getroot().iter("Session"):
    if s.get("UserLevel") == "0":
        print(s.get("Id")); break' "$WORK/data/config.xml")

number=1
for b in "$@"; do
    curl -s "http://127.0.0.1:$WEB/pages.json?sessionid=$SESSION&cat=jzk_menu&id=$number&lang=$LANGUAGE" \
        | sed 's/<[^>]*>//g' >"$HERE/menu_${b#*:}.json"
    number=$((number + 1))
done
