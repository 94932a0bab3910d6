#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Brevanta developers

# Whole-process wall time of brevanta-conjugate --tsv over 10,000 verbs on
# standard input, side by side with the JavaScript library compromise
# (version 14, its nlp(verb).verbs().conjugate()) conjugating the same
# verbs in one node process. compromise is installed with npm into a
# temporary folder that is removed afterwards.
#
# Usage: bench/conjugate_cli_timing.sh [build-dir] [runs]   (defaults: build, 9)
# Prints the ratios first, then every run and the medians, in milliseconds.
# Goals: brevanta-conjugate at most 25 ms, at least 20 times faster than
# compromise. Without npm only the first figure is measured.
set -eu

build=${1:-build}
runs=${2:-9}
conjugate="$build/bin/brevanta-conjugate"
[ -x "$conjugate" ] || { echo "no $conjugate: build it first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A mix a learner's list might hold: every irregular base verb, then regular,
# derived, phrasal and modal verbs, the spelling rules and typed past forms,
# repeated up to 10,000 lines.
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
went
stopped
studies
travelled
VERBS
: > "$work/verbs.txt"
while [ "$(wc -l < "$work/verbs.txt")" -lt 10000 ]; do
    cat "$work/base.txt" >> "$work/verbs.txt"
done
head -n 10000 "$work/verbs.txt" > "$work/10k.txt"

# Times are read from the shell's own clock ($EPOCHREALTIME, microseconds
# after the point): a `date` before and after each run would add two process
# start-ups, several milliseconds here, to the figure.

# median FILE: the middle of the numbers in FILE.
median() { sort -n "$1" | sed -n "$(( ($(wc -l < "$1") + 1) / 2 ))p"; }

# time_runs NAME RUNS COMMAND...: runs the command with the verbs on
# standard input, output to a file, and appends each wall time in
# microseconds to NAME.times.
time_runs() {
    name=$1
    count=$2
    shift 2
    "$@" < "$work/10k.txt" > /dev/null # warm the page cache
    i=0
    while [ "$i" -lt "$count" ]; do
        start=$EPOCHREALTIME
        "$@" < "$work/10k.txt" > "$work/$name.out"
        end=$EPOCHREALTIME
        echo $(( ${end/[.,]/} - ${start/[.,]/} )) >> "$work/$name.times" # microseconds
        i=$((i + 1))
    done
}

ms() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'; }

time_runs brevanta "$runs" "$conjugate" --tsv
ours=$(median "$work/brevanta.times")

theirs=
if command -v npm > /dev/null && command -v node > /dev/null; then
    if npm install --prefix "$work/js" --no-audit --no-fund --silent compromise@14 > "$work/npm.log" 2>&1; then
        cat > "$work/js/conjugate.js" <<'JS'
// Every verb of standard input through compromise, one JSON line each.
const nlp = require('compromise');
const lines = require('fs').readFileSync(0, 'utf8').split('\n');
const out = [];
for (const line of lines) {
    const verb = line.trim();
    if (verb) out.push(JSON.stringify(nlp(verb).verbs().conjugate()));
}
process.stdout.write(out.join('\n') + '\n');
JS
        # Some seconds a run: three are enough for a median.
        time_runs compromise 3 node "$work/js/conjugate.js"
        theirs=$(median "$work/compromise.times")
    else
        echo "npm could not install compromise@14:" >&2
        cat "$work/npm.log" >&2
    fi
else
    echo "no npm: compromise not measured (Debian: apt-get install npm)" >&2
fi

lines=$(wc -l < "$work/brevanta.out")
echo "10,000 verbs on standard input, whole process, medians:"
if [ -n "$theirs" ]; then
    echo "  compromise / brevanta-conjugate: $(awk -v a="$theirs" -v b="$ours" 'BEGIN { printf "%.1f", a / b }') (goal: at least 20)"
fi
echo "  brevanta-conjugate / 25 ms goal: $(awk -v a="$ours" 'BEGIN { printf "%.2f", a / 25000 }') (goal: at most 1)"
echo "brevanta-conjugate --tsv: $(ms "$ours") ms ($lines lines out); runs:" \
    $(for t in $(cat "$work/brevanta.times"); do ms "$t"; echo; done)
if [ -n "$theirs" ]; then
    echo "compromise 14 (node $(node --version)): $(ms "$theirs") ms; runs:" \
        $(for t in $(cat "$work/compromise.times"); do ms "$t"; echo; done)
fi
