#!/usr/bin/env bash
# Builds Kelvora and starts it, optionally scanning FOLDER: ./run.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
kelvora_install_deps "${KELVORA_BUILD_DEPS[@]}" "${KELVORA_RUN_DEPS[@]}"
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVORA_TESTS=OFF -DKELVORA_BENCH=OFF >/dev/null
cmake --build build-run --target kelvora
exec ./build-run/kelvora "$@"
