#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on the demo install under a private X server with no session bus, lets it close
# itself once shown, and checks that no process started from it is left while the X server still runs: none in
# the program's own session and none whose environment holds this run's mark. (A session bus that the D-Bus
# library launched through dbus-launch would stay until the X server ends.)
#   NoProcessLeft.sh MIRTOVAN DEMO_DIR
set -euo pipefail

# Under the X server: start the program and look for what it left.
if [[ ${1-} == --under-x ]]; then
    program=$2 registry=$3 mark=$4
    # The program leads a session of its own: setsid makes it one without forking (it is no group leader).
    env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM MIRTOVAN_REGISTRY_DIR="$registry" \
        MIRTOVAN_TEST_QUIT_WHEN_SHOWN=1 MIRTOVAN_SPLASH_MS=0 MIRTOVAN_TEST_RUN_MARK="$mark" setsid "$program" &
    session=$!
    wait "$session" || { echo "the program failed"; exit 1; }
    # The engine's processes end a moment after the program: up to 5 seconds for them.
    for _ in $(seq 50); do
        left=$({
            ps -o pid= -s "$session" || true
            grep -lsa -- "MIRTOVAN_TEST_RUN_MARK=$mark" /proc/[0-9]*/environ | cut -d/ -f3 || true
        } | sort -un)
        [[ -z $left ]] && exit 0
        sleep 0.1
    done
    ps -o pid=,args= -p "$(echo $left | tr ' ' ,)" | sed 's/^/left: /'
    kill $left 2>/dev/null || true
    exit 1
fi

program=$1 demo=$2
if ! command -v xvfb-run >/dev/null; then
    echo "xvfb-run is not installed: skipping"
    exit 77
fi
[[ -f "$demo/registry/HKEY_LOCAL_MACHINE.ini" ]] || { echo "no demo install in $demo (build the demo target)"; exit 1; }
command -v dbus-launch >/dev/null || echo "note: without dbus-launch no session bus could be launched here anyway"

# A copy of the demo's settings, which the program may write to as it closes.
registry=$(mktemp -d)
trap 'rm -rf "$registry"' EXIT
cp -r "$demo/registry/." "$registry"
timeout 150 xvfb-run -a -s "-screen 0 1024x768x24" "$0" --under-x "$program" "$registry" "mirtovan-run-$$-$RANDOM"
echo "no process of the program was left"
