#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Brevanta developers

# Installs the build into a temporary prefix outside the build tree and checks
# the installed tree.
#
#   installed_tree_test.sh CHECK BUILD_DIR VERSION PKGLIBDIR
#
#   PKGLIBDIR is libtolvex's private folder below the prefix, e.g.
#   lib/x86_64-linux-gnu/brevanta.
#
#   tree      the files a desktop needs are there; the manual pages format
#             cleanly; the library has its SONAME;
#             the programs carry no runpath (the window opens the library
#             by path);
#             from a folder outside the build tree, brevanta-conjugate
#             conjugates "go", loading neither libtolvex (its code is linked
#             in) nor anything from the build tree
#   start     brevanta starts from there (offscreen) and runs until stopped,
#             with the installed library loaded
#   cli       --help and --version of both installed programs
#   desktop   desktop-file-validate on the installed menu entry
#   metainfo  appstreamcli validate on the installed metainfo
#
# The Debian package is checked by tools/package-check.sh.
#
# Exit status 77 means skipped (a validator is not installed).
set -uo pipefail

check=$1
build=$(cd "$2" && pwd -P)
version=$3
pkglibdir=$4
app_id=cz.brevanta.Brevanta

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

skip_without() { # program package
    if ! command -v "$1" >/dev/null 2>&1; then
        echo "SKIP: $1 is not installed (Debian package $2); the installed file is not validated."
        exit 77
    fi
}

case "$check" in
tree | start | cli) ;;
desktop) skip_without desktop-file-validate desktop-file-utils ;;
metainfo) skip_without appstreamcli appstream ;;
*)
    echo "unknown check: $check" >&2
    exit 2
    ;;
esac

tmp=$(mktemp -d "${TMPDIR:-/tmp}/brevanta-install.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

prefix=$tmp/prefix
if ! cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
    cat "$tmp/install.log" >&2
    echo "FAIL: cmake --install $build --prefix $prefix" >&2
    exit 1
fi
# Every program below runs from here: outside the build tree, with no help
# from the environment in finding the library.
mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere" || exit 1
unset LD_LIBRARY_PATH

# The files the loader mapped, by the trace files of LD_DEBUG=files.
loaded_files() { # trace-files...
    cat "$@" 2>/dev/null | sed -n 's/.*file=\([^ ]*\) .*generating link map.*/\1/p' | sort -u
}

# Fails unless the loader's trace (LD_DEBUG=files) shows the installed
# libtolvex mapped and nothing at all mapped from the build tree.
check_loaded_library() { # program trace-files...
    local program=$1 loaded
    shift
    loaded=$(loaded_files "$@")
    grep -q "^$prefix/$pkglibdir/libtolvex.so.0$" <<<"$loaded" ||
        fail "$program did not load $prefix/$pkglibdir/libtolvex.so.0 but: $(grep tolvex <<<"$loaded")"
    if grep -q "^$build/" <<<"$loaded"; then
        fail "$program loaded from the build tree: $(grep "^$build/" <<<"$loaded")"
    fi
}

case "$check" in
tree)
    expected=(
        "bin/brevanta"
        "bin/brevanta-conjugate"
        "$pkglibdir/libtolvex.so.0"
        "share/applications/$app_id.desktop"
        "share/metainfo/$app_id.metainfo.xml"
        "share/icons/hicolor/scalable/apps/$app_id.svg"
        "share/man/man1/brevanta.1.gz"
        "share/man/man1/brevanta-conjugate.1.gz"
    )
    for size in 16 32 48 64 128 256; do
        expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
    done
    for f in "${expected[@]}"; do
        [ -f "$prefix/$f" ] || fail "not installed: $f"
    done
    for f in bin/brevanta bin/brevanta-conjugate; do
        [ -x "$prefix/$f" ] || fail "not executable: $f"
    done
    # A PNG's size is in its header: bytes 17-24 hold width and height.
    for size in 16 32 48 64 128 256; do
        png=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
        [ -f "$png" ] || continue
        read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
            awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
        [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x${h}, not ${size}x${size}"
    done

    if command -v readelf >/dev/null 2>&1; then
        lib=$prefix/$pkglibdir/libtolvex.so.0
        if [ -f "$lib" ]; then
            readelf -d "$lib" | grep -q 'Library soname: \[libtolvex.so.0\]' ||
                fail "libtolvex.so.0 lacks the SONAME libtolvex.so.0"
        fi
        for exe in brevanta brevanta-conjugate; do
            [ -f "$prefix/bin/$exe" ] || continue
            # A runpath would only widen the loader's search: nothing is linked
            # from our own folders.
            runpath=$(readelf -d "$prefix/bin/$exe" | sed -n 's/.*Library \(runpath\|rpath\): \[\(.*\)\]/\2/p')
            [ -z "$runpath" ] || fail "$exe: has the runpath '$runpath'"
        done
    else
        echo "note: readelf not found; SONAME and runpath not checked"
    fi

    # The conjugator has the verb library's code linked in: the loader's
    # trace shows it loads neither libtolvex nor anything of the build tree.
    if out=$(LD_DEBUG=files LD_DEBUG_OUTPUT=$tmp/ld-conjugate "$prefix/bin/brevanta-conjugate" go 2>"$tmp/err"); then
        grep -q went <<<"$out" || fail "brevanta-conjugate go: no 'went' in: $out"
    else
        fail "brevanta-conjugate go failed: $(cat "$tmp/err")"
    fi
    loaded=$(loaded_files "$tmp"/ld-conjugate.*)
    if grep -q -e tolvex -e "^$build/" <<<"$loaded"; then
        fail "brevanta-conjugate loaded: $(grep -e tolvex -e "^$build/" <<<"$loaded")"
    fi

    # The manual pages format without a warning and have a NAME line that
    # man's index (whatis, apropos) can read.
    for page in brevanta brevanta-conjugate; do
        gz=$prefix/share/man/man1/$page.1.gz
        [ -f "$gz" ] || continue
        if command -v groff >/dev/null 2>&1; then
            warnings=$(gzip -dc "$gz" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)
            [ -z "$warnings" ] || fail "$page.1: groff warns: $warnings"
        fi
        if command -v lexgrog >/dev/null 2>&1; then
            lexgrog "$gz" | grep -q "\"$page - " || fail "$page.1: no NAME line for $page"
        fi
    done

    metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
    if [ -f "$metainfo" ]; then
        grep -q "<release version=\"$version\"" "$metainfo" ||
            fail "the metainfo has no release entry for version $version"
    fi
    ;;

start)
    # The program runs until it is stopped; an error box would wait as well,
    # but then the library was not loaded.
    LD_DEBUG=files LD_DEBUG_OUTPUT=$tmp/ld-brevanta QT_QPA_PLATFORM=offscreen \
        timeout 10 "$prefix/bin/brevanta" >"$tmp/out" 2>&1
    status=$?
    [ "$status" -eq 124 ] || fail "brevanta ended by itself with status $status: $(cat "$tmp/out")"
    check_loaded_library brevanta "$tmp"/ld-brevanta.*
    ;;

cli)
    # Should brevanta start its window instead of answering, the timeout
    # ends it.
    run() { LC_ALL=C.UTF-8 LANGUAGE= QT_QPA_PLATFORM=offscreen timeout 10 "$prefix/bin/$exe" "$@"; }
    for exe in brevanta brevanta-conjugate; do
        if out=$(run --version 2>&1); then
            grep -q -- "$version" <<<"$out" || fail "$exe --version does not name $version: $out"
        else
            fail "$exe --version exited with $?: $out"
        fi
        if out=$(run --help 2>&1); then
            grep -q -- "$exe" <<<"$out" || fail "$exe --help does not name the program: $out"
            grep -q -- "--version" <<<"$out" || fail "$exe --help does not list --version: $out"
        else
            fail "$exe --help exited with $?: $out"
        fi
    done
    ;;

desktop)
    desktop=$prefix/share/applications/$app_id.desktop
    [ -f "$desktop" ] || {
        echo "FAIL: not installed: $desktop" >&2
        exit 1
    }
    desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
    # The entry must start the installed program and name an installed icon.
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
        fail "Icon=$icon has no installed scalable icon"
    grep -q '^Categories=Education;Languages;$' "$desktop" || fail "Categories are not Education;Languages;"
    grep -q '^Name\[cs\]=' "$desktop" && grep -q '^Comment\[cs\]=' "$desktop" ||
        fail "no Czech name or comment"
    ;;

metainfo)
    metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
    [ -f "$metainfo" ] || {
        echo "FAIL: not installed: $metainfo" >&2
        exit 1
    }
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate --no-net $metainfo"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $app_id.desktop"
    [ -f "$prefix/share/applications/$app_id.desktop" ] || fail "the launchable $app_id.desktop is not installed"
    ;;
esac

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "ok: $check"
