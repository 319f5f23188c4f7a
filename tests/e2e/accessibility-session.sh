#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# Inside the D-Bus session of accessibility.sh: the accessibility bus, the program with its
# accessibility on, and the reader.
#
#   accessibility-session.sh <binary> <artifacts-dir> <scratch-dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
binary=$1 art=$2 tmp=$3

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$art/at-spi.log" 2>&1 &
bus=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$binary"
rc=0
if wait_for 10 main_window_up; then
    /usr/bin/python3 "$here/accessibility.py" "$app_pid" "$(one_window)" "$art" \
        "$(cd "$here/../.." && pwd)" || rc=$?
else
    echo "FAIL - no window within 10 s (see $art/program.log)"
    rc=1
fi
stop_pid "$app_pid"
stop_pid "$bus"
exit $rc
