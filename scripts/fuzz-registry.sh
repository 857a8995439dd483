#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the strict registry hive parser and writer with libFuzzer (clang, AddressSanitizer,
# UndefinedBehaviorSanitizer). Usage: scripts/fuzz-registry.sh [seconds]   (default 600). Builds into
# build-fuzz/ and keeps the corpus there.
source "$(dirname "$0")/fuzz-common.sh"

fuzz_build fuzz_hive_document
seeds=$(fuzz_seeds registry)
# Hives as the installer and the bookmarks write them, and the dialect's corners.
printf '[Software]\nVelkarin%%20Solutions\\Mirtovan\\Path=/opt/mirtovan\nVelkarin%%20Solutions\\Mirtovan\\ResourceID=7\xc2\xbc\\x1aO\\x18\n' \
  >"$seeds/install.ini"
printf '[Software]\nVelkarin%%20Solutions\\Mirtovan\\Plugins\\Bukhari\\Bookmark1=003 : 077\nVelkarin%%20Solutions\\Mirtovan\\Plugins\\Bukhari\\Bookmark2=\n' \
  >"$seeds/bookmarks.ini"
printf '\xef\xbb\xbf; comment\r\ntop=1\r\n[General]\r\nroot=" padded "\r\n[%%General]\r\ng=@String(a\\0\\x62)\r\n[S\\T]\r\n%%U0041=\\x41\\101, "x;y"\r\nb=@ByteArray(abc)\r\n' \
  >"$seeds/dialect.ini"
printf '[Software]\nthis line has no equals sign\nOther=1\n' >"$seeds/damaged.ini"

fuzz_run fuzz_hive_document registry "${1:-600}"
