#!/usr/bin/env bash
# Compares Kelvora's scanner with du, gdu, ncdu, the floor walker and the least walk on one tree,
# warm cache, on all cores and on two cores (taskset -c 0,1) in one run.
#
#   bench/compare.sh TREE [ROUNDS] [BUILD_DIR]
#
# LIMIT_WALK=PATH adds the least walk ("limit": a program built from limit_walk.c, run as
# `limit_walk -H -t THREADS`, THREADS being the processors less two, or 2 on two cores); without
# it the limit walker is left out, with a message. BASELINE=/path/to/an/older/scan_bench adds that
# binary as the tool "before" (a before/after comparison in the same run); ALL_CORES_ONLY=1 skips
# the two-core runs; TOOLS="kelvora floor" limits the tools ("entries" is scan_bench --entries,
# the walk that reports every entry; "floor_df" is the floor walker depth first).
#
# Every tool runs once per configuration to warm the cache; then each round runs every tool in
# both configurations, in an order that rotates from round to round (tools and configurations
# alternate), so that both configurations see the same load on a shared machine. Wall, user and
# system time and peak RSS come from /usr/bin/time for every tool alike; the tables show medians
# and each tool's wall time over du's, gdu's, the floor walker's, the least walk's, the faster of
# the two walkers' ("x_walk") and the baseline's, all from the same configuration.
set -euo pipefail
. "$(dirname "$0")/script_args.sh"
script_args "$@"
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
if [ -n "${LIMIT_WALK:-}" ]; then
    [ -x "$LIMIT_WALK" ] || { echo "LIMIT_WALK=$LIMIT_WALK is not an executable" >&2; exit 1; }
    TOOLS+=(limit)
else
    echo "LIMIT_WALK is not set: the least walk is left out (build it from limit_walk.c and set LIMIT_WALK=PATH)"
fi
if [ -n "${BASELINE:-}" ]; then TOOLS+=(before); fi

CONFIGS=(all)
if [ "$(nproc)" -ge 2 ] && [ -z "${ALL_CORES_ONLY:-}" ]; then CONFIGS+=(two); fi
limit_threads() { if [ "$1" = two ]; then echo 2; else echo $(( $(nproc) > 3 ? $(nproc) - 2 : 2 )); fi; }
prefix_for() { if [ "$1" = two ]; then echo "taskset -c 0,1"; fi; }
cmd_for() {
    case $1 in
        du) echo "du -sB1 $TREE" ;;
        gdu) echo "gdu -n -p $TREE" ;;
        ncdu) echo "ncdu -0 -o /dev/null $TREE" ;;
        kelvora) echo "$SCAN $TREE" ;;
        floor) echo "$FLOOR $TREE" ;;
        limit) echo "$LIMIT_WALK -H -t $(limit_threads "$2") $TREE" ;;
        before) echo "$BASELINE $TREE" ;;
        entries) echo "$SCAN --entries $TREE" ;;
        floor_df) echo "$FLOOR $TREE --depth-first" ;;
    esac
}

median() { sort -g | awk '{a[NR]=$1} END {if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
run_one() {   # TOOL CONFIG
    # Why no quotes around the prefix and the command: they are words to split.
    # shellcheck disable=SC2046
    /usr/bin/time -f "%e %U %S %M" -o "$tmp/last" $(prefix_for "$2") $(cmd_for "$1" "$2") >"$tmp/out" 2>/dev/null || true
    read -r wall user sys rss <"$tmp/last"
    echo "$wall" >>"$tmp/$1.$2.wall"
    echo "$user" >>"$tmp/$1.$2.user"
    echo "$sys" >>"$tmp/$1.$2.sys"
    echo "$rss" >>"$tmp/$1.$2.rss"
    [ "$1" = kelvora ] && cp "$tmp/out" "$tmp/kelvora.$2.last"
    return 0
}

echo "tree: $TREE ($(du -s --inodes "$TREE" | cut -f1) entries, $(du -sh "$TREE" | cut -f1) on disk); $(nproc) processors; $ROUNDS rounds"
PAIR_TOOL=() PAIR_CONF=()
for c in "${CONFIGS[@]}"; do for t in "${TOOLS[@]}"; do PAIR_TOOL+=("$t"); PAIR_CONF+=("$c"); done; done
n=${#PAIR_TOOL[@]}
for ((i = 0; i < n; i++)); do run_one "${PAIR_TOOL[$i]}" "${PAIR_CONF[$i]}"; done   # warm-up
rm -f "$tmp"/*.wall "$tmp"/*.user "$tmp"/*.sys "$tmp"/*.rss
for ((r = 0; r < ROUNDS; r++)); do
    for ((i = 0; i < n; i++)); do
        # Rotates the start, and runs the pairs backwards every other round.
        if ((r % 2)); then k=$(((n - 1 - i + r) % n)); else k=$(((i + r) % n)); fi
        run_one "${PAIR_TOOL[$k]}" "${PAIR_CONF[$k]}"
    done
done

for c in "${CONFIGS[@]}"; do
    declare -A W=() U=() S=() R=()
    for t in "${TOOLS[@]}"; do
        W[$t]=$(median <"$tmp/$t.$c.wall")
        U[$t]=$(median <"$tmp/$t.$c.user")
        S[$t]=$(median <"$tmp/$t.$c.sys")
        R[$t]=$(median <"$tmp/$t.$c.rss")
    done
    label="all cores"; [ "$c" = two ] && label="two cores (taskset -c 0,1)"
    echo
    echo "== $label: medians (kelvora: $(cat "$tmp/kelvora.$c.last" 2>/dev/null))"
    printf "%-8s %8s %8s %8s %7s %7s %7s %7s %7s %8s %9s\n" tool wall_s user_s sys_s x_du x_gdu x_floor x_limit x_walk x_before rss_MiB
    for t in "${TOOLS[@]}"; do
        awk -v t="$t" -v w="${W[$t]}" -v u="${U[$t]}" -v s="${S[$t]}" -v du="${W[du]:-}" -v g="${W[gdu]:-}" \
            -v f="${W[floor]:-}" -v l="${W[limit]:-}" -v b="${W[before]:-}" -v r="${R[$t]}" 'BEGIN {
                walk = f; if (l && (!walk || l < walk)) walk = l;
                printf "%-8s %8.3f %8.3f %8.3f %7.2f %7.2f %7.2f %7.2f %7.2f %8.2f %9.1f\n", t, w, u, s,
                       du ? w / du : 0, g ? w / g : 0, f ? w / f : 0, l ? w / l : 0, walk ? w / walk : 0, b ? w / b : 0, r / 1024
            }'
    done
done
