#!/usr/bin/env bash
# Builds the reader and the demo install, registers the demo, and starts the reader on it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build=${MIRTOVAN_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"
echo "The reader itself is not built yet: only the data core and its tests exist." >&2
