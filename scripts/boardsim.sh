# Sourced by the run scripts: the board simulator in the background on free loopback ports.
#
#   jzk_start_boardsim BIN WORK SCENARIO    sets SIM_PID, SIM_PORT, SIM_CONTROL; logs in WORK
#   jzk_stop_boardsim                       ends it (safe to call twice)

SIM_PID=""
SIM_PORT=""
SIM_CONTROL=""

jzk_start_boardsim() {
    local bin=$1 work=$2 scenario=$3 root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    "$bin/boardsim" --scenario "$scenario" --catalogue "$root/files" \
        --tcp 0 --control-port 0 --port-file "$work/ports" --frame-log "$work/frames.log" \
        >"$work/boardsim.log" 2>&1 &
    SIM_PID=$!
    for _ in $(seq 100); do
        [ -s "$work/ports" ] && break
        if ! kill -0 "$SIM_PID" 2>/dev/null; then
            echo "The board simulator did not start:" >&2
            cat "$work/boardsim.log" >&2
            return 1
        fi
        sleep 0.1
    done
    if [ ! -s "$work/ports" ]; then
        echo "The board simulator did not report its ports within 10 s:" >&2
        cat "$work/boardsim.log" >&2
        return 1
    fi
    SIM_PORT=$(sed -n 's/^tcp=//p' "$work/ports")
    SIM_CONTROL=$(sed -n 's/^control=//p' "$work/ports")
    echo "Board simulator: 127.0.0.1:$SIM_PORT, scenario $scenario"
    echo "  control commands: 127.0.0.1:$SIM_CONTROL (e.g. printf 'boards\\n' | socat - TCP:127.0.0.1:$SIM_CONTROL)"
    echo "  its log: $work/boardsim.log; frame log: $work/frames.log"
}

jzk_stop_boardsim() {
    if [ -n "$SIM_PID" ] && kill -0 "$SIM_PID" 2>/dev/null; then
        kill "$SIM_PID" 2>/dev/null || true
        wait "$SIM_PID" 2>/dev/null || true
    fi
    SIM_PID=""
}
