#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on the demo install, read over the accessibility bus from outside as a screen reader reads
# it (ReadByScreenReader.py). Everything it uses is its own: an X server, a session bus with the AT-SPI bus
# that the session bus starts on demand, and a home whose desktop settings the AT-SPI bus may write. The
# program gets nothing in its environment that a user would have to set for a screen reader.
#   ScreenReaderTest.sh MIRTOVAN DEMO_DIR BOOK_FILE (the records of the book the test reads)
set -euo pipefail
program=$1 demo=$2 book=$3
here=$(cd "$(dirname "$0")" && pwd)

fail() { echo "FAILED: $*"; exit 1; }
for tool in xvfb-run dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh installs it)"
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    fail "the Python AT-SPI bindings are not installed (python3-gi, gir1.2-atspi-2.0)"
[[ -f "$demo/registry/HKEY_LOCAL_MACHINE.ini" ]] || fail "no demo install in $demo (build the demo target)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/registry" "$work/home" "$work/runtime"
chmod 0700 "$work/runtime"
cp "$demo/registry/HKEY_LOCAL_MACHINE.ini" "$work/registry/"

timeout 170 env -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS -u NO_AT_BRIDGE \
    -u QT_ACCESSIBILITY -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON -u QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY \
    -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    xvfb-run -a -s "-screen 0 1280x800x24" \
    dbus-run-session -- /usr/bin/python3 "$here/ReadByScreenReader.py" "$program" "$work/registry" "$book"
