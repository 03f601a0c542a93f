#!/usr/bin/env bash
# Compares opening and writing saved scans with the terminal tools on one tree, warm cache.
#
#   bench/export_compare.sh TREE [ROUNDS] [BUILD_DIR]
#
# Writes the tree's export once with `kelvora --export`, then runs every command once to warm up
# and ROUNDS times in alternating order (the starting command rotates each round). Wall time and
# peak RSS come from /usr/bin/time for every command alike; the table shows medians and the two
# ratios the goals are stated in:
#   open  = open_bench FILE            against  gdu -n -s -f FILE   (time),  scan_bench TREE (memory)
#   write = kelvora --export FILE TREE against  scan_bench TREE, ncdu -o FILE TREE, gdu -o FILE TREE
#   convert = kelvora --export OUT -f NCDU_FILE against ncdu -f NCDU_FILE -o OUT (gdu cannot convert:
#             it refuses -f with -o)
# BASELINE=/path/to/an/older/kelvora adds that binary's --export as the command "export_before"
# (a before/after comparison in the same rounds).
set -euo pipefail
. "$(dirname "$0")/script_args.sh"
script_args "$@"
TREE=${1:?usage: export_compare.sh TREE [ROUNDS] [BUILD_DIR]}
ROUNDS=${2:-5}
BUILD=${3:-$(dirname "$0")/../build-bench}
SCAN="$BUILD/bench/scan_bench"
OPEN="$BUILD/bench/open_bench"
KELVORA="$BUILD/kelvora"
for b in "$SCAN" "$OPEN" "$KELVORA"; do
    [ -x "$b" ] || { echo "missing $b: build scan_bench, open_bench and kelvora first (see bench/README.md)" >&2; exit 1; }
done
for t in gdu ncdu; do command -v $t >/dev/null || { echo "missing $t (apt-get install $t)" >&2; exit 1; }; done
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time (apt-get install time)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
FILE="$tmp/tree.json"
"$KELVORA" --export "$FILE" "$TREE"
echo "export: $(stat -c %s "$FILE") bytes"
NCDU_FILE="$tmp/ncdu.json"
ncdu --ignore-config -0 -o "$NCDU_FILE" "$TREE"

NAMES=(open gdu_read scan export ncdu_write gdu_write convert ncdu_convert)
if [ -n "${BASELINE:-}" ]; then NAMES+=(export_before); fi
cmd_for() {
    case $1 in
        open) echo "$OPEN $FILE" ;;
        gdu_read) echo "gdu -n -s -f $FILE" ;;
        scan) echo "$SCAN $TREE" ;;
        export) echo "$KELVORA --export $tmp/out.json $TREE" ;;
        export_before) echo "$BASELINE --export $tmp/out.json $TREE" ;;
        ncdu_write) echo "ncdu --ignore-config -0 -o $tmp/out.json $TREE" ;;
        gdu_write) echo "gdu -n -p -o $tmp/out.json $TREE" ;;
        convert) echo "$KELVORA --export $tmp/out.json -f $NCDU_FILE" ;;
        ncdu_convert) echo "ncdu --ignore-config -f $NCDU_FILE -o $tmp/out.json" ;;
    esac
}
median() { sort -g | awk '{a[NR]=$1} END {if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

for n in "${NAMES[@]}"; do $(cmd_for "$n") >/dev/null 2>&1 || true; done   # warm-up
for ((r = 0; r < ROUNDS; r++)); do
    for ((i = 0; i < ${#NAMES[@]}; i++)); do
        n=${NAMES[$(((i + r) % ${#NAMES[@]}))]}
        /usr/bin/time -f "%e %M" -o "$tmp/last" $(cmd_for "$n") >/dev/null 2>&1 || true
        read -r wall rss <"$tmp/last"
        echo "$wall" >>"$tmp/$n.wall"
        echo "$rss" >>"$tmp/$n.rss"
    done
done
declare -A W R
printf "%-12s %10s %14s\n" command "wall s" "peak RSS MiB"
for n in "${NAMES[@]}"; do
    W[$n]=$(median <"$tmp/$n.wall")
    R[$n]=$(median <"$tmp/$n.rss")
    printf "%-12s %10s %14.0f\n" "$n" "${W[$n]}" "$(echo "${R[$n]} / 1024" | bc -l)"
done
ratio() { echo "scale=2; $1 / $2" | bc -l; }
echo
echo "open / gdu -n -s -f time:   $(ratio "${W[open]}" "${W[gdu_read]}")   (goal <= 0.5)"
echo "open / scan peak memory:    $(ratio "${R[open]}" "${R[scan]}")   (goal <= 1)"
echo "--export / scan_bench time: $(ratio "${W[export]}" "${W[scan]}")   (goal <= 1.2)"
echo "--export / ncdu -o time:    $(ratio "${W[export]}" "${W[ncdu_write]}")   (goal < 1)"
echo "--export / gdu -o time:     $(ratio "${W[export]}" "${W[gdu_write]}")   (goal < 1)"
echo "--export / scan peak memory: $(ratio "${R[export]}" "${R[scan]}")  (goal <= 1)"
echo "convert / ncdu -f -o time:  $(ratio "${W[convert]}" "${W[ncdu_convert]}")   (goal < 1)"
echo "convert / ncdu -f -o memory: $(ratio "${R[convert]}" "${R[ncdu_convert]}")"
if [ -n "${BASELINE:-}" ]; then
    echo "before: --export / scan_bench time: $(ratio "${W[export_before]}" "${W[scan]}"),  peak memory: $(ratio "${R[export_before]}" "${R[scan]}")"
fi
