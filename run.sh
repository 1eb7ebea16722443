#!/usr/bin/env bash
# Installs what is missing, builds the program and the simulator, then starts the board simulator and the program connected to
# it, in a window (on a virtual X server when there is no display). Options go to the program.
# scripts/run-backend.sh starts the back end alone instead.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

jzk_install_deps
# What the run starts, not the tests: ./test.sh builds the rest.
jzk_build_targets jzkconnect boardsim

exec "$JZK_ROOT/scripts/run-program.sh" "$@"
