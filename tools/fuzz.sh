#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Brevanta developers

# Fuzzes every reader of outside input with libFuzzer under AddressSanitizer
# and UndefinedBehaviorSanitizer: the C interface of libtolvex, the dictionary's
# readers of the dictd index and dictzip files, the notes file's decoding, the
# conjugator's typed and standard-input text, the text handed to speech, and
# the workbook's progress file.
# Configures a clang build in build-fuzz, builds only the fuzz targets and runs
# each for the given number of seconds.
#
# Usage: tools/fuzz.sh [seconds]        (default 60, for each target)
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
cmake --build "$build" --target tolvex_fuzz dict_fuzz notes_fuzz conjugate_input_fuzz speech_plan_fuzz progress_fuzz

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
# Dictionary seeds: a selector byte (odd: index, even: dictzip), then the
# file; the start of Debian's small Czech-English files when installed.
dict_corpus="$build/fuzz-corpus-dict"
mkdir -p "$dict_corpus"
printf '\001a\tA\tB\ngo\tBA\tC\nžena\t/\t+\n' > "$dict_corpus/index1"
for f in /usr/share/dictd/freedict-ces-eng.index /usr/share/dictd/freedict-ces-eng.dict.dz; do
    [ -r "$f" ] || continue
    case $f in *.index) sel='\001' ;; *) sel='\000' ;; esac
    { printf "$sel"; head -c 16000 "$f"; } > "$dict_corpus/$(basename "$f")"
done

cd "$build"
"$build/bin/tolvex_fuzz" -max_total_time="$seconds" -max_len=4096 \
    -print_final_stats=1 "$corpus"
"$build/bin/dict_fuzz" -max_total_time="$seconds" -max_len=16384 -rss_limit_mb=1024 \
    -print_final_stats=1 "$dict_corpus"
# A progress file with an item, a damaged item and practice days.
mkdir -p "$build/fuzz-corpus-progress_fuzz"
printf '{"version":1,"items":{"nepravidelna:go":{"box":2,"due":"2026-12-18","answered":3,"missed":1,"lastMissed":"2026-12-16"},"x":{"box":9}},"practiceDays":["2026-12-15"]}' \
    > "$build/fuzz-corpus-progress_fuzz/seed1"
# The rest start from an empty corpus in a folder of their own each.
for target in notes_fuzz conjugate_input_fuzz speech_plan_fuzz progress_fuzz; do
    mkdir -p "$build/fuzz-corpus-$target"
    "$build/bin/$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
        -print_final_stats=1 "$build/fuzz-corpus-$target"
done
