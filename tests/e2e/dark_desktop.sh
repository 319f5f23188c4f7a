#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# The real program on a dark desktop: Qt's GTK platform theme with GTK's dark Adwaita, as a
# user of a dark GNOME desktop has it. The window must keep its own light face and every text
# its contrast (4.5:1, the large red captions 3:1): each page, an opened list, a context menu,
# the error box, the search's results with their marked words and the chosen result, and the
# journal's entries, its chart and its card of the day. A second run adds a large desktop font (DejaVu Sans 20), which the error
# box and the menus take while the controls keep the design's fonts. Every screen is kept as
# a screenshot.
#
#   dark_desktop.sh <path-to-torival-binary> <artifacts-dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
e2e_program_test setxkbmap -- "$@"

export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark

# The design's window grey has a luminance of 0.86; a dark face is below 0.1.
readonly LIGHT_FACE=0.75

# region_face <image> <w> <h> <x> <y>: "L C" — the relative luminance of the colour that fills
# most of the region, and the highest contrast ratio a pixel of the region has against it.
region_face() {
    convert "$1" -crop "$2x$3+$4+$5" +repage -depth 8 -format %c histogram:info:- |
        awk '
        function lin(v) { v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ^ 2.4 }
        {
            gsub(/[(),:]/, " ")
            lum[NR] = 0.2126 * lin($2) + 0.7152 * lin($3) + 0.0722 * lin($4)
            if ($1 > most) { most = $1; ground = lum[NR] }
        }
        END {
            best = 1
            for (i in lum) {
                hi = lum[i] > ground ? lum[i] : ground
                lo = lum[i] > ground ? ground : lum[i]
                if ((hi + 0.05) / (lo + 0.05) > best) best = (hi + 0.05) / (lo + 0.05)
            }
            printf "%.3f %.2f\n", ground, best
        }'
}

# mark_contrast <image> <w> <h> <x> <y>: the contrast ratio between the commonest blue of the
# region (the marked words' ink) and the colour that fills most of it; 0 when it has no blue.
mark_contrast() {
    convert "$1" -crop "$2x$3+$4+$5" +repage -depth 8 -format %c histogram:info:- |
        awk '
        function lin(v) { v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ^ 2.4 }
        {
            gsub(/[(),:]/, " ")
            l = 0.2126 * lin($2) + 0.7152 * lin($3) + 0.0722 * lin($4)
            if ($1 > most) { most = $1; ground = l }
            if ($4 > $2 + 60 && $1 > blue) { blue = $1; ink = l }
        }
        END {
            if (!blue) { print 0; exit }
            hi = ink > ground ? ink : ground
            lo = ink > ground ? ground : ink
            printf "%.2f\n", (hi + 0.05) / (lo + 0.05)
        }'
}

# readable <what> <screenshot> <least contrast> <w> <h> <x> <y>: the region's text stands out
# from its ground by at least the given ratio. Coordinates are on the screen.
readable() {
    local what=$1 image=$art/$2 least=$3
    local -a face
    face=($(region_face "$image" "$4" "$5" "$6" "$7"))
    check "$what: text contrast ${face[1]}:1 (at least $least:1)" \
        awk -v c="${face[1]}" -v l="$least" 'BEGIN { exit !(c >= l) }'
}

# light_and_readable <what> <screenshot> <least> <w> <h> <x> <y>: as readable, on a light ground.
light_and_readable() {
    local what=$1 image=$art/$2 least=$3
    local -a face
    face=($(region_face "$image" "$4" "$5" "$6" "$7"))
    check "$what: light ground (luminance ${face[0]}) and text contrast ${face[1]}:1 (at least $least:1)" \
        awk -v g="${face[0]}" -v c="${face[1]}" -v f=$LIGHT_FACE -v l="$least" \
        'BEGIN { exit !(g >= f && c >= l) }'
}

# On the page in view, region given in page coordinates.
on_page() { # on_page <check> <what> <screenshot> <least> <w> <h> <x> <y>
    "$1" "$2" "$3" "$4" "$5" "$6" $((cx + PAGE_X + $7)) $((cy + PAGE_Y + $8))
}

# The window's face: most of its client area is the design's light grey or white.
window_is_light() { # window_is_light <what> <screenshot>
    local -a face
    face=($(region_face "$art/$2" $CLIENT_W $CLIENT_H "$cx" "$cy"))
    check "$1: the window's face is light (luminance ${face[0]})" \
        awk -v g="${face[0]}" -v f=$LIGHT_FACE 'BEGIN { exit !(g >= f) }'
}

press() {
    xdotool key --clearmodifiers "$@"
    sleep 0.5
}

# The one titled window that is not the main window: the error box.
error_box() {
    local id
    for id in $(titled_windows); do
        [[ $(window_size "$id") == "${CLIENT_W}x${CLIENT_H}" ]] || { echo "$id"; return 0; }
    done
    return 1
}

# error_box_checks <window-id> <what> <screenshot>: the box has a light face and readable text,
# and it is whole on the screen.
error_box_checks() {
    local box=$1 what=$2 shot_name=$3
    local -a g
    g=($(window_geometry "$box"))
    shot "$shot_name"
    light_and_readable "$what" "$shot_name" 4.5 "${g[2]}" "${g[3]}" "${g[0]}" "${g[1]}"
    check "$what: the box is whole on the 1280x800 screen (${g[2]}x${g[3]} at ${g[0]},${g[1]})" \
        eval '((g[0] >= 0 && g[1] >= 0 && g[0] + g[2] <= 1280 && g[1] + g[3] <= 800))'
}

app=$tmp/app
mkdir -p "$app"
cp "$binary" "$app/torival"
cp -r "$repo_cards" "$app/cards"

# --- The desktop's usual font ------------------------------------------------------------------

# Card 5 has no description: picking it raises the error box.
rm "$app/cards/des/5.txt"
start_main_window "$app/torival" || abort "no main window within 10 s (see $art/program.log)"
win=$(one_window)
geo=($(window_geometry "$win"))
cx=${geo[0]} cy=${geo[1]}

shot dark-introduction.png
window_is_light "introduction" dark-introduction.png
readable "the row of page tabs" dark-introduction.png 4.5 700 22 $((cx + 8)) $((cy + 6))
on_page light_and_readable "the introduction" dark-introduction.png 4.5 543 450 232 15
on_page light_and_readable "the portrait's caption" dark-introduction.png 4.5 219 48 0 232

# The right button's menu over the introduction.
xdotool mousemove $((cx + PAGE_X + 450)) $((cy + PAGE_Y + 200)) click 3
sleep 0.6
shot dark-context-menu.png
on_page light_and_readable "the context menu" dark-context-menu.png 4.5 110 40 454 204
press Escape

press ctrl+Tab
shot dark-cards.png
window_is_light "card meanings" dark-cards.png
on_page readable "the card page's red caption" dark-cards.png 3 150 24 8 7
xdotool type --delay 80 3
sleep 1
# The opened list, card 3 chosen in it.
press alt+Down
shot dark-card-list.png
on_page light_and_readable "the opened card list" dark-card-list.png 4.5 380 300 362 40
press Escape
shot dark-card-3.png
on_page readable "the card's red name" dark-card-3.png 3 150 24 208 7
on_page light_and_readable "the card's description" dark-card-3.png 4.5 395 420 363 42

press ctrl+a
xdotool type --delay 80 5
if wait_for 5 error_box >/dev/null; then
    error_box_checks "$(error_box)" "the error box" dark-error-box.png
    activate "$(error_box)"
    press Return
else
    shot dark-error-box.png
    fail "picking card 5 without its description shows no error box"
fi

press ctrl+Tab
press Down Down Down Tab Down Down
shot dark-pair.png
window_is_light "pair combinations" dark-pair.png
on_page readable "the pair page's red caption" dark-pair.png 3 187 24 264 15
on_page light_and_readable "the pair's meaning" dark-pair.png 4.5 297 201 216 48
on_page readable "the first card's field" dark-pair.png 4.5 150 21 30 15

press ctrl+Tab
press Down Down
shot dark-triads.png
window_is_light "triads" dark-triads.png
on_page readable "the triads' red caption" dark-triads.png 3 192 24 10 320
on_page light_and_readable "the triad's meaning" dark-triads.png 4.5 505 153 208 312

# The spread page with three cards dealt: Tab past the card list to «Разложить».
press ctrl+Tab
press Tab Tab space
# The deal is random: a spread that lays card 5, whose description is gone, says so once.
if wait_for 1 error_box >/dev/null; then
    activate "$(error_box)"
    press Return
    sleep 0.3
fi
shot dark-spread.png
window_is_light "spread" dark-spread.png
on_page readable "the spread page's red captions" dark-spread.png 3 70 48 8 6
on_page readable "the spread's buttons" dark-spread.png 4.5 206 23 258 4
on_page readable "the spread's state" dark-spread.png 4.5 302 18 474 36
on_page readable "the places' captions" dark-spread.png 4.5 258 32 262 170
on_page light_and_readable "the spread's reading" dark-spread.png 4.5 764 252 10 210

# The big tableau with the whole deck dealt (Tab past «Для кого» to «Разложить»), and the house of
# Лиса picked with a click: the table marks the places that stand to it, each relation in its own
# colour and sign, and the legend shows each.
press ctrl+Tab
press Tab Tab space
# Дерево is read as the card of well-being wherever it lies: its description is gone, told once.
if wait_for 2 error_box >/dev/null; then
    activate "$(error_box)"
    press Return
    sleep 0.3
fi
xdotool mousemove $((cx + PAGE_X + 204)) $((cy + PAGE_Y + 146)) click 1
sleep 0.6
shot dark-tableau.png
window_is_light "tableau" dark-tableau.png
on_page readable "the tableau's red captions" dark-tableau.png 3 76 51 8 4
on_page readable "the tableau's buttons" dark-tableau.png 4.5 206 23 383 4
on_page readable "the tableau's state" dark-tableau.png 4.5 296 19 480 34
on_page readable "the legend's words" dark-tableau.png 4.5 94 16 33 295
on_page light_and_readable "the marks in words" dark-tableau.png 4.5 380 80 10 356
on_page light_and_readable "the tableau's reading" dark-tableau.png 4.5 350 250 414 66
# mark_pixels <screenshot> <R G B>: the pixels of the table and its legend in a mark's colour.
mark_pixels() {
    local -a c=($2)
    count_pixels "$art/$1" 392 350 $((cx + PAGE_X + 8)) $((cy + PAGE_Y + 64)) \
        "r >= ${c[0]} - 6 && r <= ${c[0]} + 6 && g >= ${c[1]} - 6 && g <= ${c[1]} + 6 && b >= ${c[2]} - 6 && b <= ${c[2]} + 6"
}
# contrast_with_white <R G B>: a colour's contrast ratio against the white edge drawn round it.
contrast_with_white() {
    awk -v r="${1%% *}" -v rest="${1#* }" 'BEGIN {
        split(rest, c, " ")
        L = 0.2126 * lin(r) + 0.7152 * lin(c[1]) + 0.0722 * lin(c[2])
        printf "%.2f\n", 1.05 / (L + 0.05) }
        function lin(v) { v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ^ 2.4 }'
}
for mark in "picked place:20 20 20" "neighbours:224 108 0" "row:29 92 208" "column:26 134 46" \
    "diagonals:122 58 196" "knight's moves:0 128 140" "mirrors:208 28 120"; do
    what=${mark%%:*} colour=${mark#*:}
    seen=$(mark_pixels dark-tableau.png "$colour")
    ratio=$(contrast_with_white "$colour")
    check "the mark of the $what is drawn in its colour ($seen pixels) at $ratio:1 against its white edge (at least 3:1)" \
        awk -v n="$seen" -v c="$ratio" 'BEGIN { exit !(n > 20 && c >= 3) }'
done

# The search page with the results for «деньги», typed on a Russian keyboard.
press ctrl+Tab
type_russian деньги
shot dark-search.png
window_is_light "search" dark-search.png
on_page readable "the search page's red caption" dark-search.png 3 70 20 8 6
on_page light_and_readable "the search field" dark-search.png 4.5 330 21 84 5
on_page readable "the count beside the field" dark-search.png 4.5 348 18 428 8
# The first result is chosen: white on the selection's deep blue. The ones below it are black on
# white, their marked words in the selection's blue.
selection=($(region_face "$art/dark-search.png" 700 40 $((cx + PAGE_X + 12)) $((cy + PAGE_Y + 68))))
check "the chosen result: white on a deep blue (luminance ${selection[0]}), contrast ${selection[1]}:1 (at least 4.5:1)" \
    awk -v g="${selection[0]}" -v c="${selection[1]}" 'BEGIN { exit !(g < 0.2 && c >= 4.5) }'
on_page light_and_readable "the results" dark-search.png 4.5 760 300 12 126
marks=$(mark_contrast "$art/dark-search.png" 760 300 $((cx + PAGE_X + 12)) $((cy + PAGE_Y + 126)))
check "the marked words in the results: contrast $marks:1 against the list's white (at least 4.5:1)" \
    awk -v c="$marks" 'BEGIN { exit !(c >= 4.5) }'
# Card 5's description is gone: the line under the list names it.
on_page readable "the line naming the file that could not be read" dark-search.png 4.5 768 18 8 444

# The journal page with three readings added from a copy of a journal, through its dialog: Tab
# from the filter past the line saying the journal is empty and the list to «Добавить из файла…»,
# the first of its buttons that can do anything then.
cat >"$tmp/journal-copy.json" <<'JSON'
{"format": "torival-journal", "version": 1, "entries": [
 {"uid": "6f1c2b8e-4d1a-4f0e-9a51-0c7d3e2b1a01", "kind": "spread", "layout": "line-3",
  "dealt": false, "question": "Будут ли деньги на ремонт?",
  "notes": "Собака рядом с Домом — поддержка близких. Деньги придут не сразу.",
  "created": "2026-12-12T10:15:00.000+03:00", "modified": "2026-12-12T10:15:00.000+03:00",
  "cards": [{"place": 1, "number": 18}, {"place": 2, "number": 4}, {"place": 3, "number": 2}]},
 {"uid": "6f1c2b8e-4d1a-4f0e-9a51-0c7d3e2b1a02", "kind": "day", "layout": "day",
  "dealt": true, "question": "", "notes": "Подпишу договор после обеда.",
  "created": "2026-12-10T08:00:00.000+03:00", "modified": "2026-12-10T08:00:00.000+03:00",
  "cards": [{"place": 1, "number": 25}]},
 {"uid": "6f1c2b8e-4d1a-4f0e-9a51-0c7d3e2b1a03", "kind": "spread", "layout": "line-5",
  "dealt": true, "question": "Как сложится поездка к морю?", "notes": "",
  "created": "2026-12-01T19:40:00.000+03:00", "modified": "2026-12-01T19:40:00.000+03:00",
  "cards": [{"place": 1, "number": 3}, {"place": 2, "number": 18}, {"place": 3, "number": 31},
            {"place": 4, "number": 2}, {"place": 5, "number": 33}]}]}
JSON
press ctrl+Tab
press Tab Tab Tab space
sleep 0.5
xdotool type --delay 20 "$tmp/journal-copy.json"
press Return
sleep 0.5
shot dark-journal.png
window_is_light "journal" dark-journal.png
on_page readable "the journal's red caption" dark-journal.png 3 56 20 8 6
on_page light_and_readable "the journal's filter" dark-journal.png 4.5 300 21 70 5
on_page readable "the count beside the filter" dark-journal.png 4.5 110 18 356 8
# The newest entry is chosen: white on the selection's deep blue; the others black on white.
selection=($(region_face "$art/dark-journal.png" 440 40 $((cx + PAGE_X + 12)) $((cy + PAGE_Y + 36))))
check "the chosen entry: white on a deep blue (luminance ${selection[0]}), contrast ${selection[1]}:1 (at least 4.5:1)" \
    awk -v g="${selection[0]}" -v c="${selection[1]}" 'BEGIN { exit !(g < 0.2 && c >= 4.5) }'
on_page light_and_readable "the journal's entries" dark-journal.png 4.5 440 100 12 92
on_page readable "the journal's buttons" dark-journal.png 4.5 300 54 8 378
on_page readable "the line saying what was added" dark-journal.png 4.5 300 16 8 446
on_page readable "the card of the day's red caption" dark-journal.png 3 90 22 484 6
on_page readable "the card of the day's name and key words" dark-journal.png 4.5 200 90 566 32
on_page readable "the chart's red caption" dark-journal.png 3 240 22 484 174
on_page light_and_readable "the chart's names and counts" dark-journal.png 4.5 280 150 490 236
bars=$(mark_contrast "$art/dark-journal.png" 280 150 $((cx + PAGE_X + 490)) $((cy + PAGE_Y + 236)))
check "the chart's bars: contrast $bars:1 against its white (at least 3:1)" \
    awk -v c="$bars" 'BEGIN { exit !(c >= 3) }'

press ctrl+Tab
shot dark-about.png
window_is_light "about" dark-about.png
on_page light_and_readable "the About note" dark-about.png 4.5 462 281 314 10
on_page light_and_readable "the version and licences" dark-about.png 4.5 462 60 314 394
close_and_reap "dark desktop"

# --- A large desktop font ---------------------------------------------------------------------

mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"
printf '[Settings]\ngtk-font-name=DejaVu Sans 20\n' >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
cp "$repo_cards/des/5.txt" "$app/cards/des/"
# Without the introduction, the error box comes first.
rm "$app/cards/info.txt"
start_program "$app/torival"
wait_for 10 error_box >/dev/null ||
    abort "with a large desktop font and no info.txt no error box within 10 s (see $art/program.log)"
sleep 0.5
box=$(error_box)
error_box_checks "$box" "the error box in the large font" large-font-error-box.png
activate "$box"
press Return
wait_for 10 main_window_up || abort "no main window after the error box"
activate "$(one_window)"
sleep 0.5
geo=($(window_geometry "$(one_window)"))
cx=${geo[0]} cy=${geo[1]}
check "the window keeps its size in the large font ($(window_size "$(one_window)"))" main_window_up
# The window opens on the About page.
shot large-font-about.png
window_is_light "about, large font" large-font-about.png
on_page light_and_readable "the About note in the large font" large-font-about.png 4.5 462 281 314 10
for page in introduction cards pair triads spread tableau search journal; do
    press ctrl+Tab
    shot "large-font-$page.png"
    window_is_light "$page, large font" "large-font-$page.png"
done
close_and_reap "large font"

finish
