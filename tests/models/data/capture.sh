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
# The boards as a scenario, so that the shared seeding points the configuration at them.
/usr/bin/python3 -c 'import json, sys
print(json.dumps({"boards": [{"class": int(b.split(":")[0]), "model": b.split(":")[1], "logicAddr": 1}
                             for b in sys.argv[1:]]}))' "$@" >"$WORK/boards.json"
/usr/bin/python3 "$ROOT/scripts/seed-config.py" "$WORK/data/config.xml" "$WORK/boards.json" "$PORT" "$WEB"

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
