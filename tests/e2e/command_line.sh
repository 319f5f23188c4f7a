#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# The real program's command line: its help and a refusal answer without a display, Qt's own
# options reach Qt (the offscreen platform runs with no display at all; a window geometry, a
# right-to-left layout and a style named on the command line show on a private X server).
#
#   command_line.sh <path-to-torival-binary> <artifacts-dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
e2e_program_test -- "$@"

app=$tmp/app
mkdir -p "$app"
cp "$binary" "$app/torival"
cp -r "$repo_cards" "$app/cards"

# run_bare <args...>: the program with no display at all; sets $out, $err and $rc.
run_bare() {
    rc=0
    (cd "$tmp/elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$app/torival" "$@" \
        >"$tmp/out" 2>"$tmp/err") || rc=$?
    out=$(<"$tmp/out") err=$(<"$tmp/err")
}

# --- Answers without a display -----------------------------------------------------------------

run_bare -platform offscreen --help
check "--help after a Qt option answers without a display, naming Qt's options (exit $rc)" \
    eval '((rc == 0)) && [[ -z $err && $out == Использование:* && $out == *"параметры Qt:"* ]]'
run_bare --colour
check "an unknown option is refused with exit code 2, on standard error ($rc: ${err%%$'\n'*})" \
    eval '((rc == 2)) && [[ -z $out && $err == *"неизвестный параметр «--colour»"* ]]'
run_bare -platform
check "Qt's option without its value is refused with exit code 2 ($rc: ${err%%$'\n'*})" \
    eval '((rc == 2)) && [[ -z $out && $err == *"«-platform»"* ]]'

# --- The offscreen platform: no display needed -------------------------------------------------

(cd "$tmp/elsewhere" && exec env -u DISPLAY -u WAYLAND_DISPLAY "$app/torival" -platform offscreen) \
    >"$art/offscreen.log" 2>&1 &
app_pid=$!
sleep 3
check "-platform offscreen starts with no display and keeps running" kill -0 "$app_pid"
check "-platform offscreen opens no window on the X server" eval '[[ -z $(titled_windows) ]]'
stop_pid "$app_pid"
app_pid=""

# --- Qt's options under X ------------------------------------------------------------------------

# The card page, where the description's scroll bar and the list's arrow show the layout.
card_page() { # card_page <screenshot>; sets geo to the window's client area
    activate "$(one_window)"
    xdotool key --clearmodifiers ctrl+Tab
    sleep 0.5
    geo=($(window_geometry "$(one_window)"))
    shot "$1"
}
# The description's scroll bar: the 13-pixel strip at its left or right edge is not the pure
# white of the text area.
scroll_bar_at() { # scroll_bar_at <screenshot> left|right
    local x=$((geo[0] + PAGE_X + 362)) white
    [[ $2 == right ]] && x=$((geo[0] + PAGE_X + 361 + 415 - 15))
    white=$(count_pixels "$art/$1" 13 300 "$x" $((geo[1] + PAGE_Y + 100)) \
        'r == 255 && g == 255 && b == 255')
    ((white < 13 * 300 / 2))
}

start_main_window "$app/torival" || abort "no main window within 10 s (see $art/program.log)"
card_page plain.png
plain_geo=("${geo[@]}")
check "without options the description's scroll bar is on the right" scroll_bar_at plain.png right
close_and_reap "no options"

start_main_window "$app/torival" -qwindowgeometry +100+60 ||
    abort "no main window with -qwindowgeometry within 10 s (see $art/program.log)"
geo=($(window_geometry "$(one_window)"))
shot geometry.png
# The window manager's frame adds its border and title above and beside the client area.
check "-qwindowgeometry +100+60 puts the window there (client at ${geo[0]},${geo[1]})" \
    eval '((geo[0] >= 100 && geo[0] <= 110 && geo[1] >= 60 && geo[1] <= 90))'
close_and_reap "-qwindowgeometry"

start_main_window "$app/torival" --reverse ||
    abort "no main window with --reverse within 10 s (see $art/program.log)"
card_page reverse.png
check "--reverse lays the window out right to left: the scroll bar is on the left" \
    scroll_bar_at reverse.png left
close_and_reap "--reverse"

start_main_window "$app/torival" -style=windows ||
    abort "no main window with -style=windows within 10 s (see $art/program.log)"
card_page style.png
# The card list's field, drawn by the style.
field() { # field <screenshot> <client x> <client y>
    convert "$art/$1" -crop "415x21+$(($2 + PAGE_X + 360))+$(($3 + PAGE_Y + 15))" +repage "$tmp/$1"
}
field plain.png "${plain_geo[0]}" "${plain_geo[1]}"
field style.png "${geo[0]}" "${geo[1]}"
changed=$(compare -metric AE "$tmp/plain.png" "$tmp/style.png" null: 2>&1 || true)
check "-style=windows draws the controls in that style ($changed pixels of the list's field differ)" \
    eval '((${changed%%.*} > 200))'
fields_white=$(count_pixels "$art/style.png" 415 21 $((geo[0] + PAGE_X + 360)) $((geo[1] + PAGE_Y + 15)) "$white_test")
check "the window keeps its light face in that style ($fields_white white pixels in the list's field)" \
    eval '((fields_white > 415 * 21 / 2))'
close_and_reap "-style=windows"

finish
