#!/usr/bin/env bash
# Compares Kelvora's scanner with du, gdu, ncdu and the kernel floor on one tree, warm cache.
#
#   bench/compare.sh TREE [ROUNDS] [BUILD_DIR]
#
# BASELINE=/path/to/an/older/scan_bench adds that binary as the tool "before" (a before/after
# comparison in the same run); ALL_CORES_ONLY=1 skips the two-core runs; TOOLS="kelvora floor"
# limits the tools ("entries" is scan_bench --entries, the walk that reports every entry;
# "floor_df" is the floor walker depth first).
#
# For each configuration (all cores, then `taskset -c 0,1`) every tool runs once to warm the
# cache, then ROUNDS times in alternating order (the starting tool rotates each round). Wall
# time and peak RSS come from /usr/bin/time for every tool alike; the table shows medians.
set -euo pipefail
TREE=${1:?usage: compare.sh TREE [ROUNDS] [BUILD_DIR]}
ROUNDS=${2:-7}
BUILD=${3:-$(dirname "$0")/../build-bench}
SCAN="$BUILD/bench/scan_bench"
FLOOR="$BUILD/bench/floor_walk"

need() { command -v "$1" >/dev/null 2>&1; }
missing=()
need gdu || missing+=(gdu)
need ncdu || missing+=(ncdu)
[ -x /usr/bin/time ] || missing+=(time)
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get install -y -qq "${missing[@]}" </dev/null
fi
for b in "$SCAN" "$FLOOR"; do
    [ -x "$b" ] || { echo "missing $b: build the bench targets first (see bench/README.md)" >&2; exit 1; }
done

read -r -a TOOLS <<<"${TOOLS:-du gdu ncdu kelvora floor}"
if [ -n "${BASELINE:-}" ]; then TOOLS+=(before); fi
cmd_for() {
    case $1 in
        du) echo "du -sB1 $TREE" ;;
        gdu) echo "gdu -n -p $TREE" ;;
        ncdu) echo "ncdu -0 -o /dev/null $TREE" ;;
        kelvora) echo "$SCAN $TREE" ;;
        floor) echo "$FLOOR $TREE" ;;
        before) echo "$BASELINE $TREE" ;;
        entries) echo "$SCAN --entries $TREE" ;;
        floor_df) echo "$FLOOR $TREE --depth-first" ;;
    esac
}

median() { sort -g | awk '{a[NR]=$1} END {if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

run_config() {
    local label=$1; shift
    local prefix=("$@")
    local tmp; tmp=$(mktemp -d)
    for t in "${TOOLS[@]}"; do "${prefix[@]}" $(cmd_for "$t") >/dev/null 2>&1 || true; done   # warm-up
    for ((r = 0; r < ROUNDS; r++)); do
        for ((i = 0; i < ${#TOOLS[@]}; i++)); do
            t=${TOOLS[$(((i + r) % ${#TOOLS[@]}))]}
            /usr/bin/time -f "%e %M" -o "$tmp/last" "${prefix[@]}" $(cmd_for "$t") >"$tmp/out" 2>/dev/null || true
            read -r wall rss <"$tmp/last"
            echo "$wall" >>"$tmp/$t.wall"
            echo "$rss" >>"$tmp/$t.rss"
            [ "$t" = kelvora ] && cp "$tmp/out" "$tmp/kelvora.last"
        done
    done
    declare -A W R
    for t in "${TOOLS[@]}"; do
        W[$t]=$(median <"$tmp/$t.wall")
        R[$t]=$(median <"$tmp/$t.rss")
    done
    echo
    echo "== $label: $ROUNDS rounds, medians (kelvora: $(cat "$tmp/kelvora.last"))"
    printf "%-8s %9s %9s %9s %9s %9s %12s\n" tool wall_s x_du x_gdu x_floor x_before peak_rss_MiB
    for t in "${TOOLS[@]}"; do
        awk -v t="$t" -v w="${W[$t]}" -v du="${W[du]:-}" -v g="${W[gdu]:-}" -v f="${W[floor]:-}" -v b="${W[before]:-}" -v r="${R[$t]}" \
            'BEGIN {printf "%-8s %9.3f %9.2f %9.2f %9.2f %9.2f %12.1f\n", t, w, du?w/du:0, g?w/g:0, f?w/f:0, b?w/b:0, r/1024}'
    done
    rm -rf "$tmp"
}

echo "tree: $TREE ($(du -s --inodes "$TREE" | cut -f1) entries, $(du -sh "$TREE" | cut -f1) on disk); $(nproc) processors"
run_config "all cores" env
if [ "$(nproc)" -ge 2 ] && [ -z "${ALL_CORES_ONLY:-}" ]; then
    run_config "taskset -c 0,1" taskset -c 0,1
fi
