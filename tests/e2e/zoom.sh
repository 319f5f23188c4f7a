#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# The window at other zooms, as a user meets it on a real X server: the zoom keys and Ctrl with
# the mouse wheel change the window's size, maximising zooms its layout to fit and restoring
# goes back, and a small or scaled screen gets a window that fits on it. Screenshots of every
# page at 100, 150 and 200 % stay in the artifacts folder (zoom-<zoom>-page-<index>.png, the
# spread page's index 4, the search page's 6, the journal's 7, the study page's 8).
#
#   zoom.sh <path-to-torival-binary> <artifacts-dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
E2E_SCREEN=1920x1200 e2e_program_test xprop setxkbmap -- "$@"

app=$tmp/app
mkdir -p "$app"
cp "$binary" "$app/torival"
cp -r "$repo_cards" "$app/cards"

# The window's layout at a zoom in per cent: each length the design's times the factor, rounded.
scaled() { echo $((($1 * $2 + 50) / 100)); }
layout_size() { echo "$(scaled "$CLIENT_W" "$1")x$(scaled "$CLIENT_H" "$1")"; }

# The program's one main window, whatever its size; the error box would be far smaller.
main_window() {
    local id
    for id in $(titled_windows); do
        local g
        g=($(window_geometry "$id"))
        ((g[2] > 400)) && { echo "$id"; return 0; }
    done
    return 1
}
size_is() { [[ $(window_size "$win") == "$1" ]]; }
# expect_size <what> <WxH>: the window takes that size within 3 s.
expect_size() {
    if wait_for 3 size_is "$2"; then
        pass "$1: the window is $2"
    else
        fail "$1: the window should be $2, is $(window_size "$win")"
    fi
}
press() { xdotool key --clearmodifiers "$@"; sleep 0.5; }
# wheel <button> with Ctrl held, over the middle of the window.
ctrl_wheel() {
    local -a g
    g=($(window_geometry "$win"))
    xdotool mousemove "$((g[0] + g[2] / 2))" "$((g[1] + g[3] / 2))"
    xdotool keydown ctrl click "$1" keyup ctrl
    sleep 0.5
}

# card_shown <screenshot> <zoom %> <x0> <y0>: the card page's picture box, at that zoom with the
# layout's corner at (x0, y0) on the screen, shows card 14's picture.
card_shown() {
    local z=$2 x0=$3 y0=$4 stats expected
    local x=$((x0 + $(scaled $((5 + 4 + 8)) "$z"))) y=$((y0 + $(scaled $((5 + 53 + 32)) "$z")))
    local w h
    w=$(($(scaled $((5 + 4 + 8 + 329)) "$z") - $(scaled $((5 + 4 + 8)) "$z")))
    h=$(($(scaled $((5 + 53 + 32 + 430)) "$z") - $(scaled $((5 + 53 + 32)) "$z")))
    stats=($(region_stats "$1" "$w" "$h" "$x" "$y"))
    expected=$(picture_mean "$app/cards/img/14.gif")
    card_detail="mean ${stats[*]:0:3} vs $expected, sd ${stats[3]}"
    awk -v d="$(colour_distance "${stats[*]:0:3}" "$expected")" -v sd="${stats[3]}" \
        'BEGIN { exit !(d <= 24 && sd > 0.03) }'
}

# place_shown <screenshot> <zoom %> <x0> <y0>: the spread page's last place of the square, at
# (187, 320) on the page and 72x94, shows a picture, not the empty place's plain face.
place_shown() {
    local z=$2 x0=$3 y0=$4 stats
    local x=$((x0 + $(scaled $((5 + 4 + 187)) "$z"))) y=$((y0 + $(scaled $((5 + 53 + 320)) "$z")))
    local w h
    w=$(($(scaled $((5 + 4 + 187 + 72)) "$z") - $(scaled $((5 + 4 + 187)) "$z")))
    h=$(($(scaled $((5 + 53 + 320 + 94)) "$z") - $(scaled $((5 + 53 + 320)) "$z")))
    stats=($(region_stats "$1" "$w" "$h" "$x" "$y"))
    place_detail="mean ${stats[*]:0:3}, sd ${stats[3]}"
    awk -v sd="${stats[3]}" 'BEGIN { exit !(sd > 0.1) }'
}

# tableau_shown <screenshot> <zoom %> <x0> <y0>: the big tableau's last place, at (360, 232) on
# the page and 40x52, shows a picture, not the empty place's plain face.
tableau_shown() {
    local z=$2 x0=$3 y0=$4 stats
    local x=$((x0 + $(scaled $((5 + 4 + 360)) "$z"))) y=$((y0 + $(scaled $((5 + 53 + 232)) "$z")))
    local w h
    w=$(($(scaled $((5 + 4 + 360 + 40)) "$z") - $(scaled $((5 + 4 + 360)) "$z")))
    h=$(($(scaled $((5 + 53 + 232 + 52)) "$z") - $(scaled $((5 + 53 + 232)) "$z")))
    stats=($(region_stats "$1" "$w" "$h" "$x" "$y"))
    tableau_detail="mean ${stats[*]:0:3}, sd ${stats[3]}"
    awk -v sd="${stats[3]}" 'BEGIN { exit !(sd > 0.1) }'
}

# box_pixels <screenshot> <zoom %> <x0> <y0> <left> <top> <width> <height> <awk-test>: the
# pixels passing the test in a control's box, given on the page at the design's size.
box_pixels() {
    local z=$2 x0=$3 y0=$4
    local x=$((x0 + $(scaled $((5 + 4 + $5)) "$z"))) y=$((y0 + $(scaled $((5 + 53 + $6)) "$z")))
    local w=$(($(scaled $((5 + 4 + $5 + $7)) "$z") - $(scaled $((5 + 4 + $5)) "$z")))
    local h=$(($(scaled $((5 + 53 + $6 + $8)) "$z") - $(scaled $((5 + 53 + $6)) "$z")))
    count_pixels "$1" "$w" "$h" "$x" "$y" "$9"
}

# results_shown <screenshot> <zoom %> <x0> <y0>: the search page's count beside its field reads
# in its maroon, and its list holds results: maroon group headings and dark lines of text, more
# of each the larger the zoom.
results_shown() {
    local z=$2 maroon='r > 90 && g < 50 && b < 50' count headings lines
    count=$(box_pixels "$1" "$z" "$3" "$4" 428 8 348 18 "$maroon")
    headings=$(box_pixels "$1" "$z" "$3" "$4" 8 34 768 404 "$maroon")
    lines=$(box_pixels "$1" "$z" "$3" "$4" 8 34 768 404 "$dark_test")
    results_detail="count $count, headings $headings, text $lines maroon and dark pixels"
    ((count > 80 * z * z / 10000 && headings > 80 * z * z / 10000 && lines > 2000 * z * z / 10000))
}

# --- The keys and the wheel --------------------------------------------------------------------

start_program "$app/torival"
wait_for 10 main_window >/dev/null || abort "no main window within 10 s (see $art/program.log)"
win=$(main_window)
activate "$win"
sleep 0.5
expect_size "at start" "$(layout_size 100)"
press ctrl+equal
expect_size "Ctrl+=" "$(layout_size 110)"
press ctrl+plus
expect_size "Ctrl++ (Shift and =)" "$(layout_size 125)"
press ctrl+KP_Add
expect_size "Ctrl and the keypad's +" "$(layout_size 150)"
press ctrl+minus
expect_size "Ctrl+-" "$(layout_size 125)"
press ctrl+0
expect_size "Ctrl+0" "$(layout_size 100)"
ctrl_wheel 4
expect_size "Ctrl and the wheel up" "$(layout_size 110)"
ctrl_wheel 5
expect_size "Ctrl and the wheel down" "$(layout_size 100)"
# A Russian keyboard has = and - on the same keys.
setxkbmap -layout ru
sleep 0.3
press ctrl+equal
expect_size "Ctrl+= with the Russian layout" "$(layout_size 110)"
press ctrl+minus
setxkbmap -layout us
sleep 0.3
expect_size "Ctrl+- with the Russian layout" "$(layout_size 100)"

# --- Every page at 100, 150 and 200 % ----------------------------------------------------------

# Something to show on each page: card 14, the pair Корабль + Клевер, the first combination,
# nine cards dealt in the square (the layout list's last entry, seven down from the line of three;
# Tab to «Разложить», the first button that can do anything), the whole deck dealt on the big
# tableau (Tab past «Для кого» to «Разложить») and the results for «деньги».
press ctrl+Tab
xdotool type --delay 80 14
sleep 0.6
press ctrl+Tab
press Down Down Down Tab Down Down
press ctrl+Tab
press Down
press ctrl+Tab
press Down Down Down Down Down Down Down Tab Tab space
press ctrl+Tab
press Tab Tab space
press ctrl+Tab
type_russian деньги
press ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab # past the journal, the study and the About page, back to the introduction
for zoom in 100 150 200; do
    case $zoom in
    100) press ctrl+0 ;;
    150) press ctrl+0 ctrl+equal ctrl+equal ctrl+equal ;;
    200) press ctrl+equal ctrl+equal ctrl+equal ;;
    esac
    expect_size "zoomed to $zoom %" "$(layout_size "$zoom")"
    for page in 0 1 2 3 4 5 6 7 8 9; do
        shot "zoom-$zoom-page-$page.png"
        g=($(window_geometry "$win"))
        if ((page == 1)); then
            if card_shown "$art/zoom-$zoom-page-1.png" "$zoom" "${g[0]}" "${g[1]}"; then
                pass "at $zoom % the card's picture fills its box ($card_detail)"
            else
                fail "at $zoom % the card's picture does not fill its box ($card_detail)"
            fi
        elif ((page == 4)); then
            if place_shown "$art/zoom-$zoom-page-4.png" "$zoom" "${g[0]}" "${g[1]}"; then
                pass "at $zoom % the spread's ninth place shows its card ($place_detail)"
            else
                fail "at $zoom % the spread's ninth place shows no card ($place_detail)"
            fi
        elif ((page == 5)); then
            if tableau_shown "$art/zoom-$zoom-page-5.png" "$zoom" "${g[0]}" "${g[1]}"; then
                pass "at $zoom % the big tableau's last place shows its card ($tableau_detail)"
            else
                fail "at $zoom % the big tableau's last place shows no card ($tableau_detail)"
            fi
        elif ((page == 6)); then
            if results_shown "$art/zoom-$zoom-page-6.png" "$zoom" "${g[0]}" "${g[1]}"; then
                pass "at $zoom % the search shows its count and its results ($results_detail)"
            else
                fail "at $zoom % the search does not show its count and its results ($results_detail)"
            fi
        fi
        press ctrl+Tab
    done
done

# --- Maximised, the layout zooms to fit; restored, it goes back --------------------------------

press ctrl+0
expect_size "before maximising" "$(layout_size 100)"
press ctrl+Tab # the card page
wmctrl -r "$TITLE" -b add,maximized_vert,maximized_horz
wait_for 3 eval '! size_is "$(layout_size 100)"' || true
sleep 0.5
shot maximised.png
g=($(window_geometry "$win"))
# The largest step whose layout fits the maximised window, centred in it.
fit=80
for z in 90 100 110 125 150 175 200; do
    (($(scaled "$CLIENT_W" "$z") <= g[2] && $(scaled "$CLIENT_H" "$z") <= g[3])) && fit=$z
done
x0=$((g[0] + (g[2] - $(scaled "$CLIENT_W" "$fit")) / 2))
y0=$((g[1] + (g[3] - $(scaled "$CLIENT_H" "$fit")) / 2))
if ((g[2] > 1800)) && card_shown "$art/maximised.png" "$fit" "$x0" "$y0"; then
    pass "maximised (${g[2]}x${g[3]}): the layout is shown at $fit %, centred ($card_detail)"
else
    fail "maximised (${g[2]}x${g[3]}): the layout is not shown at $fit %, centred (${card_detail:-})"
fi
wmctrl -r "$TITLE" -b remove,maximized_vert,maximized_horz
expect_size "restored" "$(layout_size 100)"
close_and_reap "zoomed session"

# --- Screens too small for the design's size ---------------------------------------------------

# on_screen <what> <screen W> <screen H>: the window, its frame included, lies wholly on the
# screen.
on_screen() {
    local -a g e
    g=($(window_geometry "$win"))
    e=($(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'))
    local left=$((g[0] - e[0])) top=$((g[1] - e[2]))
    local right=$((g[0] + g[2] + e[1])) bottom=$((g[1] + g[3] + e[3]))
    local where="frame $left,$top to $right,$bottom; client ${g[2]}x${g[3]}"
    if ((left >= 0 && top >= 0 && right <= $2 && bottom <= $3)); then
        pass "$1: the window lies on the screen ($where)"
    else
        fail "$1: the window leaves the screen ($where)"
    fi
}

# A laptop's 1366x768 at 150 %: the design's size does not fit under a title bar, 90 % does.
start_display 1366x768
QT_SCALE_FACTOR=1.5 start_program "$app/torival"
wait_for 10 main_window >/dev/null || abort "no window on the 1366x768 screen at 150 %"
win=$(main_window)
sleep 1
shot laptop-150.png
on_screen "1366x768 at 150 %" 1366 768
# Scaled, Qt asks the window manager for sizes in steps of a logical pixel made whole, two
# pixels at 150 %, from an even base: an odd height is laid out a pixel short.
laptop_w=$((CLIENT_W * 9 / 10 * 3 / 2)) laptop_h=$(((CLIENT_H * 9 + 5) / 10 * 3 / 2))
expect_size "1366x768 at 150 %, the largest step that fits (90 %)" \
    "${laptop_w}x$((laptop_h - laptop_h % 2))"
close_and_reap "1366x768 at 150 %"

# A 640x480 screen: below the steps, the window shrinks to fit, title bar in reach.
start_display 640x480
start_program "$app/torival"
wait_for 10 main_window >/dev/null || abort "no window on the 640x480 screen"
win=$(main_window)
sleep 1
shot screen-640x480.png
on_screen "640x480" 640 480
close_and_reap "640x480"

finish
