#!/usr/bin/env bash
# Runs the whole test suite: the normal build (warnings as errors), the AddressSanitizer +
# UndefinedBehaviorSanitizer build of every test, the ThreadSanitizer build of the threaded tests
# and the libFuzzer targets for a few seconds each. Each build has its own folder.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
kelvora_install_deps "${KELVORA_BUILD_DEPS[@]}" "${KELVORA_RUN_DEPS[@]}" "${KELVORA_TEST_DEPS[@]}"
kelvora_ensure_locale

JOBS=$(nproc)
FUZZ_SECONDS=${FUZZ_SECONDS:-10}
status=0

step() { echo; echo "==== $* ===="; }

step "normal build (warnings as errors)"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVORA_WERROR=ON >/dev/null
cmake --build build-test -j "$JOBS"
(cd build-test && ctest -j "$JOBS" --output-on-failure) || status=1

step "AddressSanitizer + UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVORA_ASAN=ON -DKELVORA_BENCH=OFF >/dev/null
cmake --build build-asan -j "$JOBS"
# Leak detection stays on; tests/lsan.supp excuses only fontconfig's process-lifetime cache.
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS=suppressions="$PWD/../tests/lsan.supp":print_suppressions=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest -j "$JOBS" --output-on-failure) || status=1

step "ThreadSanitizer (threaded tests)"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVORA_TSAN=ON -DKELVORA_BENCH=OFF >/dev/null
cmake --build build-tsan -j "$JOBS"
(cd build-tsan && TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
    ctest -j "$JOBS" -L threaded --output-on-failure) || status=1

step "libFuzzer targets (${FUZZ_SECONDS}s each)"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVORA_FUZZ=ON \
    -DKELVORA_TESTS=OFF -DKELVORA_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$JOBS" --target kelvora_fuzz_targets
# Any sanitizer report stops the target and fails the step (the targets are built without
# recovering; these options make the runtimes halt as well); the input that caused it is kept in
# build-fuzz/findings/.
mkdir -p build-fuzz/findings
for f in build-fuzz/fuzz/fuzz_*; do
    [ -x "$f" ] || continue
    corpus=$(mktemp -d)
    echo "-- $(basename "$f")"
    ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1 \
    UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1 \
    "$f" -max_total_time="$FUZZ_SECONDS" -print_final_stats=0 -artifact_prefix=build-fuzz/findings/ \
        "$corpus" fuzz/corpus/"$(basename "$f")" \
        >"$corpus.log" 2>&1 || { cat "$corpus.log"; status=1; }
    tail -n 1 "$corpus.log"
    rm -rf "$corpus" "$corpus.log"
done

echo
if [ $status -eq 0 ]; then echo "ALL SUITES PASSED"; else echo "SOME SUITES FAILED"; fi
exit $status
