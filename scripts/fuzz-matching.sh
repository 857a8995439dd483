#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the reader's matching rule (folding, highlight ranges, marking) with libFuzzer (clang,
# AddressSanitizer, UndefinedBehaviorSanitizer). Usage: scripts/fuzz-matching.sh [seconds [libFuzzer options]]
# (default 600 seconds), e.g. scripts/fuzz-matching.sh 3600 -max_len=256 -runs=10000000. Builds into build-fuzz/
# and keeps the corpus there.
source "$(dirname "$0")/fuzz-common.sh"

fuzz_build fuzz_reader_matching
# Each seed: a byte choosing whole text (0) or all words (1), the typed text, a line feed, the stored record.
seeds=$(fuzz_seeds matching)
printf '0abu bakr\nAb&#363; <b>Bakr</b> &amp; &#703;Umar&nbsp;said<br>to Mu&#39;adh' >"$seeds/latin"
printf '1\xd9\x82\xd8\xa7\xd9\x84 \xd8\xa7\xd9\x84\xd9\x84\xd9\x87\n<div dir="rtl" lang="ar" style="a>b">&#1602;&#1614;&#1575;&#1604;&#1614; &#1575;&#1604;&#1604;&#1617;&#1614;&#1607;&#1616;</div>' \
  >"$seeds/arabic"
printf '0a < b\n<p>a &lt; b <!-- c > d --> &#x1E25;&#65 &foo; <3 </ x> Stra\xdf\x65 Mu\x92\x61\x64h <h4 x=\x27q\x27' \
  >"$seeds/markup"

fuzz_run fuzz_reader_matching matching "${1:-600}" "${@:2}"
