#!/bin/bash
# brevanta-dict against Debian's dict client asking a dictd server, over the
# same 1,000 English words, whole processes timed. The script starts its own
# dictd on a free localhost port with a configuration naming only the two
# FreeDict databases, and stops it afterwards. Prints the ratio first.
#
# Usage: bench/dict_vs_dictd.sh [build-dir]      (default: build)
# Needs dictd, dict, dict-freedict-eng-ces and dict-freedict-ces-eng.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
brevanta_dict="$build/bin/brevanta-dict"
data=/usr/share/dictd
for tool in /usr/sbin/dictd /usr/bin/dict "$brevanta_dict"; do
    [ -x "$tool" ] || { echo "missing: $tool" >&2; exit 77; }
done
[ -r "$data/freedict-eng-ces.index" ] || { echo "missing: dict-freedict-eng-ces" >&2; exit 77; }

work=$(mktemp -d)
chmod 755 "$work" # dictd reads its configuration after dropping its privileges
dictd_pid=
cleanup() {
    [ -n "$dictd_pid" ] && kill "$dictd_pid" 2>/dev/null && wait "$dictd_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# 1,000 single-word headwords spread over the whole index.
grep -v '^00' "$data/freedict-eng-ces.index" | cut -f1 | grep -E '^[a-z]+$' | sort -u |
    awk 'NR % 40 == 0' | head -n 1000 > "$work/words"
count=$(wc -l < "$work/words")

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat > "$work/dictd.conf" <<CONF
access { allow 127.0.0.1 }
database freedict-eng-ces {
    data "$data/freedict-eng-ces.dict.dz"
    index "$data/freedict-eng-ces.index"
}
database freedict-ces-eng {
    data "$data/freedict-ces-eng.dict.dz"
    index "$data/freedict-ces-eng.index"
}
CONF
/usr/sbin/dictd -c "$work/dictd.conf" -p "$port" --listen-to 127.0.0.1 --locale C.UTF-8 \
    --pid-file "$work/dictd.pid" -d nodetach >"$work/dictd.log" 2>&1 &
dictd_pid=$!
for _ in $(seq 100); do
    dict -h 127.0.0.1 -p "$port" -D 2>/dev/null | grep -q freedict-eng-ces && break
    sleep 0.1
done
dict -h 127.0.0.1 -p "$port" go 2>/dev/null | grep -q 'jít' ||
    { echo "dictd did not answer on port $port" >&2; cat "$work/dictd.log" >&2; exit 1; }

now() { date +%s.%N; }

# Debian's client: one process a word, as it is used.
start=$(now)
while read -r word; do
    dict -h 127.0.0.1 -p "$port" "$word" >/dev/null 2>&1 || true
done < "$work/words"
dict_seconds=$(echo "$(now) - $start" | bc -l)

# brevanta-dict: one process for all the words; its cache folder is its own.
export XDG_CACHE_HOME="$work/cache"
"$brevanta_dict" --tsv house >/dev/null 2>&1 || true # the reverse index built once
start=$(now)
"$brevanta_dict" < "$work/words" >/dev/null 2>&1 || true
brevanta_seconds=$(echo "$(now) - $start" | bc -l)

ratio=$(echo "$dict_seconds / $brevanta_seconds" | bc -l)
printf 'ratio %.0fx faster (goal: at least 200x)\n' "$ratio"
printf '%d words: dict + dictd %.3f s, brevanta-dict %.3f s (whole processes)\n' \
    "$count" "$dict_seconds" "$brevanta_seconds"
