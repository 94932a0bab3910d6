#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Brevanta developers
#
# Builds the Debian packages of Brevanta from this source tree with
# dpkg-buildpackage (the rules are in debian/):
#
#   packaging/build-deb.sh [output-dir]     (default: build-deb)
#
# The tree's files (tracked and new ones, not what git ignores) are copied to
# <output-dir>/src/brevanta-<version> and built there, so that neither an old
# build folder ends up in the source package nor the build's leftovers in the
# working tree. <output-dir> receives the source package (.dsc, .tar.xz), the
# binary packages (.deb and the debug symbols' .ddeb), .buildinfo and .changes.
# The build's log goes to standard error; the path of brevanta's .deb is
# printed last, on standard output.
#
# The unit tests are neither built nor run (DEB_BUILD_OPTIONS=nocheck):
# tools/dev.sh test runs them on its own build. To build and run them here as
# well, set DEB_BUILD_OPTIONS yourself, even to nothing (DEB_BUILD_OPTIONS=).
# What the build needs is debian/control's Build-Depends: dpkg-buildpackage
# names what is missing, tools/dev.sh deps installs it.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
out=${1:-build-deb}

for tool in dpkg-buildpackage dpkg-parsechangelog dh; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "build-deb.sh: $tool is missing (Debian packages dpkg-dev, debhelper)" >&2
        exit 1
    fi
done

version=$(dpkg-parsechangelog -SVersion)
mkdir -p "$out"
out=$(cd "$out" && pwd)
src=$out/src/brevanta-$version
rm -rf "$out/src"
rm -f "$out"/brevanta_"$version"* "$out"/brevanta-dbgsym_"$version"_*
mkdir -p "$src"

# The output folder may lie inside the tree; it never goes into the copy.
case "$out/" in
"$here"/*) out_in_tree=./${out#"$here"/} ;;
*) out_in_tree= ;;
esac
if git -C "$here" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$here" ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do
            # A tracked file deleted in the working tree is not copied.
            [ -e "$f" ] || [ -L "$f" ] || continue
            [ -n "$out_in_tree" ] && [[ "./$f" == "$out_in_tree"/* ]] && continue
            printf '%s\0' "$f"
        done |
        tar -C "$here" --null --no-recursion -T - -cf - | tar -C "$src" -xf -
else
    # An unpacked source package: everything but build folders.
    tar -C "$here" --anchored --exclude=./.git --exclude='./build*' --exclude='./obj-*' \
        ${out_in_tree:+--exclude="$out_in_tree"} -cf - . | tar -C "$src" -xf -
fi

profiles=()
opts=${DEB_BUILD_OPTIONS-nocheck}
if [[ " $opts " == *" nocheck "* ]]; then
    # The tests' own build dependencies are then not needed either.
    profiles=(-Pnocheck)
fi
(cd "$src" && DEB_BUILD_OPTIONS=$opts dpkg-buildpackage -us -uc -Jauto "${profiles[@]}") >&2
# dpkg-buildpackage writes beside the source folder; the .changes names the
# files without a folder, so they move together.
find "$out/src" -maxdepth 1 -type f -exec mv -t "$out" {} +

debs=("$out"/brevanta_"$version"_*.deb)
[ -f "${debs[0]}" ] || {
    echo "build-deb.sh: dpkg-buildpackage made no brevanta_${version}_*.deb in $out" >&2
    exit 1
}
echo "${debs[0]}"
