#!/usr/bin/env bash
# Builds the Debian package of Brevanta from this source tree:
#
#   packaging/build-deb.sh [build-dir]     (default: build-deb)
#
# A release build installed under /usr, so the library goes to Debian's
# multiarch folder; no tests or benchmarks. Prints the package's path.
# Needs dpkg-dev (dpkg-shlibdeps) and file besides the build tools.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-deb}
cd "$here"

for tool in dpkg-shlibdeps file cpack; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "build-deb.sh: $tool is missing (Debian packages dpkg-dev, file, cmake)" >&2
        exit 1
    fi
done

cmake -S . -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX=/usr \
    -DBREVANTA_BUILD_TESTS=OFF \
    -DBREVANTA_BUILD_BENCH=OFF
cmake --build "$build"
(cd "$build" && cpack -G DEB)
ls -1 "$here/$build"/brevanta_*.deb 2>/dev/null || ls -1 "$build"/brevanta_*.deb
