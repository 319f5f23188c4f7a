#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# The window's keys on the real program: each sent as a plain X key event with xdotool, with the
# focus in a list's field, in a memo, in a meaning, in the search field and its results, in the
# journal and on the row of tabs, and judged from a screenshot of the page in front. No
# accessibility bus runs here: with one, Qt hands each key through the bus and gets it back as a
# copy without its X key code, which hides how the key itself is looked up. A second run has the
# Russian layout active (us,ru as a Russian user has it), where Ctrl+Shift+C, Ctrl+F and Ctrl+Q
# must still work.
#
#   keys.sh <path-to-torival-binary> <artifacts-dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
e2e_program_test setxkbmap /usr/bin/python3 -- "$@"
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || abort "python3-xlib is not installed"

# The program as it ships, with the picture of card 5 missing, so that picking it shows the
# error box.
mkdir -p "$tmp/app"
cp "$binary" "$tmp/app/torival"
cp -r "$repo_cards" "$tmp/app/cards"
rm "$tmp/app/cards/img/5.gif"

# --- What a screenshot shows ------------------------------------------------------------------

# Each page by what only it shows: the introduction's white memo (its left part, where the card
# page has no memo; the spread page's reading fills a little over half of it), down to its foot,
# where the search page's list has ended above the grey face; the red caption of the card page, of
# the pair page and of the triads page (hundreds of red pixels each: the pictures and the maroon
# note have a few; the spread page's «Расклад:» about 140, the big tableau's «Раскладка:» about
# 170, the search page's «Искать:» about 115), the spread page's red «Карта:» below its first
# caption (about 100 pixels, where the card page has its picture's light corner) without the big
# tableau's red «Для кого:» in its first row (about 110 pixels, where the spread page has its
# layout list and every other page a field, a picture or the grey face), the search page's white
# list, whose foot stands on the grey face (the introduction's memo, the card description and the
# spread's reading, white there too, reach down to the page's foot; an opened list of cards has
# no grey foot beside it), the journal's two red captions in its right column, «Карта дня» at
# the top and «Карты, которые приходят чаще» under the card of the day, lower the longer that
# card's key words (about 150 and 500 pixels, whatever the journal holds and whichever card the
# day draws; the About page's note has a third of that in each place, no other page any), the
# study page's two white charts one above the other with the grey face between them, its red
# «Прогресс» above them (about 145 pixels; the big tableau's first row has under 50 there, no
# other page any), and the green cloth of the About page's picture.
# page_of <screenshot>: the pages whose mark is in view, space-separated.
page_of() {
    local img=$1 x=$((cx + PAGE_X)) y=$((cy + PAGE_Y)) pages=() tableau=no study=no
    (($(count_pixels "$img" 50 20 $((x + 212)) $((y + 6)) "$red_test") > 60)) && tableau=yes
    (($(count_pixels "$img" 400 120 $((x + 300)) $((y + 100)) "$white_test") > 400 * 120 * 9 / 10 &&
        $(count_pixels "$img" 400 120 $((x + 300)) $((y + 285)) "$white_test") > 400 * 120 * 9 / 10 &&
        $(count_pixels "$img" 400 14 $((x + 300)) $((y + 248)) "$white_test") < 400 * 14 / 10 &&
        $(count_pixels "$img" 90 24 $((x + 250)) $((y + 2)) "$red_test") > 80)) && study=yes
    (($(count_pixels "$img" 128 450 $((x + 232)) $((y + 15)) "$white_test") > 128 * 450 * 7 / 10 &&
        $(count_pixels "$img" 128 20 $((x + 232)) $((y + 444)) "$white_test") > 128 * 20 / 2)) &&
        pages+=(0)
    (($(count_pixels "$img" 150 24 $((x + 8)) $((y + 7)) "$red_test") > 200)) && pages+=(1)
    (($(count_pixels "$img" 187 24 $((x + 264)) $((y + 15)) "$red_test") > 200)) && pages+=(2)
    (($(count_pixels "$img" 192 24 $((x + 10)) $((y + 320)) "$red_test") > 200)) && pages+=(3)
    [[ $tableau == no ]] &&
        (($(count_pixels "$img" 70 20 $((x + 8)) $((y + 34)) "$red_test") > 60)) && pages+=(4)
    [[ $tableau == yes ]] && pages+=(5)
    (($(count_pixels "$img" 200 180 $((x + 560)) $((y + 250)) "$white_test") > 200 * 180 / 3 &&
        $(count_pixels "$img" 200 18 $((x + 560)) $((y + 444)) "$white_test") < 200 * 18 / 4)) &&
        [[ $tableau == no && $study == no ]] && pages+=(6)
    (($(count_pixels "$img" 90 24 $((x + 482)) $((y + 4)) "$red_test") > 110 &&
        $(count_pixels "$img" 240 110 $((x + 482)) $((y + 150)) "$red_test") > 420)) &&
        pages+=(7)
    [[ $study == yes ]] && pages+=(8)
    (($(count_pixels "$img" 297 468 "$x" "$y" 'g > r + 15 && g > b') > 297 * 468 / 3)) &&
        pages+=(9)
    echo "${pages[*]}"
}

# found_label <screenshot>: the maroon pixels of the search page's count beside its field.
found_label() {
    count_pixels "$1" 348 18 $((cx + PAGE_X + 428)) $((cy + PAGE_Y + 8)) 'r > 90 && g < 50 && b < 50'
}

step=0
# press <expected page> <where the focus is> <key...>: sends the keys, then checks from a
# screenshot that the expected page, and only it, is in front.
press() {
    local expected=$1 where=$2
    shift 2
    xdotool key "$@"
    sleep 0.4
    step=$((step + 1))
    local name
    name=$(printf 'keys-%02d-%s.png' "$step" "$(tr ' ' '_' <<<"$*")")
    shot "$name"
    local seen
    seen=$(page_of "$art/$name")
    check "$* ($where): page $expected in front (seen: ${seen:-none}; $name)" [ "$seen" = "$expected" ]
}

# The error box, when it is up: a second window titled like the main one.
box_up() { [[ $(titled_windows | wc -l) -eq 2 ]]; }
box_gone() { [[ $(titled_windows | wc -l) -eq 1 ]]; }

# --- First run: the keys that switch pages, with the US layout --------------------------------

setxkbmap -layout us
start_main_window "$tmp/app/torival" || abort "no window within 10 s (see $art/program.log)"
win=$(one_window)
geo=($(window_geometry "$win"))
cx=${geo[0]} cy=${geo[1]}

shot keys-00-start.png
check "at start the introduction is in front (seen: $(page_of "$art/keys-00-start.png"))" \
    [ "$(page_of "$art/keys-00-start.png")" = 0 ]
# The keyboard starts in the introduction's memo: PageDown scrolls it.
xdotool key Next
sleep 0.4
shot keys-00-pagedown.png
scrolled=$(convert "$art/keys-00-start.png" "$art/keys-00-pagedown.png" \
    -crop "520x440+$((cx + PAGE_X + 236))+$((cy + PAGE_Y + 20))" +repage \
    -compose difference -composite -format '%[fx:mean]' info:)
check "PageDown at start scrolls the introduction (mean difference $scrolled)" \
    awk -v m="$scrolled" 'BEGIN { exit !(m > 0.01) }'

press 1 "in the introduction" ctrl+Tab
press 0 "in the card list's field" ctrl+shift+Tab
press 9 "in the introduction, round the first page" ctrl+shift+Tab
press 0 "in the About note, round the last page" ctrl+Tab
press 1 "in the introduction" ctrl+Next
press 2 "in the card list's field" ctrl+Next
press 1 "in the first card list's field" ctrl+Prior
press 1 "Tab from the card list to the description" Tab
press 0 "in the card description" ctrl+Prior
press 9 "in the introduction, round the first page" ctrl+Prior
press 0 "in the About note, round the last page" ctrl+Next
press 2 "in the introduction" alt+3
press 1 "in the first card list's field" alt+2
press 3 "in the card list's field" alt+4
press 4 "in the combination list's field" alt+5
press 5 "in the spread's layout list" alt+6
press 6 "in the big tableau's layout list" alt+7
press 7 "in the search field" alt+8
press 8 "in the journal's filter" alt+9
press 9 "on the study page's first topic" alt+0
press 8 "in the About note" ctrl+Prior
press 7 "on the study page's first topic" ctrl+Prior
# With nothing in the journal yet, Tab goes from the filter to the line that says so.
press 7 "Tab from the journal's filter" Tab
press 6 "in the journal's note that it is empty" ctrl+shift+Tab
press 7 "in the search field" ctrl+Tab
press 0 "in the journal's filter" alt+1
press 0 "Shift+Tab from the introduction to the row of tabs" shift+Tab
press 1 "on the row of tabs" ctrl+Tab
press 0 "in the card list's field" F1
press 3 "in the introduction" alt+4
press 3 "Tab from the combination list to the meaning" Tab
press 2 "in the triad meaning" ctrl+shift+Tab
press 3 "in the first card list's field" ctrl+Tab
press 4 "in the combination list's field" ctrl+Tab
press 4 "Tab from the layout list to the spread's card list" Tab
press 5 "in the spread's card list" ctrl+Tab
press 5 "Tab from the big tableau's layout list to «Для кого»" Tab
press 6 "in the big tableau's «Для кого»" ctrl+Tab
press 6 "Tab from the search field to the results" Tab
press 7 "in the search results" ctrl+Tab
press 8 "in the journal's filter" ctrl+Tab
# Past the six topics to the list of cards to study; the digits and Space of a sitting are
# not the page's to take outside one.
press 8 "Tab from the first topic to the study's card list" Tab Tab Tab Tab Tab Tab
press 9 "in the study's card list" ctrl+Tab
press 8 "in the About note" ctrl+Prior
press 7 "in the study's card list" ctrl+Prior
press 6 "in the journal's filter" ctrl+Prior
press 5 "in the search field" ctrl+Prior
press 4 "in the big tableau's layout list" ctrl+Prior
press 0 "in the spread's layout list" F1
# Ctrl+F from a list's field brings the search page with the keyboard in its field: what is
# typed at once is searched for, and the count beside the field tells the result (no text has
# Latin words, so «Ничего не найдено»).
xdotool key alt+2
sleep 0.3
press 6 "in the card list's field" ctrl+f
xdotool type --delay 80 zebra
sleep 0.5
shot keys-typed-after-ctrl+f.png
found=$(found_label "$art/keys-typed-after-ctrl+f.png")
check "typed right after Ctrl+F, «zebra» is searched for: the count beside the field shows ($found maroon pixels)" \
    [ "$found" -gt 50 ]

# Not while a list's drop-down is open: the keys go to the list.
press 2 "in the search field" alt+3
xdotool key alt+Down
sleep 0.4
press 2 "in the first card list's open drop-down" ctrl+Tab
press 2 "in the first card list's open drop-down" F1
press 2 "in the first card list's open drop-down" ctrl+f
xdotool key Escape
sleep 0.3
press 1 "in the first card list's field, its drop-down closed" ctrl+Prior

# Not while the error box is shown: picking card 5, whose picture is missing, shows it.
xdotool type --delay 80 5
if wait_for 5 box_up; then
    shot keys-error-box.png
    for key in ctrl+Tab alt+1 F1 ctrl+f ctrl+q; do
        xdotool key "$key"
        sleep 0.3
    done
    shot keys-error-box-after-keys.png
    check "Ctrl+Tab, Alt+1, F1, Ctrl+F and Ctrl+Q leave the error box up and the program running" \
        eval 'box_up && ! program_gone'
    xdotool key Return
    wait_for 5 box_gone || true
    step=$((step + 1))
    shot "keys-$step-box-closed.png"
    check "after the error box the card page is still in front (seen: $(page_of "$art/keys-$step-box-closed.png"))" \
        [ "$(page_of "$art/keys-$step-box-closed.png")" = 1 ]
else
    shot keys-error-box.png
    fail "picking card 5 without its picture showed no error box"
fi

# Ctrl+Q closes the window: the program ends with exit code 0.
activate "$win"
xdotool key ctrl+q
expect_exit "Ctrl+Q"

# --- Second run: the Russian layout active ----------------------------------------------------

# Every picture in place: the spread below is dealt at random, and a deal holding card 5 would
# raise the error box in front of the keys this run sends.
cp "$repo_cards/img/5.gif" "$tmp/app/cards/img/5.gif"

# xkb_group [<group>]: locks the keyboard's group when given, then prints the active one.
xkb_group() {
    /usr/bin/python3 - "$@" <<'PY'
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = ctypes.c_void_p(x11.XOpenDisplay(None))
USE_CORE_KEYBOARD = 0x100
if len(sys.argv) > 1:
    x11.XkbLockGroup(display, USE_CORE_KEYBOARD, int(sys.argv[1]))
    x11.XSync(display, 0)
state = ctypes.create_string_buffer(32)  # XkbStateRec; its first byte is the group
x11.XkbGetState(display, USE_CORE_KEYBOARD, state)
print(state.raw[0])
PY
}

# The text the clipboard holds, as another program pastes it.
clipboard() {
    /usr/bin/python3 - <<'PY'
import sys, time
from Xlib import X, display
d = display.Display()
w = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
prop = d.intern_atom("TORIVAL_PASTE")
w.convert_selection(d.intern_atom("CLIPBOARD"), d.intern_atom("UTF8_STRING"), prop, X.CurrentTime)
d.flush()
deadline = time.monotonic() + 5
while time.monotonic() < deadline:
    while d.pending_events():
        e = d.next_event()
        if e.type == X.SelectionNotify:
            if e.property == X.NONE:
                sys.exit(1)
            sys.stdout.write(w.get_full_property(prop, X.AnyPropertyType).value.decode("utf-8"))
            sys.exit(0)
    time.sleep(0.05)
sys.exit(1)
PY
}

start_main_window "$tmp/app/torival" || abort "no second window within 10 s (see $art/program.log)"
win=$(one_window)
# The card page with card 3, picked by typing its number.
xdotool key alt+2
sleep 0.3
xdotool type --delay 80 3
sleep 1
setxkbmap -layout us,ru
group=$(xkb_group 1)
check "the Russian layout is active (layouts us,ru, group $group)" [ "$group" = 1 ]
# The physical keys of C and Q: С and Й under the Russian layout.
xdotool key ctrl+shift+Cyrillic_es
sleep 0.5
shot keys-russian-copy.png
copied=$(clipboard || true)
printf '%s\n' "$copied" >"$art/keys-russian-clipboard.txt"
expected_start=$'Карта 3 — Корабль\n\n'
check "Ctrl+Shift+C (С) copies the card's reading: «$(head -n1 <<<"$copied")»" \
    eval '[[ $copied == "$expected_start"?* ]]'
# The spread page with three cards dealt: Tab from the layout list to the card list, then to
# «Разложить», the first button that can do anything.
xdotool key alt+5 Tab Tab space
sleep 0.5
xdotool key ctrl+shift+Cyrillic_es
sleep 0.5
shot keys-russian-copy-spread.png
copied=$(clipboard || true)
printf '%s\n' "$copied" >"$art/keys-russian-clipboard-spread.txt"
expected_start=$'Линия из 3 карт\n\nКарты\nМесто 1. '
check "Ctrl+Shift+C (С) copies the spread's reading: «$(head -n1 <<<"$copied")»" \
    eval '[[ $copied == "$expected_start"?* ]]'
# The physical key of F is А: Ctrl+F brings the search page, and a Russian word typed at once
# lists what it finds, each group under its maroon heading.
geo=($(window_geometry "$win"))
cx=${geo[0]} cy=${geo[1]}
xdotool key ctrl+Cyrillic_a
xdotool type --delay 80 гнездо
sleep 1
shot keys-russian-search.png
seen=$(page_of "$art/keys-russian-search.png")
headings=$(count_pixels "$art/keys-russian-search.png" 768 404 $((cx + PAGE_X + 8)) $((cy + PAGE_Y + 34)) \
    'r > 90 && g < 50 && b < 50')
found=$(found_label "$art/keys-russian-search.png")
check "Ctrl+F (А) brings the search page (seen: ${seen:-none}), and «гнездо» typed at once is found: headings in the list ($headings maroon pixels), the count beside the field ($found)" \
    eval '[[ $seen == 6 ]] && ((headings > 100 && found > 50))'
xdotool key ctrl+Cyrillic_shorti
expect_exit "Ctrl+Q (Й) under the Russian layout"
setxkbmap -layout us

finish
