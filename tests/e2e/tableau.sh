#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# The big tableau on the real program, driven as a reader drives it: Alt+6 brings the page,
# «Разложить» deals the whole deck, «Для кого» is turned to «Мужчина», a click picks the house of
# Лиса, Ctrl+Shift+C copies the reading, which begins with that place, names its card and its
# house and reads the tableau for a man; «Сохранить в PDF…» writes the table and the reading,
# read back with poppler's tools; a question typed in Russian goes with the tableau into the
# journal by Ctrl+S. The program is started again: it reads for a man still, and on «Дневник» a
# word of the question in another form finds the entry, Enter opens it on «Большой расклад» with
# the same cards in the same places. Which card lies in a place is told from the pictures in a
# screenshot, so that the reading is checked against what the window shows; the clipboard is
# read as another program pastes it (xclip), the journal with SQLite's own shell.
#
#   tableau.sh <path-to-torival-binary> <artifacts-dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
e2e_program_test setxkbmap xclip pdftotext pdfimages od iconv sqlite3 compare -- "$@"

program_copy
mkdir -p "$tmp/pdf"
card_names

# --- Which card a place shows ------------------------------------------------------------------

card_signatures
# The places of «4 ряда по 9» as the page lays them out (its design, at 100 %): 40 x 52 each,
# 44 apart across and 56 down, the first at (8, 64).
place_box() { # place_box <place from 1>: "x y w h" on the screen
    local i=$(($1 - 1))
    echo "$((px + 8 + i % 9 * 44)) $((py + 64 + i / 9 * 56)) 40 52"
}
table_shown() { # table_shown <screenshot>: the card in each of the 36 places
    local shown=() n
    for n in $(seq 36); do
        # The places are small: the nearest picture lies within 16 of 255 in RMS.
        shown+=("$(card_at "$1" $(place_box "$n") 16)")
    done
    echo "${shown[*]}"
}
distinct_deck() { # all 36 laid, none twice
    [[ " $* " != *" 0 "* && $(printf '%s\n' "$@" | sort -u | wc -l) -eq 36 ]]
}

# The table's region, pictures and all, to compare two screenshots.
table_picture() { convert "$1" -crop "392x220+$((px + 8))+$((py + 64))" +repage "$2"; }

setxkbmap -layout us

# --- The whole deck dealt, read for a man, a place picked ------------------------------------

start_window
xdotool key alt+6
sleep 0.5
click_at 383 4 100 23 # «Разложить»
shot tableau-dealt.png
deck=($(table_shown "$art/tableau-dealt.png"))
check "«Разложить» lays the whole deck, each card once (seen: ${deck[*]})" distinct_deck "${deck[@]}"
table_picture "$art/tableau-dealt.png" "$tmp/dealt.png"

# «Для кого»: a click in its field, Down for the entry below «Женщина».
click_at 279 5 98 21
xdotool key Down
sleep 0.6
# The house of Лиса, the 14th place, second row: picked by a click.
click_at 184 120 40 52
shot tableau-picked.png
copy_reading tableau-picked.txt
fox=${deck[13]}
man_at=0
for ((i = 0; i < 36; i++)); do
    ((deck[i] == 28)) && man_at=$((i + 1))
done
check "the copy begins with the picked place and its card, as the window shows it: «$(sed -n 3p <<<"$copied")»" \
    eval '[[ $(head -n1 <<<"$copied") == "4 ряда по 9" &&
        $(sed -n 3p <<<"$copied") == "Место 14: $(name_of "$fox")" ]]'
check "the picked place is read in its house, the house of Лиса" \
    grep -q "^Место 14, дом Лисы, центр стола: $(name_of "$fox")" <<<"$copied"
check "the tableau is read for a man: his card where the window shows it (place $man_at)" \
    grep -q "^Карта спрашивающего: Мужчина$" <<<"$copied"
check "… his card read in its place, and the woman is the partner" \
    eval 'grep -q "^Место $man_at, дом [^:]*: Мужчина" <<<"$copied" &&
        grep -q "^Партнёрша: Женщина$" <<<"$copied"'
reading=$copied

# --- The PDF file -------------------------------------------------------------------------------

pdf=$tmp/pdf/tableau.pdf
click_at 536 441 134 23 # «Сохранить в PDF…»
save_pdf_as "$pdf" tableau-save-dialog.png
if [[ -s $pdf ]]; then
    cp "$pdf" "$art/tableau.pdf"
    pdftotext -f 1 -l 1 "$pdf" "$art/tableau.pdf.page-1.txt"
    pdftotext -f 2 "$pdf" "$art/tableau.pdf.rest.txt"
    # Lines wrap where the page is full, and a paragraph may go on over the page's number at
    # its foot: compared with every run of blanks as one, the pages' numbers left out. A word
    # with a hyphen that wraps at it («кто-» «то») is read back joined, without it: hyphens are
    # left out on both sides.
    flatten() { grep -vxE '\f?[0-9]+' "$1" | tr -s ' \n\f' '   ' | tr -d -- '-'; }
    first=$(flatten "$art/tableau.pdf.page-1.txt")
    rest=$(flatten "$art/tableau.pdf.rest.txt")
    missing=()
    for ((i = 0; i < 36; i++)); do
        caption="Место $((i + 1)) $(name_of "${deck[i]}")"
        [[ $first == *"$caption"* ]] || missing+=("$caption")
    done
    check "the PDF file's first page is the table: each place's caption with its card${missing:+ (missing: ${missing[*]})}" \
        [ "${#missing[@]}" -eq 0 ]
    missing=()
    while IFS= read -r text; do
        # The title heads the first page, above the table.
        [[ -z $text || $text == "4 ряда по 9" ]] && continue
        [[ $rest == *"$(tr -s ' ' <<<"$text" | tr -d -- '-')"* ]] || missing+=("$text")
    done <<<"$reading"
    check "the reading follows on the next pages, every line of it${missing:+ (missing: ${missing[*]:0:3})}" \
        [ "${#missing[@]}" -eq 0 ]
    pdfimages -list "$pdf" >"$art/tableau.pdf.images.txt"
    images=$(awk '$3 == "image"' "$art/tableau.pdf.images.txt" | wc -l)
    on_first=$(awk '$3 == "image" && $1 == 1' "$art/tableau.pdf.images.txt" | wc -l)
    check "the PDF file holds the 36 pictures, all on the first page (pdfimages lists $images, $on_first there)" \
        eval '[ "$images" -eq 36 ] && [ "$on_first" -eq 36 ]'
else
    fail "no PDF file at $pdf after the save dialog"
fi

# --- Kept in the journal with a question -------------------------------------------------------

question="Что принесёт мне весна?"
click_at 656 5 120 21 # «Вопрос»
type_russian "$question"
check "no journal before the first save" [ ! -e "$journal" ]
xdotool key ctrl+s
sleep 1
shot tableau-saved.png
kept() { sqlite3 -separator '|' "$journal" "SELECT layout, dealt, question FROM entry"; }
check "the journal holds the tableau, dealt, with its question («$(kept)»)" \
    [ "$(kept)" = "tableau-9x4|1|$question" ]
check "… and its 36 cards in their places" [ "$(kept_cards)" = "${deck[*]} " ]
activate "$win"
xdotool key ctrl+q
expect_exit "Ctrl+Q"
check "the settings keep the tableau read for a man" \
    grep -qx "querent=28" "$XDG_CONFIG_HOME/torival/torival.conf"

# --- The second start: found in the journal, opened on «Большой расклад» ---------------------

keep_settings=yes start_window
xdotool key alt+8
sleep 1
# «весной» for the question's «весна»: the filter has the focus once the page comes.
type_russian "весной"
sleep 0.5
shot tableau-found.png
xdotool key Return
sleep 1.5
shot tableau-opened.png
reopened=($(table_shown "$art/tableau-opened.png"))
check "Enter opens the entry on «Большой расклад» with the same cards in the same places (seen: ${reopened[*]:0:9} …)" \
    [ "${reopened[*]}" = "${deck[*]}" ]
table_picture "$art/tableau-opened.png" "$tmp/opened.png"
differing=$(compare -metric AE "$tmp/dealt.png" "$tmp/opened.png" null: 2>&1 || true)
check "the table looks as it did when it was dealt ($differing pixels differ)" [ "$differing" = 0 ]
copy_reading tableau-opened.txt
check "the copy of the opened entry begins with its question and the time it was kept, read for a man: «$(head -n2 <<<"$copied" | tr '\n' '|')»" \
    eval '[[ $(head -n1 <<<"$copied") == "Вопрос: $question" &&
        $(sed -n 2p <<<"$copied") =~ ^[0-9]{1,2}\ .+\ [0-9]{4},\ [0-9]{2}:[0-9]{2}$ &&
        $(sed -n 4p <<<"$copied") == "4 ряда по 9" ]] &&
        grep -q "^Карта спрашивающего: Мужчина$" <<<"$copied"'

check "no error box came up ($(titled_windows | wc -l) windows titled «$TITLE»)" \
    [ "$(titled_windows | wc -l)" -eq 1 ]
activate "$win"
xdotool key ctrl+q
expect_exit "Ctrl+Q"
finish
