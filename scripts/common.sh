# Shared by ./run.sh and ./test.sh: install what is missing, then configure and build.

JZK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JZK_BUILD=${JZK_BUILD:-$JZK_ROOT/build}

# clang with its runtimes (libclang-rt-dev: libFuzzer and clang's sanitizers) builds the fuzz
# targets of ./test.sh.
JZK_PACKAGES="qtbase5-dev qtdeclarative5-dev qtmultimedia5-dev libqt5serialport5-dev qtquickcontrols2-5-dev
 qml-module-qtquick2 qml-module-qtquick-controls qml-module-qtquick-controls2 qml-module-qtquick-templates2
 qml-module-qtquick-layouts qml-module-qtquick-window2 qml-module-qtquick-dialogs qml-module-qtmultimedia
 qml-module-qttest qttools5-dev qttools5-dev-tools qtdeclarative5-dev-tools libqzxing-dev fonts-lato
 libqt5svg5-dev adwaita-icon-theme
 xvfb xauth socat python3-pyftpdlib imagemagick qrencode libbenchmark-dev openssl
 cmake g++ make
 clang libclang-rt-dev"

jzk_missing_packages() {
    local missing=""
    for p in $JZK_PACKAGES; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $p"
        fi
    done
    echo "$missing"
}

jzk_install_deps() {
    local missing
    missing=$(jzk_missing_packages)
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "== installing:$missing"
        apt-get update -qq || return 1
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null || return 1
    else
        echo "These Debian packages are missing. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y$missing" >&2
        return 1
    fi
}

jzk_configure() {
    cmake -S "$JZK_ROOT" -B "$JZK_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
}

# cmake --build with the given extra arguments, its output in build.log, errors shown.
jzk_make() {
    local jobs
    jobs=$(nproc 2>/dev/null || echo 4)
    echo "== building into $JZK_BUILD (log: $JZK_BUILD/build.log)"
    if ! cmake --build "$JZK_BUILD" -j "$jobs" "$@" >"$JZK_BUILD/build.log" 2>&1; then
        grep -E "error|Error" "$JZK_BUILD/build.log" | head -n 40 >&2
        tail -n 20 "$JZK_BUILD/build.log" >&2
        return 1
    fi
}

# Everything, the tests and benchmarks included (./test.sh).
jzk_build() {
    jzk_configure || return 1
    jzk_make
}

# Only the given targets and what they need (./run.sh: the program and the simulator). A folder
# configured before is not configured again here: the build itself does it when a CMake file
# changed.
jzk_build_targets() {
    if [ ! -f "$JZK_BUILD/CMakeCache.txt" ]; then
        jzk_configure || return 1
    fi
    jzk_make --target "$@"
}
