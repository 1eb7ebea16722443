#!/usr/bin/env bash
# Installs what is missing, builds everything into build/ and runs every test headless.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

jzk_install_deps
jzk_build

export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
cd "$JZK_BUILD"
ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 4)" --timeout 600
