#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# Set-up on a Debian 12 machine, as root: installs the packages that are missing, builds,
# then starts the program (`setup.sh run`) or runs every test (`setup.sh test`: the tests of
# the build, the unit tests again in a sanitizer build, the fuzz targets over their seeds).
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
# What building and running the program need.
packages=(
    cmake ninja-build g++ pkg-config                    # build tools
    qt6-base-dev libgif-dev libjpeg62-turbo-dev libstemmer-dev libsqlite3-dev  # libraries
    fonts-paratype                                      # the window's font
    qt6-translations-l10n                               # Qt's own texts in Russian
)
case $mode in
# Each option is given, not left to the cache: a build folder that `test` configured keeps
# its warnings-as-errors and benchmarks otherwise.
run) options=(-DBUILD_TESTING=OFF -DTORIVAL_WERROR=OFF -DTORIVAL_BUILD_BENCH=OFF) ;;
test)
    packages+=(
        fonts-dejavu-core                               # lettering in fixtures
        xvfb xauth openbox xdotool wmctrl x11-utils x11-xkb-utils imagemagick  # end-to-end tests
        dbus-daemon at-spi2-core python3-pyatspi         # what a screen reader hears
        qt6-gtk-platformtheme                           # a dark GTK desktop, reproduced
        python3-xlib strace                             # the random session, the no-write check
        poppler-utils xclip sqlite3                     # the spread's PDF file, clipboard, journal
        faketime                                        # the study page's screenshots, days apart
        tesseract-ocr                                   # the error box read back (English data included)
        valgrind                                        # memory checks of the decoders
        clang libclang-rt-14-dev                        # the fuzz targets
        libxcb1-dev                                     # start-up benchmark
        reuse desktop-file-utils appstream man-db groff-base  # licences, desktop files, man page
        dpkg-dev file lintian                           # the Debian package and its checks
    )
    # node and npm for the scheduler's reference, ts-fsrs (tests/reference/fsrs); a node the
    # machine has already, with its own npm, is kept.
    command -v node >/dev/null || packages+=(nodejs)
    command -v npm >/dev/null || packages+=(npm)
    # Warnings fail the build here; the benchmarks are built so that they keep compiling.
    options=(-DBUILD_TESTING=ON -DTORIVAL_BUILD_BENCH=ON -DTORIVAL_WERROR=ON)
    ;;
*)
    echo "usage: setup.sh [run|test]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if ((${#missing[@]})); then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

if [[ $mode == test ]]; then
    # ts-fsrs as the lock pins it, which tst_fsrs runs to check the study page's scheduler.
    (cd tests/reference/fsrs && npm ci --no-audit --no-fund)
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
cmake --build build

case $mode in
run) exec build/bin/torival ;;
test)
    status=0
    (cd build && ctest --output-on-failure) || status=1
    # The unit tests again under AddressSanitizer and UBSan, where any fault they see fails.
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
        -DTORIVAL_SANITIZE=ON -DTORIVAL_WERROR=ON
    cmake --build build-asan
    (cd build-asan && ctest -L unit --output-on-failure) || status=1
    # The fuzz targets, built with clang, each run once over its corpus of seeds.
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
        -DCMAKE_CXX_COMPILER=clang++ -DTORIVAL_BUILD_FUZZ=ON -DTORIVAL_WERROR=ON
    cmake --build build-fuzz --target fuzz_gif_picture fuzz_jpeg fuzz_text fuzz_settings
    (cd build-fuzz && ctest --output-on-failure) || status=1
    exit "$status"
    ;;
esac
