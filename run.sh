#!/usr/bin/env bash
# Installs what is missing, builds, then starts the board simulator and the back end connected to it.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

jzk_install_deps
jzk_build

BIN=$JZK_BUILD/bin
if [ ! -x "$BIN/boardsim" ]; then
    echo "Built. Nothing can be started yet: the board simulator and the back end are not part of this build."
    exit 0
fi
exec "$JZK_ROOT/scripts/run-backend.sh"
