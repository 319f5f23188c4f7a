#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# The Spread page on the real program, driven as a reader drives it: Alt+5 brings it, the
# layout is chosen with the arrow keys in its list, a card is laid by typing its number and
# Enter and taken back with Backspace, «Разложить» deals, Ctrl+Shift+C copies the reading,
# «Сохранить в PDF…» saves it through the save dialog, and a question typed in Russian goes with
# the square into the journal by Ctrl+S. The clipboard is read as another program pastes it
# (xclip), the PDF file with poppler's tools, the journal with SQLite's own shell, and which card
# lies in each place is told from the pictures in a screenshot, so that the reading is checked
# against what the window shows. Screenshots of a dealt line of five and a dealt square stay as
# artifacts.
#
#   spread.sh <path-to-torival-binary> <artifacts-dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
e2e_program_test setxkbmap xclip pdftotext pdfimages od iconv sqlite3 -- "$@"

# The program as it ships, with a home of its own: the save dialog starts there. The journal is
# kept in the test's own data folder.
program_copy
mkdir -p "$tmp/pdf"
card_names

# --- Which card a place shows ------------------------------------------------------------------

card_signatures
# cards_shown <screenshot> <layout> <places>: the card in each place, space-separated. The
# layout is a line's length or "square"; places as the page lays them out (its design, at 100 %).
cards_shown() {
    local img=$1 layout=$2 places=$3 i x y w h shown=()
    for ((i = 0; i < places; i++)); do
        if [[ $layout == square ]]; then
            x=$((px + 15 + i % 3 * 86)) y=$((py + 64 + i / 3 * 128)) w=72 h=94
        else
            x=$((px + (782 - layout * 86) / 2 + 3 + i * 86)) y=$((py + 64)) w=80 h=104
        fi
        # At these sizes the nearest picture lies within 12 of 255 in RMS over the signature.
        shown+=("$(card_at "$img" "$x" "$y" "$w" "$h" 12)")
    done
    echo "${shown[*]}"
}

# --- The clipboard and the reading -------------------------------------------------------------

# The reading's line for a place, which begins with the place and its card.
place_line() { grep -E "^Место $1\. " <<<"$copied" || true; }
# reads_cards <card...>: the copied reading has one line for each place laid, in order, naming
# its card, and no line for any other place.
reads_cards() {
    local n=0 card line
    for card in "$@"; do
        n=$((n + 1))
        line=$(place_line "$n")
        [[ $line == "Место $n. $(name_of "$card")" || $line == "Место $n. $(name_of "$card") — "* ]] ||
            return 1
    done
    [[ $(grep -cE '^Место [0-9]+\. ' <<<"$copied") -eq $# ]]
}
distinct_cards() { # distinct_cards <card...>: all laid, no card twice
    [[ " $* " != *" 0 "* && $(printf '%s\n' "$@" | sort -u | wc -l) -eq $# ]]
}

# --- The page ------------------------------------------------------------------------------------

setxkbmap -layout us
start_window
deal() { click_at 258 4 100 23; }

# Alt+5 brings the page with the keyboard in the layout list; two presses of Down pick the
# line of five, Tab goes on to the card field.
xdotool key alt+5
sleep 0.4
xdotool key Down
sleep 0.2
xdotool key Down
sleep 0.3
xdotool key Tab
sleep 0.3
# lay <typed>: types into the card field and presses Enter, as a reader lays a card.
lay() {
    xdotool type --delay 80 "$1"
    sleep 0.4
    xdotool key Return
    sleep 0.6
}
lay 14
lay 7
shot spread-laid-two.png
shown=$(cards_shown "$art/spread-laid-two.png" 5 5)
check "14 and 7 typed with Enter lie in the line of five's first two places (seen: $shown)" \
    [ "$shown" = "14 7 0 0 0" ]
copy_reading spread-laid-two.txt
check "Ctrl+Shift+C copies the reading of the two: «$(head -n1 <<<"$copied")»" \
    eval '[[ $(head -n1 <<<"$copied") == "Линия из 5 карт, разложено 2" ]] && reads_cards 14 7 &&
        grep -q "^Лиса → Змея: ." <<<"$copied"'

# Backspace in the empty field takes the last card back.
xdotool key BackSpace
sleep 0.6
shot spread-taken-back.png
shown=$(cards_shown "$art/spread-taken-back.png" 5 5)
check "Backspace in the empty field takes card 7 back (seen: $shown)" [ "$shown" = "14 0 0 0 0" ]
copy_reading spread-taken-back.txt
check "the reading follows: Лиса alone, no pair («$(head -n1 <<<"$copied")»)" \
    eval '[[ $(head -n1 <<<"$copied") == "Линия из 5 карт, разложено 1" ]] && reads_cards 14 &&
        ! grep -q "→" <<<"$copied"'

# --- A line of five, dealt, copied and saved ---------------------------------------------------

deal
shot spread-line-5-dealt.png
line=($(cards_shown "$art/spread-line-5-dealt.png" 5 5))
check "«Разложить» fills the line of five with five different cards (seen: ${line[*]})" \
    distinct_cards "${line[@]}"
copy_reading spread-line-5.txt
check "Ctrl+Shift+C copies «Линия из 5 карт» with five places naming the cards the window shows" \
    eval '[[ $(head -n1 <<<"$copied") == "Линия из 5 карт" ]] && reads_cards "${line[@]}"'
reading=$copied

pdf=$tmp/pdf/reading.pdf
# «Сохранить в PDF…» stands with «Копировать» and «В дневник» at the page's bottom right.
click_at 536 441 134 23
save_pdf_as "$pdf" spread-save-dialog.png
if [[ -s $pdf ]]; then
    cp "$pdf" "$art/spread-line-5.pdf"
    pdftotext "$pdf" "$art/spread-line-5.pdf.txt"
    # Lines of the file wrap where the page is full: compared with every run of blanks as one.
    flat=$(tr -s ' \n' '  ' <"$art/spread-line-5.pdf.txt")
    missing=()
    while IFS= read -r text; do
        [[ -z $text ]] && continue
        [[ $flat == *"$(tr -s ' ' <<<"$text")"* ]] || missing+=("$text")
    done <<<"$reading"
    for ((i = 0; i < 5; i++)); do
        caption="Место $((i + 1)) $(name_of "${line[i]}")"
        [[ $flat == *"$caption"* ]] || missing+=("$caption")
    done
    check "the PDF file holds every line of the reading and each place's caption with its card${missing:+ (missing: ${missing[*]})}" \
        [ "${#missing[@]}" -eq 0 ]
    # Lettering a reader can read on paper: pdftotext measures each word's box, which is about
    # 1.3 times the font's size (10.3 pt for the captions' 8 pt); none is under 8 pt.
    pdftotext -bbox "$pdf" "$art/spread-line-5.pdf.words.html"
    smallest=$(awk -F'"' '/<word / {
            h = $8 - $4; if (min == "" || h < min) { min = h; word = $0 } }
        END { sub(/.*">/, "", word); sub(/<\/word>.*/, "", word); printf "%.1f pt, «%s»", min, word }' \
        "$art/spread-line-5.pdf.words.html")
    check "every word of the PDF file is at least 8 pt high (the smallest: $smallest)" \
        awk -v h="${smallest%% *}" 'BEGIN { exit !(h >= 8) }'
    pdfimages -list "$pdf" >"$art/spread-line-5.pdf.images.txt"
    images=$(awk '$3 == "image"' "$art/spread-line-5.pdf.images.txt" | wc -l)
    check "the PDF file holds the five pictures (pdfimages lists $images)" [ "$images" -eq 5 ]
else
    fail "no PDF file at $pdf after the save dialog"
fi

# --- A square, dealt ---------------------------------------------------------------------------

xdotool key alt+5
sleep 0.4
for _ in 1 2 3 4 5; do
    xdotool key Down
    sleep 0.2
done
deal
shot spread-square-dealt.png
square=($(cards_shown "$art/spread-square-dealt.png" square 9))
check "«Разложить» fills the square with nine different cards (seen: ${square[*]})" \
    distinct_cards "${square[@]}"
copy_reading spread-square.txt
check "Ctrl+Shift+C copies «Квадрат 3×3» with nine places and its centre, the cards the window shows" \
    eval '[[ $(head -n1 <<<"$copied") == "Квадрат 3×3" ]] && reads_cards "${square[@]}" &&
        grep -q "^В центре — $(name_of "${square[4]}"): ." <<<"$copied"'

# --- A question, and the square kept in the journal ------------------------------------------

# A click in «Вопрос» above the cards, the question typed on a Russian keyboard, Ctrl+S.
question="Что ждёт меня в пути?"
click_at 550 5 226 21
type_russian "$question"
copy_reading spread-square-question.txt
check "the copy begins with the question typed and the time: «$(head -n2 <<<"$copied" | tr '\n' '|')»" \
    eval '[[ $(head -n1 <<<"$copied") == "Вопрос: $question" &&
        $(sed -n 2p <<<"$copied") =~ ^[0-9]{1,2}\ .+\ [0-9]{4},\ [0-9]{2}:[0-9]{2}$ &&
        $(sed -n 4p <<<"$copied") == "Квадрат 3×3" ]] && reads_cards "${square[@]}"'
check "no journal before the first save" [ ! -e "$journal" ]
xdotool key ctrl+s
sleep 1
shot spread-square-saved.png
check "Ctrl+S made the journal at $journal" [ -f "$journal" ]
kept_entry() { sqlite3 -separator '|' "$journal" "SELECT layout, dealt, question FROM entry"; }
check "the journal holds one entry: the square, dealt, with the question («$(kept_entry)»)" \
    [ "$(kept_entry)" = "square|1|$question" ]
check "the entry's cards are those the window shows, in their places ($(kept_cards))" \
    [ "$(kept_cards)" = "${square[*]} " ]

check "no error box came up ($(titled_windows | wc -l) windows titled «$TITLE»)" \
    [ "$(titled_windows | wc -l)" -eq 1 ]
activate "$win"
xdotool key ctrl+q
expect_exit "Ctrl+Q"
finish
