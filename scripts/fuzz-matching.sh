#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the reader's matching rule (folding, highlight ranges, marking) with libFuzzer (clang,
# AddressSanitizer, UndefinedBehaviorSanitizer). Usage: scripts/fuzz-matching.sh [seconds [libFuzzer options]]
# (default 600 seconds), e.g. scripts/fuzz-matching.sh 3600 -max_len=256 -runs=10000000. Builds into build-fuzz/
# and keeps the corpus there.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
build=${MIRTOVAN_FUZZ_BUILD_DIR:-build-fuzz}
command -v clang++ >/dev/null || { echo "fuzz-matching: clang++ is needed (apt-get install clang)" >&2; exit 1; }
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target fuzz_reader_matching

# Each seed: a byte choosing whole text (0) or all words (1), the typed text, a line feed, the stored record.
seeds="$build/matching-seeds"
mkdir -p "$seeds" "$build/matching-corpus" "$build/matching-crashes"
printf '0abu bakr\nAb&#363; <b>Bakr</b> &amp; &#703;Umar&nbsp;said<br>to Mu&#39;adh' >"$seeds/latin"
printf '1\xd9\x82\xd8\xa7\xd9\x84 \xd8\xa7\xd9\x84\xd9\x84\xd9\x87\n<div dir="rtl" lang="ar" style="a>b">&#1602;&#1614;&#1575;&#1604;&#1614; &#1575;&#1604;&#1604;&#1617;&#1614;&#1607;&#1616;</div>' \
  >"$seeds/arabic"
printf '0a < b\n<p>a &lt; b <!-- c > d --> &#x1E25;&#65 &foo; <3 </ x> Stra\xdf\x65 Mu\x92\x61\x64h <h4 x=\x27q\x27' \
  >"$seeds/markup"

# Every run allocates a few kilobytes: a quarantine of 16 MB still holds the frees of thousands of runs, and
# spares the fresh pages that the default 256 MB costs at every allocation.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}
"$build/fuzz_reader_matching" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$build/matching-crashes/" "${@:2}" "$build/matching-corpus" "$seeds"
