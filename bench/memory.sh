#!/usr/bin/env bash
# Peak resident memory (and wall time) of a scan on a deep tree, a flat tree of the same number
# of entries and, when given, the benchmark tree; medians of ROUNDS alternating runs.
#
#   bench/memory.sh DATA_DIR [ROUNDS] [BUILD_DIR] [BIG_TREE]
#
# DATA_DIR/deep (10,000 nested folders of 100-byte names, one small file each) and DATA_DIR/flat
# (the same folders side by side) are generated when missing. BASELINE=/path/to/older/scan_bench
# adds an older build as "before", as in compare.sh.
set -euo pipefail
. "$(dirname "$0")/script_args.sh"
script_args "$@"
DATA=${1:?usage: memory.sh DATA_DIR [ROUNDS] [BUILD_DIR] [BIG_TREE]}
ROUNDS=${2:-5}
BUILD=${3:-$(dirname "$0")/../build-bench}
BIG=${4:-}
mkdir -p "$DATA"
[ -d "$DATA/deep" ] || "$BUILD/bench/gen_tree" --deep 10000 100 "$DATA/deep"
[ -d "$DATA/flat" ] || "$BUILD/bench/gen_tree" --flat 10000 100 "$DATA/flat"
for tree in "$DATA/deep" "$DATA/flat" ${BIG:+"$BIG"}; do
    ALL_CORES_ONLY=1 TOOLS="du kelvora entries" "$(dirname "$0")/compare.sh" "$tree" "$ROUNDS" "$BUILD"
done
