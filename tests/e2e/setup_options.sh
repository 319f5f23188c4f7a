#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# setup.sh gives CMake every option its mode needs, so that `run` after `test` in the same build
# folder does not keep the test build's warnings-as-errors and benchmarks from the cache.
# setup.sh runs from a copy with cmake, dpkg-query and the program stubbed: it installs,
# builds and starts nothing.
#
#   setup_options.sh <setup.sh>
set -euo pipefail

[[ $# -eq 1 && -f $1 ]] || { echo "usage: $0 <setup.sh>" >&2; exit 2; }
tmp=$(mktemp -d "${TMPDIR:-/tmp}/torival-setup.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

mkdir -p "$tmp/repo/build/bin" "$tmp/stubs"
cp "$1" "$tmp/repo/setup.sh"
printf '#!/bin/sh\necho "$*" >>"%s/cmake.log"\n' "$tmp" >"$tmp/stubs/cmake"
printf '#!/bin/sh\necho "install ok installed"\n' >"$tmp/stubs/dpkg-query"
printf '#!/bin/sh\nexit 0\n' >"$tmp/repo/build/bin/torival"
chmod +x "$tmp/stubs/cmake" "$tmp/stubs/dpkg-query" "$tmp/repo/build/bin/torival"

PATH=$tmp/stubs:$PATH bash "$tmp/repo/setup.sh" run
configure=$(grep -- '-S \. -B build ' "$tmp/cmake.log" || true)
status=0
for option in -DBUILD_TESTING=OFF -DTORIVAL_WERROR=OFF -DTORIVAL_BUILD_BENCH=OFF; do
    if [[ " $configure " == *" $option "* ]]; then
        echo "ok   - setup.sh run configures with $option"
    else
        echo "FAIL - setup.sh run configures without $option: cmake $configure"
        status=1
    fi
done
exit "$status"
