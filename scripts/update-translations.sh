#!/bin/bash
# Gathers the source texts of the user interface (the QML and the C++ of the shell, the models and
# the facade) into the four catalogues in translations/, keeping the translations they already
# hold; new texts come in unfinished, and show in Italian until translated.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
LUPDATE=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)}
cd "$ROOT"
"$LUPDATE" -no-obsolete -disable-heuristic sametext -disable-heuristic similartext -locations relative src/shell src/models src/facade qml \
    -ts translations/translation_en.ts translations/translation_fr.ts \
        translations/translation_it.ts translations/translation_ru.ts
