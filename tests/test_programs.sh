#!/usr/bin/env bash
# Every benchmark, generator and tool program refuses an option it does not know with one line
# and status 2, and answers --help and -h with its usage and status 0, in both cases before it does
# any work: nothing is made in the current folder, in HOME or in /tmp (as root the programs run
# in a private mount namespace with a fresh tmpfs on /tmp, so that a temporary folder made there
# is seen; otherwise /tmp is not checked, and the output says so).
#   test_programs.sh BUILD_DIR SOURCE_DIR
set -u
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)

if [ -z "${KELVORA_PROGRAMS_INNER:-}" ] && [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
    exec env KELVORA_PROGRAMS_INNER=1 unshare -m --propagation private \
        sh -c 'mount -t tmpfs kv-programs /tmp && exec bash "$0" "$@"' "$0" "$@"
fi
watch_tmp=${KELVORA_PROGRAMS_INNER:+1}
[ -n "$watch_tmp" ] || echo "note: /tmp is not watched (needs root and unshare -m for a private tmpfs on /tmp)"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/kelvora-programs-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0
checked=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# What /tmp holds besides the scratch folder (empty when /tmp is not watched).
tmp_extra() { [ -n "$watch_tmp" ] && find /tmp -mindepth 1 -maxdepth 1 ! -path "$scratch" | sort; }

# check NAME COMMAND...: runs COMMAND --bogus, then --help and -h, each in an empty folder with an
# empty HOME.
check() {
    local name=$1
    shift
    local arg
    for arg in --bogus --help -h; do
        local work="$scratch/work" home="$scratch/home"
        rm -rf "$work" "$home"
        mkdir "$work" "$home"
        local before
        before=$(tmp_extra)
        (cd "$work" && HOME="$home" timeout 60 "$@" "$arg" >"$scratch/out" 2>"$scratch/err" </dev/null)
        local status=$?
        local lines
        lines=$(wc -l <"$scratch/err")
        if [ "$arg" = --bogus ]; then
            [ "$status" -eq 2 ] || fail "$name --bogus: status $status, not 2"
            [ "$lines" -eq 1 ] || fail "$name --bogus: $lines lines on standard error, not one: $(cat "$scratch/err")"
            grep -q -- "--bogus" "$scratch/err" || fail "$name --bogus: the line does not name the option"
            [ -s "$scratch/out" ] && fail "$name --bogus: wrote to standard output"
        else
            [ "$status" -eq 0 ] || fail "$name $arg: status $status, not 0: $(head -c 300 "$scratch/err")"
            grep -qF -- "$name" "$scratch/out" || fail "$name $arg: no usage naming the program on standard output"
            [ -s "$scratch/err" ] && fail "$name $arg: wrote to standard error: $(head -c 300 "$scratch/err")"
        fi
        [ -z "$(ls -A "$work")" ] || fail "$name $arg: made $(ls -A "$work" | head -3) in the current folder"
        [ -z "$(ls -A "$home")" ] || fail "$name $arg: made $(ls -A "$home" | head -3) in HOME"
        [ "$(tmp_extra)" = "$before" ] || fail "$name $arg: made $(comm -13 <(echo "$before") <(tmp_extra) | head -3)"
        checked=$((checked + 1))
    done
}

# The compiled programs of this build (the benchmarks only when they were built).
for p in "$build"/bench/* "$build"/make_icon "$build"/make_docs; do
    [ -f "$p" ] && [ -x "$p" ] || continue
    check "$(basename "$p")" "$p"
done
# The scripts.
for s in "$source"/bench/*.sh; do
    [ "$(basename "$s")" = script_args.sh ] && continue
    check "$(basename "$s")" bash "$s"
done
check i18n_add.py python3 "$source/tools/i18n_add.py"

[ "$checked" -gt 0 ] || fail "no program found in $build"
echo "$checked runs checked"
if [ "$failures" -gt 0 ]; then
    echo "$failures failures"
    exit 1
fi
echo "all passed"
