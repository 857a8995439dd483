#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the reader and the demo install, registers the demo, and starts the reader on it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build=${MIRTOVAN_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The demo install (resource library, sample collections, registry) is part of the default build.
cmake --build "$build" --target mirtovan demo
MIRTOVAN_REGISTRY_DIR="$(cd "$build" && pwd)/demo/registry"
export MIRTOVAN_REGISTRY_DIR
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display: start the reader from a desktop session, or under xvfb-run." >&2
fi
# As root the program turns the web engine's sandbox off itself and says so.
exec "$build/src/app/mirtovan" "$@"
