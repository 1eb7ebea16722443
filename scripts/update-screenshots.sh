#!/usr/bin/env bash
# Copies the screenshots of the main pages, as the technician's end-to-end session
# (tests/e2e/tst_e2e_technician) last saved them in build/screenshots/, into docs/screenshots/,
# where the README shows them. Run the session first (ctest -R tst_e2e_technician).
#
#   scripts/update-screenshots.sh
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
SHOTS=${JZK_BUILD:-$ROOT/build}/screenshots/tst_e2e_technician
DOCS=$ROOT/docs/screenshots
STEPS="first-start clock-offer features commands settings-categories settings-outputs export imported board-users
 users-merge timers special-days pin firmware-files firmware-new-version application-settings gateway-lost"

mkdir -p "$DOCS"
copied=0
for step in $STEPS; do
    # The last shot of that step (a step's number is its place in the session).
    shot=$(ls "$SHOTS"/*-"$step".png 2>/dev/null | sort | tail -n 1 || true)
    if [ -n "$shot" ]; then
        cp "$shot" "$DOCS/$step.png"
        copied=$((copied + 1))
    fi
done
echo "$copied screenshots copied into $DOCS"
