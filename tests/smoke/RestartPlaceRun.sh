#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The reopened place, with the real program on the demo install under a private X server with a window manager
# that maximises the window as a desktop does: started three times in a row and closed untouched, at 100 % and
# at 125 %, the reader leaves the place where it found it.
#   RestartPlaceRun.sh MIRTOVAN DEMO_DIR
set -euo pipefail
program=$1 demo=$2

skip() { echo "skipped: $*"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }
for tool in xvfb-run openbox xdotool; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[[ -f "$demo/registry/HKEY_LOCAL_MACHINE.ini" ]] || fail "no demo install in $demo (build the demo target)"

if [[ -z ${RESTART_PLACE_INSIDE:-} ]]; then
    exec timeout 170 env -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS RESTART_PLACE_INSIDE=1 \
        xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

work=$(mktemp -d)
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill $manager 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
mkdir -p "$work/registry"
cp "$demo/registry/HKEY_LOCAL_MACHINE.ini" "$work/registry/"
export MIRTOVAN_REGISTRY_DIR=$work/registry MIRTOVAN_SPLASH_MS=1500
hive=$work/registry/HKEY_CURRENT_USER.ini
value() { sed -n "s/^.*\\\\$1=//p" "$hive" | tr -d '"' | head -n 1; }

# Starts the reader, lets the page settle, and closes it with Ctrl+Q.
run_untouched() {
    "$program" --new-window >"$work/reader.log" 2>&1 &
    local reader=$! window=
    for _ in $(seq 120); do
        window=$(xdotool search --onlyvisible --pid "$reader" --name '^Mirtovan - ' 2>/dev/null | tail -n 1 || true)
        [[ -n $window ]] && break
        kill -0 "$reader" 2>/dev/null || break
        sleep 0.5
    done
    [[ -n $window ]] || { cat "$work/reader.log"; kill "$reader" 2>/dev/null; fail "no main window"; }
    sleep 4 # the page loads and settles; the window is looked for again, as the toolkit may have made it anew
    window=$(xdotool search --onlyvisible --pid "$reader" --name '^Mirtovan - ' 2>/dev/null | tail -n 1 || true)
    xdotool windowactivate --sync "$window" key ctrl+q
    for _ in $(seq 60); do
        kill -0 "$reader" 2>/dev/null || break
        sleep 0.5
    done
    kill -0 "$reader" 2>/dev/null && { kill "$reader"; fail "the reader did not close on Ctrl+Q"; }
    wait "$reader" || fail "the reader ended with status $?"
}

for zoom in 100 125; do
    # Shahi Bukhari, book 2, well down its page; nothing else remembered: the window opens maximised.
    printf '[Software]\nVelkarin%%20Solutions\\Mirtovan\\LastPlace="1,3,6000"\nVelkarin%%20Solutions\\Mirtovan\\Zoom=%s\n' \
        "$zoom" >"$hive"
    for restart in 1 2 3; do
        run_untouched
        place=$(value LastPlace)
        [[ $place =~ ^1,3,([0-9]+)$ ]] || fail "at $zoom %, restart $restart left another book: '$place'"
        y=${BASH_REMATCH[1]}
        echo "at $zoom %, restart $restart: $place"
        ((y - 6000 <= 40 && 6000 - y <= 40)) || fail "at $zoom %, restart $restart moved the place to '$place'"
    done
done
echo "passed: the place stayed through three restarts at 100 % and at 125 %"
