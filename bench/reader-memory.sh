#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole reader's memory on the demo install: starts the real reader under a private X server, shows the
# largest book of the demo install, then 40 books of its collection in a row, and after each stage reports the
# main process and every engine process together: each physical page counted once, and the PSS sum beside it.
# Run as root (page frame numbers are shown to root only), after building with -DMIRTOVAN_BUILD_BENCH=ON:
#   bench/reader-memory.sh [BUILD_DIR]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
reader=$build/src/app/mirtovan
cli=$build/tools/cli/mirtovan-cli
census=$build/bench/memory_census
for program in "$reader" "$cli" "$census" "$build/tools/installer/mirtovan-install"; do
    [[ -x $program ]] || { echo "reader-memory: $program is missing; build it first" >&2; exit 2; }
done
demo=$build/demo/install
work=$(mktemp -d)
trap 'kill "${reader_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

# The largest book: the one whose export is the longest.
largest_size=0
while read -r collection books file; do
    for ((book = 1; book <= books; book++)); do
        size=$("$cli" --install "$demo" export "$collection" "$book" 2>/dev/null | wc -c)
        if ((size > largest_size)); then
            largest_size=$size largest_collection=$collection largest_book=$book largest_count=$books
            library=$(basename "$file")
        fi
    done
done < <("$cli" --install "$demo" --json collections |
    python3 -c 'import json, sys; [print(c["alias"], c["books"], c["file"]) for c in map(json.loads, sys.stdin)]')
echo "largest book: $largest_collection $largest_book ($largest_size bytes exported)"

# An install that holds only that collection, so the reader opens it.
mkdir "$work/install" "$work/registry"
ln -s "$demo/QorvRes32.dll" "$work/install/QorvRes32.dll"
ln -s "$demo/$library" "$work/install/$library"
"$build/tools/installer/mirtovan-install" --registry-dir "$work/registry" "$work/install" >/dev/null

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb
export MIRTOVAN_REGISTRY_DIR=$work/registry MIRTOVAN_SPLASH_MS=0 MIRTOVAN_TEST_BOOKS_FROM_STDIN=1

coproc READER { exec "$reader" 2>/dev/null; }
reader_pid=$READER_PID
sleep 5 # the window and the collection page

# Shows a book and waits until it has been shown and the reader has rested on it.
show() {
    echo "$1" >&"${READER[1]}"
    local line
    while read -r -t 60 line <&"${READER[0]}"; do
        [[ $line == "shown $1" ]] && { sleep 2; return 0; }
    done
    echo "reader-memory: book $1 was not shown" >&2
    exit 1
}

# The reader and its engine processes: every descendant of the reader.
measure() {
    local pids=($reader_pid) next=0
    while ((next < ${#pids[@]})); do
        pids+=($(pgrep -P "${pids[next]}" || true))
        next=$((next + 1))
    done
    local result
    result=$("$census" "${pids[@]}")
    printf '%-28s %s\n' "$1" "$result" | sed -E 's/unique_kib=([0-9]+)/unique_mb=\1/; s/pss_kib=([0-9]+)/pss_mb=\1/' |
        awk '{ for (i = 1; i <= NF; i++) if ($i ~ /_mb=/) { split($i, kv, "="); $i = sprintf("%s=%.1f", kv[1], kv[2] / 1024) } print }'
}

measure "collection page:"
show "$largest_book"
measure "after the largest book:"
for ((n = 1; n <= 40; n++)); do
    show $(((n - 1) % largest_count + 1))
    ((n % 10 == 0)) && measure "after $n books:"
done
exit 0
