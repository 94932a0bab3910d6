#!/bin/sh
# Fuzzes the C interface of libtolvex with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer: configures a clang build in build-fuzz, builds
# only the fuzz target and runs it for the given number of seconds.
#
# Usage: tools/fuzz.sh [seconds]        (default 60)
# Needs clang and libclang-rt-14-dev besides the project's build dependencies.
# Exit status 0: no crash, no sanitizer report.
set -eu

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

mkdir -p "$build"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBREVANTA_FUZZ=ON -DBREVANTA_SANITIZE=ON \
    -DBREVANTA_BUILD_TESTS=OFF -DBREVANTA_BUILD_BENCH=OFF > "$build/configure.log" 2>&1 ||
    { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" --target tolvex_fuzz

# Seeds: a tense code and a row (4 bytes each, little-endian), then the verb.
corpus="$build/fuzz-corpus"
mkdir -p "$corpus"
n=0
for verb in take understand misunderstand "give up" "to GO" travel panic be can "" went \
    travelled deep-froze kidnapped Studies misbehaved \
    "$(printf '\t\001x')" "Žluť"; do
    n=$((n + 1))
    printf '\156\000\000\000\001\000\000\000%s' "$verb" > "$corpus/seed$n"
done

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
cd "$build"
exec "$build/bin/tolvex_fuzz" -max_total_time="$seconds" -max_len=4096 \
    -print_final_stats=1 "$corpus"
