#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on the demo install under a private X server, shows a book, saves a screenshot of
# the screen and checks that the program ended cleanly and the picture shows something. With QT_SCALE_FACTOR
# set (a whole number), the screen and the window are that many times larger. SMOKE_REGISTRY names the demo's
# settings folder to start on (default "registry"; "imported-registry" for the imported demo collection).
#   SmokeRun.sh MIRTOVAN DEMO_DIR SCREENSHOT
set -euo pipefail
program=$1 demo=$2 screenshot=$3

if ! command -v xvfb-run >/dev/null; then
    echo "xvfb-run is not installed: skipping the smoke run"
    exit 77
fi
settings=$demo/${SMOKE_REGISTRY:-registry}
[[ -f "$settings/HKEY_LOCAL_MACHINE.ini" ]] || { echo "no demo install in $demo (build the demo target)"; exit 1; }

rm -f "$screenshot"
unset QT_QPA_PLATFORM # the real X server of xvfb-run, not the offscreen platform
# A copy of the demo's settings: the reader remembers its place at close, and each run starts as the first.
registry=$(mktemp -d)
trap 'rm -rf "$registry"' EXIT
cp -r "$settings/." "$registry"
export MIRTOVAN_REGISTRY_DIR=$registry
export MIRTOVAN_SPLASH_MS=1000 MIRTOVAN_TEST_SHOW_BOOK=${MIRTOVAN_TEST_SHOW_BOOK:-2}
export MIRTOVAN_TEST_SCREENSHOT=$screenshot
scale=${QT_SCALE_FACTOR:-1}
# A window of its own: the other smoke run, or a reader of the developer's on the same session bus, must not
# take the start.
timeout 120 xvfb-run -a -s "-screen 0 $((1280 * scale))x$((800 * scale))x24" "$program" --new-window

[[ -s "$screenshot" ]] || { echo "no screenshot was saved"; exit 1; }
if command -v identify >/dev/null; then
    colours=$(identify -format %k "$screenshot")
    echo "screenshot $screenshot: $(identify -format '%wx%h' "$screenshot"), $colours colours"
    (( colours > 20 )) || { echo "the screenshot is nearly blank"; exit 1; }
    (( $(identify -format %w "$screenshot") == 1024 * scale )) || { echo "the window is not scaled by $scale"; exit 1; }
fi
