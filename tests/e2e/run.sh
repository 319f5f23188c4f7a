#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# End-to-end test of the real program on a private X server.
#
#   run.sh <path-to-torival-binary> <artifacts-dir>
#
# The program is copied into a scratch folder together with the repository's data folder,
# started from another working directory, driven with xdotool and judged from screenshots,
# which stay in the artifacts folder.
set -euo pipefail

source "$(dirname "$0")/lib.sh"
e2e_program_test xprop -- "$@"

# The picture box on the card meanings page, in page coordinates.
readonly KARTA_X=8 KARTA_Y=32 KARTA_W=329 KARTA_H=430

# --- The program's folder -----------------------------------------------------------------

# The program as it ships: the executable with the repository's data folder beside it.
make_app_folder() {
    mkdir -p "$1"
    cp "$binary" "$1/torival"
    cp -r "$repo_cards" "$1/cards"
}

russian=no
if command -v setxkbmap >/dev/null && setxkbmap -layout us,ru 2>/dev/null; then russian=yes; fi

# --- First run: a complete data folder -------------------------------------------------------

make_app_folder "$tmp/app"
start_program "$tmp/app/torival"
wait_for 10 any_window_up || abort "no window titled \"$TITLE\" within 10 s (see $art/program.log)"
# An error box carries the same title; give one a moment to turn up before judging.
wait_for 3 main_window_up || true
sleep 0.5
shot startup.png
ids=$(titled_windows)
check "one window titled \"$TITLE\" at start, no error box (found $(wc -l <<<"$ids"))" \
    [ "$(wc -l <<<"$ids")" -eq 1 ]
win=$(head -n1 <<<"$ids")
geo=($(window_geometry "$win"))
cx=${geo[0]} cy=${geo[1]}
hints=$(xprop -id "$win" WM_NORMAL_HINTS)
# Made smaller by hand it zooms out, down to its layout at the least zoom step, 80 %.
least_size() {
    grep -q "minimum size: $((CLIENT_W * 4 / 5)) by $((CLIENT_H * 4 / 5))" <<<"$hints"
}
check "the window's client area is ${CLIENT_W}x${CLIENT_H} (got ${geo[2]}x${geo[3]}), no less than its layout at 80 %" \
    eval '[ "${geo[2]}x${geo[3]}" = "${CLIENT_W}x${CLIENT_H}" ] && least_size'
# Centred on the 1280x800 screen; the frame's decorations are allowed some play.
centred() {
    local dx=$((cx + CLIENT_W / 2 - 640)) dy=$((cy + CLIENT_H / 2 - 400))
    ((${dx#-} <= 40 && ${dy#-} <= 40))
}
check "the window is centred on the screen (client at $cx,$cy)" centred

# The introduction memo fills most of the first page and holds text.
if memo_shows_text "$art/startup.png" "$win"; then
    pass "the first page's memo shows the introduction (white $memo_white, dark $memo_dark pixels)"
else
    fail "the first page's memo shows no introduction (white $memo_white, dark $memo_dark pixels)"
fi

# --- Card meanings page: pick card 3 by typing ---------------------------------------------

karta_x=$((cx + PAGE_X + KARTA_X)) karta_y=$((cy + PAGE_Y + KARTA_Y))
name_x=$((cx + PAGE_X + 208)) name_y=$((cy + PAGE_Y + 7))
desc_x=$((cx + PAGE_X + 361)) desc_y=$((cy + PAGE_Y + 40))

# check_card <card> <screenshot> <how it was picked>: the picture box, the red name and the
# description show the card.
check_card() {
    local n=$1 img=$art/$2 how=$3 stats expected dist red desc
    stats=($(region_stats "$img" $KARTA_W $KARTA_H "$karta_x" "$karta_y"))
    expected=$(picture_mean "$tmp/app/cards/img/$n.gif")
    dist=$(colour_distance "${stats[*]:0:3}" "$expected")
    check "card $n, $how: the picture box shows img/$n.gif (mean ${stats[*]:0:3} vs $expected, sd ${stats[3]})" \
        awk -v d="$dist" -v sd="${stats[3]}" 'BEGIN { exit !(d <= 24 && sd > 0.03) }'
    red=$(count_pixels "$img" 150 24 "$name_x" "$name_y" "$red_test")
    desc=$(count_pixels "$img" 415 425 "$desc_x" "$desc_y" "$dark_test")
    check "card $n, $how: its name is written in red ($red pixels) and its description shows ($desc dark pixels)" \
        eval "((red > 40 && desc > 50))"
}

activate "$win"
xdotool key --clearmodifiers ctrl+Tab
sleep 0.4
shot page1.png
# Its red caption "Название карты:" at (8,7) shows; no card name beside it and no picture yet.
caption=$(count_pixels "$art/page1.png" 150 24 "$((cx + PAGE_X + 8))" "$name_y" "$red_test")
red=$(count_pixels "$art/page1.png" 150 24 "$name_x" "$name_y" "$red_test")
pic=($(region_stats "$art/page1.png" $KARTA_W $KARTA_H "$karta_x" "$karta_y"))
check "Ctrl+Tab opens the card meanings page with no card shown yet (caption $caption, name $red red pixels, picture sd ${pic[3]})" \
    awk -v c="$caption" -v r="$red" -v sd="${pic[3]}" 'BEGIN { exit !(c > 40 && r == 0 && sd < 0.02) }'

xdotool type --delay 80 3
sleep 1
shot card3.png
check_card 3 card3.png "typed with the US layout"

# --- The same with the Russian layout active ----------------------------------------------

if [[ $russian == yes ]]; then
    setxkbmap -layout ru,us
    sleep 0.3
    layout_note="typed over card 3 with the Russian layout"
else
    layout_note="typed over card 3 (no setxkbmap, default layout)"
fi
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 80 36
sleep 1
shot card36.png
check_card 36 card36.png "$layout_note"
change=$(convert "$art/card3.png" "$art/card36.png" -crop "${KARTA_W}x${KARTA_H}+$karta_x+$karta_y" \
    +repage -compose difference -composite -format '%[fx:mean]' info:)
check "card 36, $layout_note: the picture differs from card 3's (mean difference $change)" \
    awk -v m="$change" 'BEGIN { exit !(m > 0.05) }'

close_and_reap "complete data"

# --- Second run: the introduction file is missing ------------------------------------------

rm "$tmp/app/cards/info.txt"
start_program "$tmp/app/torival"
if wait_for 10 any_window_up; then
    ids=$(titled_windows)
    first=$(head -n1 <<<"$ids")
    size=$(window_size "$first")
    shot missing-info.png
    error_box_first() {
        local -a g
        g=($(window_geometry "$first"))
        [[ $(wc -l <<<"$ids") -eq 1 ]] && ((g[2] < CLIENT_W - 100 && g[3] < CLIENT_H - 100))
    }
    check "without info.txt a small error box ($size) appears before the main window" error_box_first
    activate "$first"
    xdotool key Return
    if wait_for 10 main_window_up; then
        sleep 0.5
        shot missing-info-after.png
        # It opens on its last page: the first page's white introduction memo is not in view.
        geo=($(window_geometry "$(one_window)"))
        white=$(count_pixels "$art/missing-info-after.png" 543 450 \
            "$((geo[0] + PAGE_X + 232))" "$((geo[1] + PAGE_Y + 15))" "$white_test")
        last_page() { main_window_up && ((white < 543 * 450 / 10)); }
        check "after the error box is dismissed, the main window opens alone, not on the first page ($white white pixels)" \
            last_page
    else
        shot missing-info-after.png
        fail "no main window within 10 s of dismissing the error box (windows: $(titled_windows | tr '\n' ' '))"
    fi
    close_and_reap "missing info.txt"
else
    fail "without info.txt no window titled \"$TITLE\" within 10 s"
fi

finish
