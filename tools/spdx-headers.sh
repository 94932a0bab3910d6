#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Brevanta developers

# Puts the licence and copyright lines at the top of every source file that
# lacks them, in the file's own comment syntax:
#
#   tools/spdx-headers.sh [FILE...]           add what is missing
#   tools/spdx-headers.sh --check [FILE...]   list the files that lack a line;
#                                             exit status 1 if there are any
#
# Without FILE, every source file of the tree that git knows of (tracked or
# new, not ignored): C and C++ (.c .cc .cpp .h .hpp), CMake (CMakeLists.txt,
# .cmake), shell (.sh, or a sh/bash first line) and Python (.py, or a python
# first line). Other files are left alone. A line already there (any licence
# identifier counts) is not added again, so running it twice changes nothing.
# A first line "#!..." stays first, and so does a Python coding line after
# it; a blank line separates the new lines from what follows.
set -euo pipefail

license_text='SPDX-License-Identifier: GPL-3.0-or-later'
copyright_text='SPDX-FileCopyrightText: Brevanta developers'
# How far down the lines may already be (below a first line and a coding line,
# or in an older header).
head_lines=10

check=false
if [ "${1:-}" = --check ]; then
    check=true
    shift
fi

# The comment leader of a file, or nothing for a file that is not source.
leader_of() { # file
    local f=$1 first=
    case "$f" in
    *.c | *.cc | *.cpp | *.cxx | *.h | *.hh | *.hpp) echo '//' && return ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py) echo '#' && return ;;
    esac
    [ -f "$f" ] && IFS= read -r first <"$f" || true
    case "$first" in
    '#!'*python* | '#!'*/sh | '#!'*/sh\ * | '#!'*bash* | '#!'*' sh' | '#!'*' sh '*) echo '#' ;;
    esac
}

has_line() { # file text
    head -n "$head_lines" "$1" | grep -qF "$2"
}

# The number of lines the header goes below: a "#!" line, then a Python
# coding line ("coding:" or "coding=", PEP 263).
lines_before_header() { # file
    local f=$1 n=0 line
    { IFS= read -r line || [ -n "$line" ]; } <"$f" || { echo 0 && return; }
    case "$line" in
    '#!'*)
        n=1
        line=$(sed -n 2p "$f")
        if [[ "$line" =~ ^[[:space:]]*#.*coding[:=] ]]; then n=2; fi
        ;;
    *)
        if [[ "$line" =~ ^[[:space:]]*#.*coding[:=] ]]; then n=1; fi
        ;;
    esac
    echo "$n"
}

# A last line without its line break would run into a line put below it.
end_last_line() { # file lines-kept-above
    if [ "$2" -gt 0 ] && [ "$(wc -l <"$1")" -lt "$2" ]; then printf '\n' >>"$1"; fi
}

# Writes the file anew with the missing lines, keeping every other byte.
add_header() { # file leader
    local f=$1 leader=$2 tmp n next
    tmp=$(mktemp "$f.spdx.XXXXXX")
    if has_line "$f" 'SPDX-License-Identifier:'; then
        # Only the copyright line is missing: it goes right below the licence.
        n=$(head -n "$head_lines" "$f" | grep -nF 'SPDX-License-Identifier:' | head -n 1 | cut -d: -f1)
        end_last_line "$f" "$n"
        { head -n "$n" "$f"; printf '%s %s\n' "$leader" "$copyright_text"; tail -n +"$((n + 1))" "$f"; } >"$tmp"
    elif has_line "$f" 'SPDX-FileCopyrightText:'; then
        # Only the licence line is missing: it goes right above the copyright.
        n=$(head -n "$head_lines" "$f" | grep -nF 'SPDX-FileCopyrightText:' | head -n 1 | cut -d: -f1)
        { head -n "$((n - 1))" "$f"; printf '%s %s\n' "$leader" "$license_text"; tail -n +"$n" "$f"; } >"$tmp"
    else
        n=$(lines_before_header "$f")
        end_last_line "$f" "$n"
        next=$(sed -n "$((n + 1))p" "$f")
        {
            head -n "$n" "$f"
            printf '%s %s\n%s %s\n' "$leader" "$license_text" "$leader" "$copyright_text"
            if [ -n "$next" ]; then printf '\n'; fi
            tail -n +"$((n + 1))" "$f"
        } >"$tmp"
    fi
    chmod --reference="$f" "$tmp"
    mv "$tmp" "$f"
}

if [ $# -eq 0 ]; then
    cd "$(dirname "$0")/.."
    mapfile -d '' files < <(git ls-files -z --cached --others --exclude-standard)
else
    files=("$@")
fi

lacking=0
for f in "${files[@]}"; do
    [ -f "$f" ] && [ ! -L "$f" ] || continue
    leader=$(leader_of "$f")
    [ -n "$leader" ] || continue
    if has_line "$f" 'SPDX-License-Identifier:' && has_line "$f" 'SPDX-FileCopyrightText:'; then
        continue
    fi
    lacking=$((lacking + 1))
    if $check; then
        echo "$f"
    else
        add_header "$f" "$leader"
        echo "added: $f"
    fi
done

if $check && [ "$lacking" -gt 0 ]; then
    echo "$lacking file(s) lack the SPDX licence or copyright line (tools/spdx-headers.sh adds them)" >&2
    exit 1
fi
exit 0
