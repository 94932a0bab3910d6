#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Brevanta developers

# brevanta-dict against Debian's dict client asking a dictd server, over the
# same 1,000 English words, whole processes timed: wall time and processor
# time (the clients', the server's and brevanta-dict's), with the load average,
# since a busy machine stretches wall times. The script starts its own dictd
# on a free localhost port with a configuration naming only the two FreeDict
# databases, and stops it afterwards. Prints the ratios first.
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

load() { cut -d' ' -f1-3 /proc/loadavg; }
# Runs a command, its standard input passed on, and prints its wall seconds
# and the processor seconds (user + system) of it and everything it ran.
timed() {
    python3 -c 'import resource, subprocess, sys, time
def cpu():  # the interpreter may have run children of its own before
    r = resource.getrusage(resource.RUSAGE_CHILDREN)
    return r.ru_utime + r.ru_stime
before = cpu()
start = time.monotonic()
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
wall = time.monotonic() - start
print("%.6f %.6f" % (wall, cpu() - before))' "$@"
}
# Processor seconds of a process and of the children it has reaped: dictd
# forks a child per connection.
ticks=$(getconf CLK_TCK)
cpu_of() { awk -v t="$ticks" '{ print ($14 + $15 + $16 + $17) / t }' "/proc/$1/stat"; }
load_before=$(load)

# Debian's client: one process a word, as it is used.
server_before=$(cpu_of "$dictd_pid")
read -r dict_seconds client_cpu < <(timed bash -c '
    while read -r word; do dict -h 127.0.0.1 -p "$1" "$word" || true; done < "$2"' _ "$port" "$work/words")
server_cpu=$(echo "$(cpu_of "$dictd_pid") - $server_before" | bc -l)
dict_cpu=$(echo "$client_cpu + $server_cpu" | bc -l)

# brevanta-dict: one process for all the words, with its caches made (the
# reverse index and the English stems, made once on a user's first look-ups:
# "studies" needs both). Its cache folder is its own. The median of five runs.
export XDG_CACHE_HOME="$work/cache"
"$brevanta_dict" studies >/dev/null 2>&1 || true
for _ in 1 2 3 4 5; do
    timed "$brevanta_dict" < "$work/words" >> "$work/brevanta.runs"
done
read -r brevanta_seconds brevanta_cpu < <(sort -n "$work/brevanta.runs" | sed -n 3p)
load_after=$(load)

ratio=$(echo "$dict_seconds / $brevanta_seconds" | bc -l)
cpu_ratio=$(echo "$dict_cpu / $brevanta_cpu" | bc -l)
printf 'ratio %.0fx faster in wall time (goal: at least 200x); %.0fx in processor time\n' "$ratio" "$cpu_ratio"
printf '%d words: dict + dictd %.3f s wall, %.3f s processor (clients %.3f s, server %.3f s)\n' \
    "$count" "$dict_seconds" "$dict_cpu" "$client_cpu" "$server_cpu"
printf '           brevanta-dict %.3f s wall, %.3f s processor (one process, median of 5 runs)\n' \
    "$brevanta_seconds" "$brevanta_cpu"
printf 'load average before: %s, after: %s (%d processors)\n' "$load_before" "$load_after" "$(nproc)"
