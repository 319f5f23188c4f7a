#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# What a screen reader hears: the real program on a private X server, inside a D-Bus session
# with the accessibility bus, read through the accessibility tree by accessibility.py. The
# dumps of the tree stay in the artifacts folder.
#
#   accessibility.sh <path-to-torival-binary> <artifacts-dir>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
e2e_program_test dbus-run-session setxkbmap /usr/bin/python3 -- "$@"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || abort "at-spi2-core is not installed"

# The session's bus and its accessibility bus end with the session.
rc=0
dbus-run-session -- bash "$here/accessibility-session.sh" "$binary" "$art" "$tmp" \
    2>>"$art/dbus.log" || rc=$?
finished=yes # the session reports its own checks
exit $rc
