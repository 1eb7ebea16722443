#!/usr/bin/env bash
# Installs what is missing, builds everything into build/ and runs every test headless; then the
# fuzz targets for a bounded time (where clang is installed) and the tests under the address,
# undefined-behaviour and thread sanitizers, each in a build folder of its own.
#
# Environment: JZK_SKIP_EXTRA=1 stops after the ordinary tests; JZK_FUZZ_SECONDS (per fuzz
# target, default 20). The longer load run is scripts/soak.sh, the benchmarks scripts/bench.sh.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

jzk_install_deps
jzk_build

export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
(cd "$JZK_BUILD" && ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 4)" --timeout 600)

[ "${JZK_SKIP_EXTRA:-0}" = 1 ] && exit 0

stage() {
    local start=$SECONDS
    "$@"
    echo "== $* took $((SECONDS - start)) s"
}
stage "$JZK_ROOT/scripts/fuzz.sh"
stage "$JZK_ROOT/scripts/sanitizers.sh" asan tsan
