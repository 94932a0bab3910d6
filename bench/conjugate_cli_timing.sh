#!/bin/sh
# Wall time of brevanta-conjugate --tsv over 10,000 verbs on standard input,
# the whole process from start to exit.
#
# Usage: bench/conjugate_cli_timing.sh [build-dir] [runs]   (defaults: build, 7)
# Prints every run and the median, in milliseconds.
set -eu

build=${1:-build}
runs=${2:-7}
conjugate="$build/bin/brevanta-conjugate"
[ -x "$conjugate" ] || { echo "no $conjugate: build it first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A mix a learner's list might hold: every irregular base verb, then regular,
# derived and phrasal verbs and the spelling rules, repeated up to 10,000 lines.
"$conjugate" --irregular --tsv | tail -n +2 | cut -f1 > "$work/base.txt"
cat >> "$work/base.txt" <<'VERBS'
play
study
stop
visit
travel
panic
agree
hope
die
offer
prefer
open
listen
watch
fix
echo
understand
overcome
withdraw
misunderstand
become
foresee
give up
look after
put up with
GO
Take
to go
can
must
VERBS
: > "$work/verbs.txt"
while [ "$(wc -l < "$work/verbs.txt")" -lt 10000 ]; do
    cat "$work/base.txt" >> "$work/verbs.txt"
done
head -n 10000 "$work/verbs.txt" > "$work/10k.txt"

"$conjugate" --tsv < "$work/10k.txt" > /dev/null # warm the page cache
i=0
while [ "$i" -lt "$runs" ]; do
    start=$(date +%s%N)
    "$conjugate" --tsv < "$work/10k.txt" > "$work/out.tsv"
    end=$(date +%s%N)
    echo $(( (end - start) / 1000000 )) >> "$work/times.txt"
    i=$((i + 1))
done
lines=$(wc -l < "$work/out.tsv")
echo "brevanta-conjugate --tsv, 10000 verbs ($lines lines out), $runs runs (ms):" $(cat "$work/times.txt")
echo "median: $(sort -n "$work/times.txt" | sed -n "$(( (runs + 1) / 2 ))p") ms"
