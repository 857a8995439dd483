#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the importer's dataset parser (bytes to records) with libFuzzer (clang, AddressSanitizer,
# UndefinedBehaviorSanitizer). Usage: scripts/fuzz-dataset.sh [seconds [libFuzzer options]] (default 600), e.g.
# scripts/fuzz-dataset.sh 3600 -runs=10000000. Builds into build-fuzz/, seeds from the import tests' fixtures and
# keeps the corpus there.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
build=${MIRTOVAN_FUZZ_BUILD_DIR:-build-fuzz}
command -v clang++ >/dev/null || { echo "fuzz-dataset: clang++ is needed (apt-get install clang)" >&2; exit 1; }
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target fuzz_dataset_parser

seeds="$build/dataset-seeds"
mkdir -p "$seeds" "$build/dataset-corpus" "$build/dataset-crashes"
cp tests/tools/import/*.json tests/tools/import/abudawud/*.json "$seeds"/ 2>/dev/null || true
for file in tests/tools/import/abudawud/*.json; do cp "$file" "$seeds/chapter-$(basename "$file")"; done
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}
"$build/fuzz_dataset_parser" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$build/dataset-crashes/" "${@:2}" "$build/dataset-corpus" "$seeds"
