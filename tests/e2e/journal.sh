#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Torival developers
# SPDX-License-Identifier: MIT

# A reading kept and found again on the real program, as a reader does it: a line of three is
# dealt, a question and a note are typed on a Russian keyboard, Ctrl+S keeps it; another reading
# is kept beside it (the question box answered with Enter, which keeps both). The program is
# closed and started again; on «Дневник» (Alt+8) a word of the first question typed in another
# form finds it, Enter opens it on «Расклад», and the window shows the same cards with the same
# question and notes. What happened is added to the notes and saved over the same entry. The
# journal is read with SQLite's own shell, the reading through the clipboard as another program
# pastes it, the cards compared in screenshots, which stay as artifacts.
#
#   journal.sh <path-to-torival-binary> <artifacts-dir>
set -euo pipefail

source "$(dirname "$0")/lib.sh"
e2e_program_test setxkbmap xclip sqlite3 compare -- "$@"

mkdir -p "$tmp/app" "$tmp/home"
export HOME=$tmp/home
journal=$XDG_DATA_HOME/torival/journal.sqlite
cp "$binary" "$tmp/app/torival"
cp -r "$repo_cards" "$tmp/app/cards"

copied=""
# copy_reading <artifact>: empties the clipboard, presses Ctrl+Shift+C and sets $copied to what
# another program then pastes; keeps it as an artifact.
copy_reading() {
    : | xclip -selection clipboard
    xdotool key ctrl+shift+c
    copied=""
    for _ in $(seq 30); do
        copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
        [[ -n $copied ]] && break
        sleep 0.1
    done
    printf '%s\n' "$copied" >"$art/$1"
}
# The copy but for its second line, the time of the reading, which a save may move on a minute.
timeless() { sed 2d <<<"$1"; }
# press <x> <y> <w> <h>: a click in the middle of a control given in page coordinates (the
# page's design at 100 %).
press() {
    xdotool mousemove $((px + $1 + $3 / 2)) $((py + $2 + $4 / 2)) click 1
    sleep 0.8
}
# cards_picture <screenshot> <out>: the three places of a line of three, pictures and captions.
cards_picture() { convert "$1" -crop "270x140+$((px + 261))+$((py + 62))" +repage "$2"; }
entries() { sqlite3 "$journal" "SELECT count(*) FROM entry"; }
window_up() {
    start_main_window "$tmp/app/torival" || abort "no window within 10 s (see $art/program.log)"
    win=$(one_window)
    geo=($(window_geometry "$win"))
    px=$((geo[0] + PAGE_X)) py=$((geo[1] + PAGE_Y))
}

question="Придут ли деньги за работу до весны?"
note="Клевер рядом с Письмом: весть о деньгах."
setxkbmap -layout us

# --- The first start: two readings kept ------------------------------------------------------

window_up
xdotool key alt+5
sleep 0.5
press 258 4 100 23 # «Разложить»
press 550 5 226 21 # «Вопрос»
type_russian "$question"
press 421 232 355 200 # «Заметки»
type_russian "$note"
shot journal-before.png
cards_picture "$art/journal-before.png" "$tmp/before.png"
copy_reading journal-before.txt
before=$copied
check "no journal before the first save" [ ! -e "$journal" ]
xdotool key ctrl+s
sleep 1
check "Ctrl+S made the journal at $journal, for its owner alone ($(stat -c %a "$journal" 2>&1))" \
    [ "$(stat -c %a "$journal" 2>/dev/null)" = 600 ]
check "the journal holds the reading with its question and note" \
    [ "$(sqlite3 -separator '|' "$journal" "SELECT layout, dealt, question, notes FROM entry")" = \
        "line-3|1|$question|$note" ]

# Another reading: dealt afresh, another question, no note, kept as a new entry beside the
# first.
press 258 4 100 23
press 421 232 355 200
xdotool key ctrl+a BackSpace
press 550 5 226 21
xdotool key ctrl+a BackSpace
type_russian "Как пройдёт поездка к морю?"
xdotool key ctrl+s
sleep 1
shot journal-second-asked.png
# The question box: the cards changed since the first was kept; Enter keeps both.
xdotool key Return
sleep 1
check "Enter in the question box keeps the second reading beside the first ($(entries) entries)" \
    [ "$(entries)" = 2 ]
activate "$win"
xdotool key ctrl+q
expect_exit "Ctrl+Q"

# --- The second start: found by another form of a word, opened, added to ---------------------

keep_settings=yes window_up
xdotool key alt+8
sleep 1
# «деньгами» for the question's «деньги»: the filter has the focus once the page comes.
type_russian "деньгами"
sleep 0.5
shot journal-found.png
xdotool key Return
sleep 1
shot journal-opened.png
cards_picture "$art/journal-opened.png" "$tmp/after.png"
copy_reading journal-opened.txt
check "the entry found by «деньгами» opens with the question and notes it was kept with" \
    [ "$(timeless "$copied")" = "$(timeless "$before")" ]
check "the copy of the opened entry begins with its question and time: «$(head -n2 <<<"$copied" | tr '\n' '|')»" \
    eval '[[ $(head -n1 <<<"$copied") == "Вопрос: $question" &&
        $(sed -n 2p <<<"$copied") =~ ^[0-9]{1,2}\ .+\ [0-9]{4},\ [0-9]{2}:[0-9]{2}$ ]]'
differing=$(compare -metric AE "$tmp/before.png" "$tmp/after.png" null: 2>&1 || true)
check "the window shows the same cards in the same places as when it was kept ($differing pixels differ)" \
    [ "$differing" = 0 ]

# What happened, added to the notes and saved: the same entry, not a third.
press 421 232 355 200
xdotool key ctrl+End
type_russian " Пришли в марте."
xdotool key ctrl+s
sleep 1
shot journal-updated.png
check "the notes added to are saved over the same entry ($(entries) entries)" \
    eval '[ "$(entries)" = 2 ] && [ "$(sqlite3 "$journal" \
        "SELECT notes FROM entry WHERE question = '"'"'$question'"'"'")" = "$note Пришли в марте." ]'
check "the journal is whole ($(sqlite3 "$journal" "PRAGMA integrity_check"))" \
    [ "$(sqlite3 "$journal" "PRAGMA integrity_check")" = ok ]

check "no error box came up ($(titled_windows | wc -l) windows titled «$TITLE»)" \
    [ "$(titled_windows | wc -l)" -eq 1 ]
activate "$win"
xdotool key ctrl+q
expect_exit "Ctrl+Q"
finish
