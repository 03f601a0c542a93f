#!/bin/bash
# The cost of the accessibility layer in the real window, with and without a screen reader.
#
#  - map:  the same pointer sweep over the map of a generated folder (2,400 files);
#  - tree: 200 Down presses, sent as fast as xdotool sends them, in the Tree view of a saved scan
#          of one folder of 5,000 files of 256 KiB and more (none grouped).
#
# Each workload runs with GTK's accessibility bridge switched off (NO_AT_BRIDGE=1), with the
# bridge loaded and no screen reader, with a client that reads the canvas once and listens to its
# events (pyatspi), and under the real Orca (speech to speech-dispatcher's dummy module). Each run
# prints the program's own figures at exit (KELVORA_DEBUG_LOG): frames painted, the median time of
# one frame, the process's CPU time and the accessible items made; the tree runs also the time
# from the last key until the program's CPU time stopped growing ("settled"). Not part of the test
# command. Rounds alternate the modes, so a loaded machine weighs on all alike.
#
#   bench/a11y_frames.sh BUILD_DIR [ROUNDS] [DISPLAY_NUMBER] [WORKLOADS] [MODES]
#   e.g. bench/a11y_frames.sh build 3 91 "map tree" "off bridge client orca"
set -u
. "$(dirname "$0")/script_args.sh"
script_args "$@"
[ $# -ge 1 ] || { echo "a11y_frames.sh: a BUILD_DIR with the kelvora binary is needed (see 'a11y_frames.sh --help')" >&2; exit 2; }
BUILD=$(cd "$1" && pwd) || exit 2
ROUNDS=${2:-5}
DISP=${3:-91}
WORKLOADS=${4:-map tree}
MODES=${5:-off bridge client orca}
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# 40 folders of 60 files of 1 to 60 blocks: about 2,400 tiles' worth of entries.
for d in $(seq 1 40); do
    mkdir -p "$WORK/tree/folder-$d"
    for f in $(seq 1 60); do head -c $(( (f * d % 60 + 1) * 4096 )) /dev/zero > "$WORK/tree/folder-$d/f$f.bin"; done
done
/usr/bin/python3 - "$WORK/big.json" <<'PY'
import json, sys
entries = [{"name": "/srv/big", "asize": 4096, "dsize": 4096}]
entries += [{"name": "file-%04d.bin" % i, "asize": 262144 + 4096 * i, "dsize": 262144 + 4096 * i, "mtime": 1700000000}
            for i in range(5000)]
json.dump([1, 2, {"progname": "ncdu", "progver": "1.18", "timestamp": 1700000000}, entries], open(sys.argv[1], "w"))
PY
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
end = time.monotonic() + 90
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
# Seconds from now until the process's CPU time has not grown for 300 ms.
cat > "$WORK/settle.py" <<'PY'
import os, sys, time
pid, sent = int(sys.argv[1]), time.monotonic()
def cpu():
    with open("/proc/%d/stat" % pid) as f:
        v = f.read().rsplit(")", 1)[1].split()
    return int(v[11]) + int(v[12])
last, changed = cpu(), time.monotonic()
while time.monotonic() - changed < 0.3 and time.monotonic() - sent < 60:
    time.sleep(0.02)
    now = cpu()
    if now != last: last, changed = now, time.monotonic()
print("settled %.2f s" % max(0.0, changed - sent))
PY
run_one() {   # workload mode
    local workload=$1 mode=$2 log="$WORK/log-$1-$2.txt" cfg="$WORK/cfg-$1-$2"
    rm -rf "$cfg" "$WORK/orca-$1-$2.txt"
    mkdir -p "$cfg/Kelvora" "$cfg/speech-dispatcher"
    printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n' > "$cfg/speech-dispatcher/speechd.conf"
    local view=map target="$WORK/tree"
    [ "$workload" = tree ] && { view=tree; target="$WORK/big.json"; }
    printf '{\n  "language": "en",\n  "view_mode": "%s"\n}\n' "$view" > "$cfg/Kelvora/settings.json"
    Xvfb :$DISP -screen 0 1400x900x24 >/dev/null 2>&1 &
    local xvfb=$!
    sleep 1
    local envs=(DISPLAY=:$DISP GIO_USE_VFS=local KELVORA_DEBUG_LOG=1 XDG_CONFIG_HOME="$cfg")
    [ "$mode" = off ] && envs+=(NO_AT_BRIDGE=1)
    env "${envs[@]}" dbus-run-session -- bash -c '
        mode=$0 build=$1 work=$2 log=$3 workload=$4 target=$5 helpers=$6
        pids=()
        if [ "$mode" = client ]; then /usr/bin/python3 "$work/client.py" & pids+=($!); fi
        if [ "$mode" = orca ]; then
            /usr/libexec/at-spi-bus-launcher --launch-immediately & pids+=($!)
            sleep 0.5
            /usr/bin/python3 "$helpers/orca_launcher.py" --debug-file="$work/orca-$workload-$mode.txt" >/dev/null 2>&1 &
            pids+=($!)
            sleep 3
        fi
        "$build/kelvora" "$target" 2>"$log" &
        kp=$!
        win=$(xdotool search --sync --onlyvisible --name "Kelvora$" | head -1)
        sleep 2
        xdotool windowfocus --sync "$win" 2>/dev/null
        if [ "$workload" = map ]; then
            for i in $(seq 1 300); do xdotool mousemove --window "$win" $(( 40 + (i * 37) % 1300 )) $(( 120 + (i * 53) % 560 )); done
        else
            xdotool key Down; sleep 1
            xdotool key --delay 10 $(for i in $(seq 1 200); do printf "Down "; done)
            /usr/bin/python3 "$work/settle.py" $kp >> "$log.settle"
        fi
        xdotool key --clearmodifiers ctrl+q
        timeout 20 tail --pid=$kp -f /dev/null || kill $kp
        for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done' \
        "$mode" "$BUILD" "$WORK" "$log" "$workload" "$target" "$HERE/../tests" >/dev/null 2>&1
    kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null
    local settle=""
    [ -f "$log.settle" ] && settle=", $(tail -1 "$log.settle") after the last key" && rm -f "$log.settle"
    grep -o 'frames .*' "$log" | sed "s/^/$workload $mode: /; s/\$/$settle/"
}
for r in $(seq 1 "$ROUNDS"); do
    for workload in $WORKLOADS; do
        for mode in $MODES; do run_one "$workload" "$mode"; done
    done
done
