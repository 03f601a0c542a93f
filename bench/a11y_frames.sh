#!/bin/bash
# The cost of the accessibility layer in the real window: the same pointer sweep over the map of a
# generated folder, painted with GTK's accessibility bridge switched off (NO_AT_BRIDGE=1), with
# the bridge loaded and no screen reader, and with a client that reads the canvas once and listens
# to its events. Each run prints the program's own figures at exit (KELVORA_DEBUG_LOG): frames
# painted, the median time of one frame, the process's CPU time and the accessible items made.
# Not part of the test command. Rounds alternate the modes, so a loaded machine weighs on all alike.
#
#   bench/a11y_frames.sh BUILD_DIR [ROUNDS] [DISPLAY_NUMBER]
set -u
BUILD=${1:?build folder with the kelvora binary}
ROUNDS=${2:-5}
DISP=${3:-91}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# 40 folders of 60 files of 1 to 60 blocks: about 2,400 tiles' worth of entries.
for d in $(seq 1 40); do
    mkdir -p "$WORK/tree/folder-$d"
    for f in $(seq 1 60); do head -c $(( (f * d % 60 + 1) * 4096 )) /dev/zero > "$WORK/tree/folder-$d/f$f.bin"; done
done
cat > "$WORK/client.py" <<'PY'
import pyatspi, time, sys
from gi.repository import GLib
n = [0]
def cb(e): n[0] += 1
for k in ("object:state-changed", "object:children-changed", "object:active-descendant-changed"):
    pyatspi.Registry.registerEventListener(cb, k)
def walk(o, d=0):
    if o is None or d > 8: return
    for i in range(o.childCount): walk(o.getChildAtIndex(i), d + 1)
end = time.monotonic() + 60
app = None
while app is None and time.monotonic() < end:
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == "kelvora": app = a
    time.sleep(0.1)
time.sleep(1.5)
walk(app)
ctx = GLib.MainContext.default()
while time.monotonic() < end:
    while ctx.pending(): ctx.iteration(False)
    time.sleep(0.01)
PY
run_one() {   # mode: off | bridge | client
    local mode=$1 log="$WORK/log-$1.txt"
    Xvfb :$DISP -screen 0 1400x900x24 >/dev/null 2>&1 &
    local xvfb=$!
    sleep 1
    local envs=(DISPLAY=:$DISP GIO_USE_VFS=local KELVORA_DEBUG_LOG=1 XDG_CONFIG_HOME="$WORK/cfg-$mode")
    [ "$mode" = off ] && envs+=(NO_AT_BRIDGE=1)
    env "${envs[@]}" dbus-run-session -- bash -c '
        [ "$0" = client ] && { /usr/bin/python3 "$2/client.py" & }
        "$1/kelvora" "$2/tree" 2>"$3" &
        kp=$!
        win=$(xdotool search --sync --name "^Kelvora$" | head -1)
        sleep 2
        for i in $(seq 1 300); do xdotool mousemove --window "$win" $(( 40 + (i * 37) % 1300 )) $(( 120 + (i * 53) % 560 )); done
        xdotool windowfocus "$win" 2>/dev/null; xdotool key --clearmodifiers ctrl+q
        timeout 20 tail --pid=$kp -f /dev/null || kill $kp' "$mode" "$BUILD" "$WORK" "$log" >/dev/null 2>&1
    kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null
    grep -o 'frames .*' "$log" | sed "s/^/$mode: /"
}
for r in $(seq 1 "$ROUNDS"); do
    for mode in off bridge client; do run_one $mode; done
done
