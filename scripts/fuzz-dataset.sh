#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the importer's dataset parser (bytes to records) with libFuzzer (clang, AddressSanitizer,
# UndefinedBehaviorSanitizer). Usage: scripts/fuzz-dataset.sh [seconds [libFuzzer options]] (default 600), e.g.
# scripts/fuzz-dataset.sh 3600 -runs=10000000. Builds into build-fuzz/, seeds from the import tests' fixtures and
# keeps the corpus there.
source "$(dirname "$0")/fuzz-common.sh"

fuzz_build fuzz_dataset_parser
seeds=$(fuzz_seeds dataset)
cp tests/tools/import/*.json "$seeds"/
for file in tests/tools/import/abudawud/*.json; do cp "$file" "$seeds/chapter-$(basename "$file")"; done
fuzz_run fuzz_dataset_parser dataset "${1:-600}" "${@:2}"
