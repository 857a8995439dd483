#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the PE reader with libFuzzer (clang, AddressSanitizer, UndefinedBehaviorSanitizer).
# Usage: scripts/fuzz-pe.sh [seconds]   (default 600). Builds into build-fuzz/ and keeps the corpus there.
source "$(dirname "$0")/fuzz-common.sh"

fuzz_build fuzz_pe_image make_fuzz_seeds
seeds=$(fuzz_seeds pe)
"$build/make_fuzz_seeds" "$seeds"
# Real linker output, when the mingw tools are there, adds another layout to start from.
if command -v x86_64-w64-mingw32-windres >/dev/null && command -v i686-w64-mingw32-ld >/dev/null; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  printf 'page text\r\n' >"$scratch/page.htm"
  printf 'Bukhari1 23 "page.htm"\nSTYLES_CSS 23 "page.htm"\n7 23 "page.htm"\n' >"$scratch/lib.rc"
  (cd "$scratch" &&
    x86_64-w64-mingw32-windres --preprocessor=cat lib.rc -O coff -o lib64.o &&
    i686-w64-mingw32-windres --preprocessor=cat lib.rc -O coff -o lib32.o &&
    x86_64-w64-mingw32-ld --dll -e 0 -o lib64.dll lib64.o && i686-w64-mingw32-ld --dll -e 0 -o lib32.dll lib32.o)
  cp "$scratch/lib64.dll" "$scratch/lib32.dll" "$seeds/"
fi

fuzz_run fuzz_pe_image pe "${1:-600}"
