#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# The error box as a user reads it: the real program, started from a folder whose path holds a
# folder name of 150 characters, raises the box for card 14's missing picture; the box is
# photographed, enlarged, read back with OCR, and its text must end with the system's reason,
# at 100 %, at 150 % (QT_SCALE_FACTOR) and on a dark GTK desktop. A short message ("Unknown GIF
# version.") is photographed too: its box keeps the title whole. The screenshots, enlarged
# copies and OCR'd texts stay in the artifacts folder.
#
#   error_box.sh <path-to-torival-binary> <artifacts-dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
e2e_program_test tesseract xprop xclip -- "$@"

# The system's reason in the C locale reads in English, which is what the OCR reads best.
export LC_ALL=C.UTF-8

# 150 letters and digits, no character a line may break at: the name itself has to wrap.
long_name=$(printf 'Torival%03dCards' $(seq 1 10) | head -c 150)
[[ ${#long_name} -eq 150 ]] || abort "the long folder name has ${#long_name} characters"
app=$tmp/$long_name/app
mkdir -p "$app"
cp "$binary" "$app/torival"
cp -r "$repo_cards" "$app/cards"
rm "$app/cards/img/14.gif"

# The visible titled window that is not $main: the error box.
error_box() {
    local id
    for id in $(titled_windows); do
        [[ $id == "$main" ]] || { echo "$id"; return 0; }
    done
    return 1
}
box_gone() { ! error_box >/dev/null; }

# frame_extents <id>: "left right top bottom" of the window manager's frame, 0 when it says none.
frame_extents() {
    local e
    e=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
    [[ -n $e ]] && echo "$e" || echo "0 0 0 0"
}

# read_box <name> <env...>: starts the program with the environment given, picks card 14 on the
# card page and OCRs the error box that comes up. Leaves the box's OCR'd text, on one line, in
# $box_text, its geometry in $box_geo and what Ctrl+C in its text copied in $copied, and closes
# the program.
read_box() {
    local name=$1
    shift
    box_text="" box_geo="" copied=""
    start_program env "$@" "$app/torival"
    wait_for 10 any_window_up || { fail "$name: no window within 10 s (see $art/program.log)"; return; }
    sleep 1
    main=$(titled_windows | head -n1)
    activate "$main"
    xdotool key --clearmodifiers alt+2
    sleep 0.5
    xdotool type --delay 80 14
    if ! wait_for 5 error_box >/dev/null; then
        shot "$name-no-box.png"
        fail "$name: picking card 14 without its picture shows no error box"
        stop_pid "$app_pid"
        app_pid=""
        return
    fi
    sleep 0.8
    local box
    box=$(error_box)
    box_geo="$(window_geometry "$box") $(frame_extents "$box")"
    shot "$name-screen.png"
    import -display "$DISPLAY" -window "$box" "$art/$name.png"
    # Enlarged, the OCR takes the screen's small letters for what they are.
    convert "$art/$name.png" -resize 300% "$art/$name-300.png"
    # One block of text: the lines are read top to bottom.
    tesseract "$art/$name-300.png" "$art/$name" --psm 6 >>"$art/tesseract.log" 2>&1 || true
    # One line; the OK button's text, read last, is left off, and so is what the stop icon reads as
    # before the message.
    box_text=$(tr -s ' \n' '  ' <"$art/$name.txt" | sed 's/^ *//; s/ *$//; s/[^A-Za-z.]*OK$//; s/ *$//')
    [[ $box_text == *"Cannot open file"* ]] && box_text="Cannot open file${box_text#*Cannot open file}"
    activate "$box"
    # Tab takes the keyboard from OK to the text: selected whole and copied, it is the message
    # as another program pastes it; Return still answers the box.
    xdotool key --clearmodifiers Tab ctrl+a ctrl+c
    sleep 0.3
    copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
    xdotool key --clearmodifiers Return
    wait_for 5 box_gone || fail "$name: Return from the box's text leaves the box up"
    wmctrl -c "$TITLE" || true
    expect_exit "$name"
}

# box_on_screen <name> <screen-w> <screen-h>: the box with its frame lies within the screen, in
# its middle.
box_on_screen() {
    local -a g
    g=($box_geo)
    local left=$((g[0] - g[4])) top=$((g[1] - g[6]))
    local right=$((g[0] + g[2] + g[5])) bottom=$((g[1] + g[3] + g[7]))
    check "$1: the box and its frame lie within the ${2}x${3} screen (${left},${top} to ${right},${bottom})" \
        eval "((left >= 0 && top >= 0 && right <= $2 && bottom <= $3))"
    local off=$((left - ($2 - right)))
    check "$1: the box stands in the screen's middle (left margin less right: $off)" \
        eval "((${off#-} <= 8))"
}

# ends_with_reason <name>: the OCR'd text ends with the system's reason and its full stop.
ends_with_reason() {
    check "$1: the box's text ends with the system's reason, read back: «$box_text»" \
        eval '[[ $box_text == *"No such file or directory." ]]'
    check "$1: the box's text begins with «Cannot open file»" \
        eval '[[ $box_text == "Cannot open file"* ]]'
    check "$1: the path's end reads whole" eval '[[ ${box_text// /} == *"cards/img/14.gif\"."* ]]'
}

settings=("100:" "150:QT_SCALE_FACTOR=1.5" "dark:QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark")
message="Cannot open file \"$(readlink -f "$app")/cards/img/14.gif\". No such file or directory."
for setting in "${settings[@]}"; do
    name=long-${setting%%:*}
    read -ra vars <<<"${setting#*:}"
    read_box "$name" "${vars[@]}"
    [[ -n $box_geo ]] || continue
    ends_with_reason "$name"
    box_on_screen "$name" 1280 800
    check "$name: Ctrl+C in the box's text copies the message exactly" [ "$copied" = "$message" ]
done

# A short message: the box is wide enough for its title, and reads whole.
echo 'not a picture' >"$app/cards/img/14.gif"
for setting in "${settings[@]}"; do
    name=short-${setting%%:*}
    read -ra vars <<<"${setting#*:}"
    read_box "$name" "${vars[@]}"
    [[ -n $box_geo ]] || continue
    check "$name: the box's text ends with «Unknown GIF version.», read back: «$box_text»" \
        eval '[[ $box_text == *"Unknown GIF version." ]]'
    box_on_screen "$name" 1280 800
    check "$name: Ctrl+C in the box's text copies the message exactly" \
        [ "$copied" = "Unknown GIF version." ]
done

finish
