#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One reader per desktop session, with the real program on the demo install under a private X server and
# session bus. With the splash switched off (View > Show Splash at Start-up) the window comes up without the
# splash's wait (here ten minutes); a second start with --new-window opens a window of its own over the first;
# a third, plain start exits 0 and brings the first reader's window back to the top.
#   OneReaderRun.sh MIRTOVAN DEMO_DIR
set -euo pipefail
program=$1 demo=$2

skip() { echo "skipped: $*"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }
for tool in xvfb-run dbus-run-session xdotool xwininfo; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[[ -f "$demo/registry/HKEY_LOCAL_MACHINE.ini" ]] || fail "no demo install in $demo (build the demo target)"

if [[ -z ${ONE_READER_INSIDE:-} ]]; then
    exec timeout 170 env -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS ONE_READER_INSIDE=1 \
        xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/registry"
cp "$demo/registry/HKEY_LOCAL_MACHINE.ini" "$work/registry/"
printf '[Software]\nVelkarin%%20Solutions\\Mirtovan\\ShowSplash=0\n' >"$work/registry/HKEY_CURRENT_USER.ini"
export MIRTOVAN_REGISTRY_DIR=$work/registry MIRTOVAN_SPLASH_MS=600000 MIRTOVAN_TEST_BOOKS_FROM_STDIN=1

# Starts a reader that shows book 2, and waits until it has; sets started_pid and started_window.
start_shown() {
    local name=$1
    shift
    mkfifo "$work/$name.in"
    "$program" "$@" <"$work/$name.in" >"$work/$name.out" 2>"$work/$name.err" &
    started_pid=$!
    pids+=("$started_pid")
    exec {input}>"$work/$name.in"
    echo 2 >&"$input"
    for _ in $(seq 120); do
        grep -q '^shown 2$' "$work/$name.out" && break
        kill -0 "$started_pid" 2>/dev/null || { cat "$work/$name.err"; fail "$name ended before it showed book 2"; }
        sleep 0.5
    done
    grep -q '^shown 2$' "$work/$name.out" || fail "$name did not show book 2 within a minute"
    started_window=$(xdotool search --onlyvisible --pid "$started_pid" --name '^Mirtovan - ' | tail -n 1)
    [[ -n $started_window ]] || fail "$name has no window on the screen"
}

# The stacking order of the screen's windows, topmost first (as xwininfo lists them), as decimal ids.
stacked() {
    xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' | while read -r id; do printf '%d\n' "$id"; done
}
above() { # WINDOW OTHER: whether WINDOW lies above OTHER
    local order
    order=$(stacked)
    (($(grep -nx "$1" <<<"$order" | cut -d: -f1) < $(grep -nx "$2" <<<"$order" | cut -d: -f1)))
}

start_shown first
first=$started_window first_pid=$started_pid
echo "the first reader shows its window without the splash"

start_shown second --new-window
second=$started_window
above "$second" "$first" || fail "the --new-window reader's window is not above the first's"
echo "--new-window opened a second window"

timeout 30 "$program" >"$work/third.out" 2>&1 || fail "the third start ended with status $? ($(cat "$work/third.out"))"
for _ in $(seq 20); do
    above "$first" "$second" && break
    sleep 0.25
done
above "$first" "$second" || fail "the third start did not bring the first reader's window to the top"
kill -0 "$first_pid" || fail "the first reader ended"
echo "passed: the third start exited 0 and the first reader came to the front"
