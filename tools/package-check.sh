#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Brevanta developers

# Checks the Debian package as a distribution's reviewer would:
#
#   tools/package-check.sh [output-dir]     (default: build-deb)
#
#  1. builds the source and binary packages (packaging/build-deb.sh);
#  2. lintian on all of them (source, binary, debug symbols): no error, no
#     warning; the infos are shown;
#  3. the binary package's fields and files: dependencies read from the
#     binaries, libtolvex in its private folder, nothing outside /usr;
#  4. blhc on the build's log: every compile and link line had Debian's
#     hardening flags;
#  5. installs it on this machine (apt-get install ./brevanta_*.deb), then
#     desktop-file-validate, appstreamcli validate --no-net and hardening-check
#     on the installed files; starts brevanta offscreen and
#     brevanta-conjugate go, the window using the installed library (the
#     conjugator has its code linked in);
#  6. purges it and checks that none of its files is left.
#
# Installing needs root (or sudo). A brevanta package installed before is not
# touched: the check stops instead.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
out=${1:-build-deb}
app_id=cz.brevanta.Brevanta

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
# Other programs may be using dpkg at the same moment.
apt_get() { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 "$@"; }

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
step() { echo "== $*"; }

installed() { dpkg-query -W -f='${Status}' brevanta 2>/dev/null | grep -q 'install ok installed'; }
if installed; then
    echo "package-check.sh: brevanta is installed on this machine; remove it first (the check installs and purges its own)" >&2
    exit 1
fi

tools/dev.sh deps

step "building the packages"
mkdir -p "$out"
out=$(cd "$out" && pwd)
log=$out/build.log
# The build's log (standard error) is shown and kept for blhc.
packaging/build-deb.sh "$out" 2>&1 >"$out/deb-path" | tee "$log"
deb=$(cat "$out/deb-path")
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
pkglibdir=/usr/lib/$multiarch/brevanta
changes=$out/brevanta_${version}_${arch}.changes
echo "$deb"

step "versions"
cmake_version=$(sed -n 's/^project(Brevanta VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)
[ "$version" = "$cmake_version" ] ||
    fail "debian/changelog says $version, CMakeLists.txt says $cmake_version"
grep -q "<release version=\"$version\"" packaging/$app_id.metainfo.xml ||
    fail "the metainfo has no release entry for $version"

step "lintian"
# --fail-on: an error or a warning fails; infos are shown but pass.
if ! lintian --fail-on error,warning --display-info --tag-display-limit 0 "$changes"; then
    fail "lintian reports errors or warnings on $changes"
fi

step "the package's fields and files"
field() { dpkg-deb -f "$deb" "$1"; }
depends=$(field Depends)
# Read from the binaries' libraries: the toolkit's and the C library's
# packages with their version floors; named by hand: what is loaded by other
# means (the platform plugin, the pages' font).
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ ", $depends" == *", $package (>= "* ]] || fail "Depends lacks $package with a version: $depends"
done
for package in qt6-qpa-plugins fonts-liberation2; do
    [[ ", $depends," == *", $package,"* ]] || fail "Depends lacks $package: $depends"
done
# The recommended packages must exist, or apt would skip them silently.
IFS=', ' read -r -a recommends <<<"$(field Recommends | tr '|\n' ', ' | sed 's/([^)]*)//g')"
[ ${#recommends[@]} -gt 0 ] || fail "no Recommends"
known() { apt-cache show --no-all-versions "$1" >/dev/null 2>&1; }
lists_updated=false
for package in "${recommends[@]}"; do
    if ! known "$package" && ! $lists_updated; then
        # A machine whose package lists were never fetched knows nothing.
        apt_get update -qq
        lists_updated=true
    fi
    known "$package" || fail "Recommends $package, which apt does not know"
done
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/brevanta ./usr/bin/brevanta-conjugate ".$pkglibdir/libtolvex.so.0" \
    "./usr/share/applications/$app_id.desktop" "./usr/share/metainfo/$app_id.metainfo.xml" \
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "./usr/share/icons/hicolor/16x16/apps/$app_id.png" \
    "./usr/share/icons/hicolor/256x256/apps/$app_id.png" \
    ./usr/share/man/man1/brevanta.1.gz ./usr/share/man/man1/brevanta-conjugate.1.gz \
    ./usr/share/doc/brevanta/copyright ./usr/share/doc/brevanta/changelog.gz; do
    grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
if grep -q "^\./usr/lib/$multiarch/libtolvex" <<<"$contents"; then
    fail "libtolvex is in the public library folder: $(grep libtolvex <<<"$contents")"
fi
outside=$(grep -v -e '^\./usr/' -e '^\./$' <<<"$contents" || true)
[ -z "$outside" ] || fail "the package installs outside /usr: $outside"

step "blhc on the build log"
# --debian: Debian's compiler makes position-independent executables without
# being asked.
blhc --all --debian "$log" || fail "blhc: a compile or link line lacks a hardening flag"

step "installing $deb"
tmp=$(mktemp -d "${TMPDIR:-/tmp}/brevanta-package.XXXXXX")
cleanup() {
    # A check that failed half-way leaves no package behind.
    if installed; then apt_get purge -y -qq brevanta >/dev/null || true; fi
    rm -rf "$tmp"
}
trap cleanup EXIT
# Without the recommended dictionaries and speech: they are not needed to run,
# and each would start services and cost CI minutes.
apt_get install -y -qq --no-install-recommends "$deb"
installed || fail "brevanta is not installed after apt-get install"

step "validators"
desktop-file-validate "/usr/share/applications/$app_id.desktop" ||
    fail "desktop-file-validate"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli validate --no-net"

step "hardening-check"
binaries=(/usr/bin/brevanta /usr/bin/brevanta-conjugate "$pkglibdir/libtolvex.so.0")
# Every line, for the log.
hardening-check "${binaries[@]}" || true
# The verdict leaves out two lines that no binary of Debian 12 can pass:
#  - "Control flow integrity" looks for the IBT/SHSTK mark, which the linker
#    sets only if every object carries it, and the C library's start files
#    (crt1.o, crti.o) of Debian 12 do not (/usr/bin/ls fails this line too);
#  - "Fortify Source functions" says "no" when a binary calls only libc
#    functions the compiler could not check (memcpy and memmove into buffers
#    of unknown size, from the C++ library's strings and vectors), which its
#    own manual calls a false alarm. That the whole build had
#    -D_FORTIFY_SOURCE=2 is what blhc checked above.
hardening-check --nocfprotection --nofortify --quiet "${binaries[@]}" || fail "hardening-check"

step "running the installed programs"
# From an empty folder: the window writes its notes file into the working
# directory when it is stopped.
cd "$tmp"
unset LD_LIBRARY_PATH
loaded_private_library() { # trace-files...
    cat "$@" 2>/dev/null | grep -q "file=$pkglibdir/libtolvex.so.0 .*generating link map"
}
if out_version=$(QT_QPA_PLATFORM=offscreen timeout 10 brevanta --version 2>&1); then
    [ "$out_version" = "Brevanta $version" ] || fail "brevanta --version says: $out_version"
else
    fail "brevanta --version: $out_version"
fi
# The window runs until it is stopped: the timeout is the good end.
status=0
LD_DEBUG=files LD_DEBUG_OUTPUT=$tmp/ld-brevanta QT_QPA_PLATFORM=offscreen \
    timeout 5 brevanta >"$tmp/brevanta.out" 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "brevanta ended by itself with status $status: $(cat "$tmp/brevanta.out")"
loaded_private_library "$tmp"/ld-brevanta.* || fail "brevanta did not load $pkglibdir/libtolvex.so.0"
if conjugated=$(LD_DEBUG=files LD_DEBUG_OUTPUT=$tmp/ld-conjugate brevanta-conjugate go 2>&1); then
    grep -q went <<<"$conjugated" || fail "brevanta-conjugate go: no 'went' in: $conjugated"
else
    fail "brevanta-conjugate go: $conjugated"
fi
# Its copy of the verb library's code is linked in.
if cat "$tmp"/ld-conjugate.* 2>/dev/null | grep -q "file=.*tolvex.*generating link map"; then
    fail "brevanta-conjugate loaded libtolvex, whose code it has linked in"
fi
cd "$here"

step "purging"
apt_get purge -y -qq brevanta
if dpkg-query -W -f='${Status}' brevanta 2>/dev/null | grep -qv 'not-installed'; then
    fail "dpkg still knows brevanta: $(dpkg-query -W -f='${Status}' brevanta)"
fi
# Every file and every folder of its own (shared folders like
# /usr/share/applications stay).
while IFS= read -r path; do
    path=${path#.}
    path=${path%/}
    [ -n "$path" ] || continue
    if [ -f "$path" ] || [ -L "$path" ]; then
        fail "left after purge: $path"
    elif [ -d "$path" ] && [[ "$path" == *brevanta* ]]; then
        fail "folder left after purge: $path"
    fi
done <<<"$contents"
leftovers=$(ls /var/lib/dpkg/info/brevanta.* /var/lib/dpkg/info/brevanta:* 2>/dev/null || true)
[ -z "$leftovers" ] || fail "dpkg's records left after purge: $leftovers"

if [ "$failures" -gt 0 ]; then
    echo "package-check.sh: $failures check(s) failed" >&2
    exit 1
fi
echo "package-check.sh: all checks passed ($deb)"
