#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Brevanta developers

# brevanta-dict over 1,000 learner words, half of them Czech: the 500 most
# frequent English words of dictionary/data/english_frequency.txt (words of
# letters only, two or more) and the 500 most frequent Czech words of
# czech_frequency.txt, alternating, on standard input of one process. Warm:
# a first run makes the caches (in a cache folder of the script's own), then
# five runs are timed; the fastest wall time and its processor time are
# printed with the ratio to the goal (0.3 s) first, then the peak memory. A peak far
# above 30 MB means Hunspell was loaded.
#
# Usage: bench/dict_learner_words.sh [build-dir]      (default: build)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
brevanta_dict="$build/bin/brevanta-dict"
[ -x "$brevanta_dict" ] || { echo "missing: $brevanta_dict" >&2; exit 77; }
[ -r /usr/share/dictd/freedict-eng-ces.index ] || { echo "missing: dict-freedict-eng-ces" >&2; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
grep -v '^#' "$root/dictionary/data/english_frequency.txt" | grep -E '^[a-z]{2,}$' | head -500 >"$work/en"
grep -v '^#' "$root/dictionary/data/czech_frequency.txt" | head -500 >"$work/cs"
paste -d '\n' "$work/en" "$work/cs" >"$work/words"

export XDG_CACHE_HOME="$work/cache"
"$brevanta_dict" <"$work/words" >/dev/null 2>&1 || true # the caches made
best=
for _ in 1 2 3 4 5; do
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$brevanta_dict" <"$work/words" >/dev/null 2>&1 || true
    read -r wall user sys kb < <(tail -n 1 "$work/time") # after a "non-zero status" line
    if [ -z "$best" ] || awk -v a="$wall" -v b="$best" 'BEGIN { exit !(a < b) }'; then
        best=$wall
        cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')
        peak=$kb
    fi
done
read -r load1 load5 load15 _ </proc/loadavg
echo "brevanta-dict, 1,000 learner words (500 English, 500 Czech), warm; load average $load1 $load5 $load15"
awk -v w="$best" 'BEGIN { printf "%-44s ratio %6.3f   %6.2f s (goal < 0.3 s)\n", "fastest of five runs, wall", w / 0.3, w }'
# On a busy machine the wall clock mostly measures the other processes.
awk -v c="$cpu" 'BEGIN { printf "%-44s ratio %6.3f   %6.2f s (goal < 0.3 s)\n", "its processor time (user + system)", c / 0.3, c }'
echo "peak memory: $((peak / 1024)) MB"
