#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Brevanta developers

# Sets up a Debian machine for Brevanta (installing only what is missing),
# builds it, and then either starts the program or runs every test.
#
#   tools/dev.sh run    install, build, start the program
#   tools/dev.sh test   install, build, run every test with ctest
#   tools/dev.sh sanitize   the tests once more, built with ASan and UBSan
#   tools/dev.sh deps   only install what is missing (tools/package-check.sh)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2 fontconfig
    clang libclang-rt-14-dev
    desktop-file-utils appstream dpkg-dev file
    # dictionary: zlib for dictzip, Hunspell with the English and Czech
    # dictionaries, Debian's FreeDict data, and dictd/dict for its benchmark
    zlib1g-dev libhunspell-dev hunspell-en-us hunspell-en-gb hunspell-cs
    dict-freedict-eng-ces dict-freedict-ces-eng dictd dict
    # pronunciation: Qt TextToSpeech (its CMake files need Qt6QmlIntegration
    # from qt6-declarative-dev), the speech-dispatcher plugin and voice, and
    # espeak-ng for the check of the phrases sent
    qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
    speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
    # pdftotext, for the test that reads a printed page back
    poppler-utils
    # SCOWL word lists that the verb forms are checked against (with Hunspell's
    # en_US and en_GB), and WordNet, which the verb-list generators read
    wamerican-huge wbritish-huge wordnet-base
    # Qt's own Czech translations (file and message dialogs)
    qt6-translations-l10n
    # compiler cache: a second build of the same sources (another clone, the
    # sanitizer build after a change) takes its objects from it
    ccache
    # the Debian package and its checks
    build-essential debhelper lintian devscripts blhc
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

build() { # build_dir [cmake options...]
    local dir=$1
    shift
    local launcher=()
    if command -v ccache >/dev/null; then
        # Paths below the checkout are hashed relative to it, so that every
        # clone of the project shares the cached objects.
        export CCACHE_BASEDIR=$here CCACHE_NOHASHDIR=true
        launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@"
    cmake --build "$dir"
}

run_tests() { # build_dir
    (cd "$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
}

case "${1:-}" in
run)
    install_missing
    build build
    exec build/bin/brevanta
    ;;
test)
    install_missing
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREVANTA_WERROR=ON
    run_tests build
    ;;
sanitize)
    install_missing
    build build-asan -DCMAKE_BUILD_TYPE=Debug -DBREVANTA_SANITIZE=ON -DBREVANTA_BUILD_BENCH=OFF -DBREVANTA_WERROR=ON
    # Qt and fontconfig keep caches alive until exit; leaks are checked in the
    # library's own tests, not across the toolkit.
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_tests build-asan
    ;;
deps)
    install_missing
    ;;
*)
    echo "usage: tools/dev.sh run|test|sanitize|deps" >&2
    exit 2
    ;;
esac
