# SPDX-License-Identifier: GPL-3.0-or-later
# What every scripts/fuzz-*.sh does, sourced by them: build libFuzzer targets with clang (AddressSanitizer,
# UndefinedBehaviorSanitizer) into build-fuzz/ (or MIRTOVAN_FUZZ_BUILD_DIR), and run one for a while on the
# corpus it keeps there, its seeds beside it, a crash's input saved in NAME-crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${MIRTOVAN_FUZZ_BUILD_DIR:-build-fuzz}

# fuzz_build TARGET...
fuzz_build() {
    command -v clang++ >/dev/null ||
        { echo "$(basename "$0" .sh): clang++ is needed (apt-get install clang)" >&2; exit 1; }
    cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" -j2 --target "$@"
}

# The folder of NAME's seeds, made if missing.
fuzz_seeds() {
    mkdir -p "$build/$1-seeds"
    echo "$build/$1-seeds"
}

# fuzz_run TARGET NAME SECONDS [libFuzzer options]: the corpus is NAME-corpus, the seeds NAME-seeds.
fuzz_run() {
    local target=$1 name=$2 seconds=$3
    shift 3
    mkdir -p "$build/$name-corpus" "$build/$name-crashes" "$build/$name-seeds"
    # Every run allocates a few kilobytes: a quarantine of 16 MB still holds the frees of thousands of runs,
    # and spares the fresh pages that the default 256 MB costs at every allocation.
    export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}
    "$build/$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/$name-crashes/" \
        "$@" "$build/$name-corpus" "$build/$name-seeds"
}
