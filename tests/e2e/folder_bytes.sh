#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# The program in a folder whose name is not UTF-8: «Папка» in Windows-1251 (bytes CF E0 EF EA E0),
# as an archive made on Windows unpacks it. Started from another working directory, it reads its
# data and shows no error box. With a card's description removed, the error box names the folder
# as its owner reads it; the box's text is read as a screen reader hears it, through the
# accessibility bus of a D-Bus session of its own.
#
#   folder_bytes.sh <path-to-torival-binary> <artifacts-dir>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
e2e_program_test dbus-run-session /usr/bin/python3 -- "$@"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || abort "at-spi2-core is not installed"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || abort "python3-pyatspi is not installed"

app=$tmp/$'\xCF\xE0\xEF\xEA\xE0'
# The same folder as its owner reads it.
readable_app=$tmp/Папка
mkdir -p "$app"
cp "$binary" "$app/torival"
cp -r "$repo_cards" "$app/cards"

# The picture box on the card page, in page coordinates.
readonly KARTA_X=8 KARTA_Y=32 KARTA_W=329 KARTA_H=430

# --- A complete data folder --------------------------------------------------------------------

start_program "$app/torival"
wait_for 10 any_window_up || abort "no window titled \"$TITLE\" within 10 s (see $art/program.log)"
# An error box carries the same title; give one a moment to turn up before judging.
wait_for 3 main_window_up || true
sleep 0.5
shot folder-bytes-start.png
check "the main window alone at start, no error box (windows: $(titled_windows | wc -l))" main_window_up
win=$(titled_windows | head -n1)
if memo_shows_text "$art/folder-bytes-start.png" "$win"; then
    pass "the introduction shows (white $memo_white, dark $memo_dark pixels)"
else
    fail "no introduction shows (white $memo_white, dark $memo_dark pixels)"
fi

activate "$win"
xdotool key --clearmodifiers alt+2
sleep 0.4
xdotool type --delay 80 3
sleep 1
shot folder-bytes-card-3.png
geo=($(window_geometry "$win"))
stats=($(region_stats "$art/folder-bytes-card-3.png" $KARTA_W $KARTA_H \
    $((geo[0] + PAGE_X + KARTA_X)) $((geo[1] + PAGE_Y + KARTA_Y))))
expected=$(picture_mean "$app/cards/img/3.gif")
dist=$(colour_distance "${stats[*]:0:3}" "$expected")
check "card 3's picture shows (mean ${stats[*]:0:3} vs $expected, sd ${stats[3]}), no error box" \
    eval 'awk -v d="$dist" -v sd="${stats[3]}" "BEGIN { exit !(d <= 24 && sd > 0.03) }" && main_window_up'
close_and_reap "a complete data folder"

# --- A description missing: what the error box says -------------------------------------------

rm "$app/cards/des/5.txt"

# Runs inside the D-Bus session: the accessibility bus, the program, card 5 picked, and the box's
# text as the tree gives it, written to $art/error-box.txt.
session() {
    source "$here/lib.sh"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$art/at-spi.log" 2>&1 &
    local bus=$! rc=0
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    if start_main_window "$app/torival"; then
        xdotool key --clearmodifiers alt+2
        sleep 0.4
        xdotool type --delay 80 5
        /usr/bin/python3 - "$app_pid" >"$art/error-box.txt" <<'PY' || rc=$?
import sys, time
import pyatspi
from gi.repository import GLib

pid = int(sys.argv[1])


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def box_text():
    for application in pyatspi.Registry.getDesktop(0):
        try:
            if application is None or application.get_process_id() != pid:
                continue
            for node in walk(application):
                if node.getRoleName() == "label" and node.name.startswith("Cannot open file"):
                    return node.name
        except Exception:
            pass
    return None


context = GLib.MainContext.default()
deadline = time.monotonic() + 10
while time.monotonic() < deadline:
    while context.pending():
        context.iteration(False)
    text = box_text()
    if text is not None:
        sys.stdout.buffer.write(text.encode("utf-8"))
        sys.exit(0)
    time.sleep(0.2)
sys.exit(1)
PY
        shot folder-bytes-error-box.png
        xdotool key Return
        sleep 0.4
        wmctrl -c "$TITLE" || true
        wait_for 5 program_gone || true
    else
        echo "no main window within 10 s"
        rc=1
    fi
    stop_pid "$app_pid"
    stop_pid "$bus"
    return $rc
}
export -f session
export tmp art app here
: >"$art/error-box.txt"
dbus-run-session -- bash -c session >>"$art/session.log" 2>&1 || true

box_text=$(<"$art/error-box.txt")
names_folder() { [[ $box_text == "Cannot open file \"$readable_app/cards/des/5.txt\". "* ]]; }
# U+FFFD in UTF-8: what a name not decoded stands as.
no_replacement() { [[ -n $box_text && $box_text != *$'\xEF\xBF\xBD'* ]]; }
check "picking card 5 brings up the error box, its text read from the tree: «$box_text»" \
    [ -n "$box_text" ]
check "the box names the description's path with the folder as «Папка»" names_folder
check "the box's text holds no replacement character" no_replacement

finish
