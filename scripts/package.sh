#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages mirtovan and mirtovan-samples from a Release build under the /usr prefix, puts
# them in <build>/packages and checks them with lintian.
#   scripts/package.sh [BUILD_DIR]      (default: build-package)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh lintian
build=${1:-build-package}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DMIRTOVAN_BUILD_TESTS=OFF >/dev/null
cmake --build "$build"
rm -rf "$build/packages"
(cd "$build" && cpack -G DEB >/dev/null)
for package in "$build"/packages/*.deb; do
    echo "$package: $(du -k "$package" | cut -f1) KiB"
done
lintian --tag-display-limit 0 "$build"/packages/*.deb
