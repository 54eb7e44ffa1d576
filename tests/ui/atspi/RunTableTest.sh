#!/usr/bin/env bash
# Runs the program under a display of its own with the desktop's accessibility bus, and reads it
# through that bus alone: its table (TableThroughAtspi.py), or what another script of this folder
# reads. Skips (exit 77) when no display or bus can be made here.
#   RunTableTest.sh PROGRAM [SCRIPT]
set -u
program=$1
script=${2:-TableThroughAtspi.py}

here=$(cd "$(dirname "$0")" && pwd)
skip() {
    echo "SKIP: $*"
    exit 77
}
for tool in Xvfb dbus-run-session xdotool; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || skip "at-spi-bus-launcher is not installed"
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || skip "pyatspi is not installed"

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-atspi.XXXXXX")
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# A display number of the server's own choosing, so test runs side by side never meet.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 </dev/null &
xvfb_pid=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
[ -s "$work/display" ] || skip "no display could be started"
export DISPLAY=":$(head -n1 "$work/display")"

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
export QUORVANE_CONFIG_DIR="$work/config" QUORVANE_DATA_DIR="$work/data" XDG_CACHE_HOME="$work/cache"
mkdir -p "$QUORVANE_CONFIG_DIR" "$QUORVANE_DATA_DIR" "$XDG_CACHE_HOME"
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_ACCESSIBILITY NO_AT_BRIDGE
export QUORVANE_ATSPI_WORK="$work" QUORVANE_ATSPI_LAUNCHER="$launcher"
dbus-run-session -- /usr/bin/python3 "$here/$script" "$program" </dev/null
exit $?
