#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# E-mail a hadith with the real program on the demo install, under a private X server with a window manager,
# led by key presses: F8, "2:8", Enter. The desktop's real composer (xdg-email) hands its mailto address to the
# opener, a stand-in that records it: the body's line ends arrive encoded once (%0D%0A, never %0D%0D). The
# composer returns at once, and F6 then shows the next book with no click in the window first.
#   MailKeysRun.sh MIRTOVAN DEMO_DIR
set -euo pipefail
program=$1 demo=$2

skip() { echo "skipped: $*"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }
for tool in xvfb-run openbox xdotool xdg-email; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[[ -f "$demo/registry/HKEY_LOCAL_MACHINE.ini" ]] || fail "no demo install in $demo (build the demo target)"

if [[ -z ${MAIL_KEYS_INSIDE:-} ]]; then
    exec timeout 170 env -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION \
        MAIL_KEYS_INSIDE=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

work=$(mktemp -d)
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
reader=
trap 'kill $manager $reader 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
mkdir -p "$work/registry" "$work/bin" "$work/home"
cp "$demo/registry/HKEY_LOCAL_MACHINE.ini" "$work/registry/"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" > "%s/address"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH HOME=$work/home MIRTOVAN_REGISTRY_DIR=$work/registry MIRTOVAN_SPLASH_MS=0
export MIRTOVAN_TEST_BOOKS_FROM_STDIN=1

mkfifo "$work/in"
"$program" --new-window <"$work/in" >"$work/out" 2>"$work/err" &
reader=$!
exec {input}>"$work/in"
echo 2 >&"$input"
shown() { grep -c '^shown' "$work/out" || true; }
for _ in $(seq 120); do
    (($(shown) >= 1)) && break
    kill -0 "$reader" 2>/dev/null || { cat "$work/err"; fail "the reader ended"; }
    sleep 0.5
done
(($(shown) >= 1)) || fail "the reader did not show book 2"
window=$(xdotool search --onlyvisible --pid "$reader" --name '^Mirtovan - ' | tail -n 1)
[[ -n $window ]] || fail "the reader has no window"
xdotool windowactivate --sync "$window"
sleep 1

xdotool key F8
sleep 1.5
xdotool type --delay 50 '2:8'
xdotool key Return
for _ in $(seq 40); do
    [[ -s $work/address ]] && break
    sleep 0.25
done
[[ -s $work/address ]] || fail "the composer handed no address to the opener"
address=$(cat "$work/address")
[[ $address == mailto:* ]] || fail "the opener got no mailto address: $address"
[[ $address == *%0D%0A* ]] || fail "the body's line ends did not arrive: $address"
[[ $address != *%0D%0D* ]] || fail "the body's line ends arrived doubled: $address"
echo "the mailto address holds single line ends"

sleep 1
before=$(shown)
xdotool key F6
for _ in $(seq 40); do
    (($(shown) > before)) && break
    sleep 0.25
done
(($(shown) > before)) || fail "F6 did nothing after the mail"
echo "passed: F6 showed the next book right after the mail"
