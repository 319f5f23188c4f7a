#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# Screenshots of the built program for docs/: the window as a user sees it, on a private
# X server with a small window manager. The program keeps its settings and its journal in a
# scratch folder of the script's own, never the user's: a first start adds a journal of a
# dozen readings from a copy (through the page's own dialog), the second takes the pictures.
# The study page's pictures come after three weeks of its sittings, each on its own day: the
# program runs on a clock of faketime's, set to an evening of that day, and its questions are
# recalled and rated with the keys as a learner does; the last day's sitting is in the pictures.
#
#   bash tools/screenshots.sh [build-dir]
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(readlink -f "${1:-$repo/build}")
program=$build/bin/torival
[[ -x $program ]] || { echo "no program at $program: build first" >&2; exit 2; }
for tool in Xvfb openbox xdotool xwininfo setxkbmap import faketime sqlite3; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 2; }
done
out=$repo/docs
mkdir -p "$out"

readonly TITLE="Справочник по картам Ториваль"
readonly IMPORT_TITLE_RE='^Добавить записи из копии дневника$'
# The page area's offset inside the window's client area, below the two rows of tabs.
readonly PAGE_X=9 PAGE_Y=58

tmp=$(mktemp -d)
pids=()
app=""
cleanup() {
    [[ -z $app ]] || kill "$app" 2>/dev/null || true
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

# Room for the window at 150 %.
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$tmp/display" \
    >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [[ -s $tmp/display ]] && break
    sleep 0.1
done
[[ -s $tmp/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
display=$(head -n 1 "$tmp/display")
export DISPLAY=:$display
openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
pids+=($!)
sleep 1
setxkbmap -layout us

# Every folder the program writes to is the script's: the settings, the journal, the draft.
mkdir -p "$tmp/home" "$tmp/config/torival" "$tmp/data" "$tmp/cache" "$tmp/run"
chmod 700 "$tmp/run"
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data
export XDG_CACHE_HOME=$tmp/cache XDG_RUNTIME_DIR=$tmp/run QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY SESSION_MANAGER QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
unset QT_AUTO_SCREEN_SCALE_FACTOR
journal=$XDG_DATA_HOME/torival/journal.sqlite

# The window opens as at its first start, whatever an earlier start remembered, but for the
# seed of the card of the day: the same card on the same day, run after run; and for what the
# study page is to ask, when $study holds it (the lines of its section). $clock, when set, is the
# day and time the program is to take for now.
study=""
clock=""
start() {
    printf '[journal]\ndayseed=1836\n%s' "$study" >"$XDG_CONFIG_HOME/torival/torival.conf"
    local run=("$program")
    [[ -z $clock ]] || run=(faketime "$clock" "$program")
    # Started from elsewhere: the program finds its data folder beside itself.
    (cd "$tmp" && exec "${run[@]}") >>"$tmp/program.log" 2>&1 &
    app=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$TITLE\$" | head -n 1)
    if [[ -z $window ]]; then
        echo "no window; the program said:" >&2
        cat "$tmp/program.log" >&2
        exit 1
    fi
    xdotool windowactivate --sync "$window"
    sleep 0.5
}
quit() {
    # The window is gone before the keys are let go: xdotool may complain of it.
    xdotool key ctrl+q 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    ! kill -0 "$app" 2>/dev/null || { echo "the program did not end on Ctrl+Q" >&2; exit 1; }
    wait "$app" || { echo "the program ended with an error" >&2; exit 1; }
    app=""
}

take() { # take <name>: the window with its frame, as it is now
    import -window "$window" -frame "$out/$1.png" 2>/dev/null ||
        import -window "$window" "$out/$1.png"
    echo "docs/$1.png"
}
shot() { # shot <name>: the window once it has settled after the last key
    sleep 0.4
    take "$1"
}
# shot_typed <name>: as shot, the keyboard in a text field at the end of its text, its caret
# shown: End leaves the text as it is and lights the caret for half a second of its blinking, and
# the picture is taken within it, the same run after run.
shot_typed() {
    sleep 0.4
    xdotool key --window "$window" End
    sleep 0.15
    take "$1"
}
keys() { # keys <count> <key>
    for _ in $(seq "$1"); do xdotool key --window "$window" "$2"; done
}
# press <x> <y>: a click at a point of the page, in the page's design at 100 %.
press() {
    xdotool mousemove --window "$window" $((PAGE_X + $1)) $((PAGE_Y + $2)) click 1
    sleep 0.5
}
# type_russian <text>: typed on a Russian layout, as its users type it (xdotool drops letters the
# current layout has no key for); the US layout is back afterwards.
type_russian() {
    setxkbmap -layout ru
    sleep 0.3
    xdotool type --delay 80 "$1"
    sleep 0.6
    setxkbmap -layout us
    sleep 0.3
}
# retype_russian <x> <y> <text>: the field at that point of the page, its text replaced.
retype_russian() {
    press "$1" "$2"
    xdotool key --window "$window" ctrl+a BackSpace
    type_russian "$3"
}

# --- The journal: a dozen readings from a copy of one ----------------------------------------

# Two months of readings before the 4th of January 2027: lines of two to nine cards, a square,
# cards of the day; some laid by hand, one without a question, one without notes. Клевер, Письмо and
# Солнце come most often, so the chart has its leaders.
cat >"$tmp/journal.json" <<'EOF'
{"format": "torival-journal", "version": 1, "entries": [
{"uid": "7d1c2a40-0001-4e1a-9b3c-5a0f00000001", "kind": "spread", "layout": "line-3",
 "dealt": true, "question": "Как сложится разговор с мамой в выходные?",
 "notes": "Письмо рядом с Сердцем: тёплые слова, но не всё скажется сразу.",
 "created": "2027-01-03T19:40:00.000+03:00", "modified": "2027-01-03T19:52:00.000+03:00",
 "cards": [{"place": 1, "number": 27}, {"place": 2, "number": 24}, {"place": 3, "number": 4}]},
{"uid": "7d1c2a40-0002-4e1a-9b3c-5a0f00000002", "kind": "day", "layout": "day",
 "dealt": true, "question": "",
 "notes": "Маленькая удача: нашёлся потерянный ключ от почтового ящика.",
 "created": "2027-01-03T09:05:00.000+03:00", "modified": "2027-01-03T21:10:00.000+03:00",
 "cards": [{"place": 1, "number": 2}]},
{"uid": "7d1c2a40-0003-4e1a-9b3c-5a0f00000003", "kind": "spread", "layout": "square",
 "dealt": true, "question": "Что ждёт меня в новом году?",
 "notes": "В центре Солнце: год светлый. Рядом Корабль: похоже, будет переезд или дальняя поездка.",
 "created": "2026-12-30T21:15:00.000+03:00", "modified": "2026-12-30T21:40:00.000+03:00",
 "cards": [{"place": 1, "number": 2}, {"place": 2, "number": 17}, {"place": 3, "number": 3},
           {"place": 4, "number": 26}, {"place": 5, "number": 31}, {"place": 6, "number": 33},
           {"place": 7, "number": 35}, {"place": 8, "number": 27}, {"place": 9, "number": 16}]},
{"uid": "7d1c2a40-0004-4e1a-9b3c-5a0f00000004", "kind": "spread", "layout": "line-5",
 "dealt": false, "question": "Стоит ли соглашаться на новую должность?",
 "notes": "Карты из своей колоды. Ключ и Башня: да, но придётся учиться. Решу после праздников.",
 "created": "2026-12-27T12:30:00.000+03:00", "modified": "2026-12-27T12:48:00.000+03:00",
 "cards": [{"place": 1, "number": 33}, {"place": 2, "number": 19}, {"place": 3, "number": 26},
           {"place": 4, "number": 21}, {"place": 5, "number": 31}]},
{"uid": "7d1c2a40-0005-4e1a-9b3c-5a0f00000005", "kind": "spread", "layout": "line-2",
 "dealt": true, "question": "Ответит ли Алёна на моё письмо?",
 "notes": "Ответила через два дня, и очень тепло. Сбылось!",
 "created": "2026-12-22T18:00:00.000+03:00", "modified": "2026-12-24T20:15:00.000+03:00",
 "cards": [{"place": 1, "number": 27}, {"place": 2, "number": 1}]},
{"uid": "7d1c2a40-0006-4e1a-9b3c-5a0f00000006", "kind": "day", "layout": "day",
 "dealt": true, "question": "",
 "notes": "День вышел тёплым: позвонили старые друзья, договорились встретиться.",
 "created": "2026-12-19T10:20:00.000+03:00", "modified": "2026-12-19T22:05:00.000+03:00",
 "cards": [{"place": 1, "number": 24}]},
{"uid": "7d1c2a40-0007-4e1a-9b3c-5a0f00000007", "kind": "spread", "layout": "line-7",
 "dealt": true, "question": "Как пройдёт поездка к морю?",
 "notes": "Корабль в начале, Рыбы в конце. Съездили спокойно, погода подвела только раз.",
 "created": "2026-12-15T20:45:00.000+03:00", "modified": "2026-12-29T11:30:00.000+03:00",
 "cards": [{"place": 1, "number": 3}, {"place": 2, "number": 17}, {"place": 3, "number": 20},
           {"place": 4, "number": 31}, {"place": 5, "number": 2}, {"place": 6, "number": 6},
           {"place": 7, "number": 34}]},
{"uid": "7d1c2a40-0008-4e1a-9b3c-5a0f00000008", "kind": "spread", "layout": "line-3",
 "dealt": true, "question": "Придут ли деньги за работу до весны?",
 "notes": "Клевер рядом с Письмом: весть о деньгах. Часть заплатили уже к Новому году.",
 "created": "2026-12-10T08:30:00.000+03:00", "modified": "2027-01-02T14:00:00.000+03:00",
 "cards": [{"place": 1, "number": 2}, {"place": 2, "number": 27}, {"place": 3, "number": 34}]},
{"uid": "7d1c2a40-0009-4e1a-9b3c-5a0f00000009", "kind": "spread", "layout": "line-4",
 "dealt": false, "question": "Что мешает закончить ремонт?",
 "notes": "Метла и Крысы: мелкие траты съедают всё. Надо составить смету и держаться её.",
 "created": "2026-12-05T16:10:00.000+03:00", "modified": "2026-12-05T16:25:00.000+03:00",
 "cards": [{"place": 1, "number": 11}, {"place": 2, "number": 23}, {"place": 3, "number": 4},
           {"place": 4, "number": 15}]},
{"uid": "7d1c2a40-0010-4e1a-9b3c-5a0f00000010", "kind": "spread", "layout": "line-9",
 "dealt": true, "question": "Как складываются наши отношения с Сергеем?",
 "notes": "Мужчина посередине, рядом Кольцо и Сердце. Подожду, что он скажет сам.",
 "created": "2026-11-28T22:00:00.000+03:00", "modified": "2026-11-28T22:30:00.000+03:00",
 "cards": [{"place": 1, "number": 29}, {"place": 2, "number": 2}, {"place": 3, "number": 25},
           {"place": 4, "number": 24}, {"place": 5, "number": 28}, {"place": 6, "number": 31},
           {"place": 7, "number": 9}, {"place": 8, "number": 27}, {"place": 9, "number": 18}]},
{"uid": "7d1c2a40-0011-4e1a-9b3c-5a0f00000011", "kind": "spread", "layout": "line-3",
 "dealt": true, "question": "Чем заняться в отпуске?", "notes": "",
 "created": "2026-11-21T11:00:00.000+03:00", "modified": "2026-11-21T11:00:00.000+03:00",
 "cards": [{"place": 1, "number": 20}, {"place": 2, "number": 16}, {"place": 3, "number": 1}]},
{"uid": "7d1c2a40-0012-4e1a-9b3c-5a0f00000012", "kind": "day", "layout": "day",
 "dealt": true, "question": "",
 "notes": "Солнечный день в прямом смысле: первый за неделю.",
 "created": "2026-11-14T13:25:00.000+03:00", "modified": "2026-11-14T13:25:00.000+03:00",
 "cards": [{"place": 1, "number": 31}]},
{"uid": "7d1c2a40-0013-4e1a-9b3c-5a0f00000013", "kind": "spread", "layout": "line-6",
 "dealt": true, "question": "",
 "notes": "Без вопроса, просто на неделю. Клевер и Письмо снова рядом: жду хороших вестей.",
 "created": "2026-11-09T19:30:00.000+03:00", "modified": "2026-11-09T19:45:00.000+03:00",
 "cards": [{"place": 1, "number": 2}, {"place": 2, "number": 27}, {"place": 3, "number": 12},
           {"place": 4, "number": 9}, {"place": 5, "number": 22}, {"place": 6, "number": 35}]}
]}
EOF

# Added through «Добавить из файла…» on «Дневник»: its dialog takes the file's full path in its
# name field, which has the keyboard when it opens.
start
xdotool key --window "$window" alt+8
sleep 1
press 222 421 # «Добавить из файла…»
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "$IMPORT_TITLE_RE" | head -n 1)
[[ -n $dialog ]] || { echo "the journal's import dialog did not open" >&2; exit 1; }
sleep 0.5
xdotool type --delay 20 "$tmp/journal.json"
sleep 0.3
xdotool key Return
for _ in $(seq 50); do
    # A window closing while xdotool looks through the windows makes it complain.
    xdotool search --onlyvisible --name "$IMPORT_TITLE_RE" >/dev/null 2>&1 || break
    sleep 0.1
done
sleep 0.5
[[ -s $journal ]] || { echo "the journal was not made from the copy" >&2; exit 1; }
if command -v sqlite3 >/dev/null; then
    entries=$(sqlite3 "$journal" 'SELECT count(*) FROM entry')
    [[ $entries == 13 ]] || { echo "the journal holds $entries entries, not 13" >&2; exit 1; }
fi
quit

# --- The pages -------------------------------------------------------------------------------

start
shot page-introduction
xdotool key --window "$window" ctrl+Tab
xdotool type --window "$window" 1
shot card-1
xdotool key --window "$window" ctrl+a
xdotool type --window "$window" 36
shot card-36

# Pair combinations: the longest meaning, a refused first card, the blank entry.
xdotool key --window "$window" ctrl+Tab
keys 4 Down
xdotool key --window "$window" Tab
keys 18 Down
shot pair-4-18
xdotool key --window "$window" shift+Tab
keys 24 Down
shot pair-refusal
keys 25 Up
xdotool key --window "$window" Tab
keys 3 Down
shot pair-blank-entry

# Triads: the longest meaning, the four-card row, a three-card row after it.
xdotool key --window "$window" ctrl+Tab
keys 28 Down
shot triad-27
keys 40 Down
shot triad-67
keys 27 Up
shot triad-40-after-67

# Spread: a line of five with a combination and the querent in it, then a square whose middle
# column holds a combination; each with a note and a question, the question typed last: the
# caret shown is then the question field's, which a key lights (a memo's keeps blinking as it
# was). The keyboard comes to the layout's list; the card field is next after it.
lay() { # lay <card>...: typed into the card list, each with Enter
    for card in "$@"; do
        xdotool type --window "$window" "$card"
        xdotool key --window "$window" Return
    done
}
xdotool key --window "$window" ctrl+Tab
keys 2 Down
xdotool key --window "$window" Tab
lay 33 1 18 27 29
retype_russian 598 332 "Ключ в начале: решение верное. Жду вестей о квартире." # «Заметки»
retype_russian 663 15 "Чего ждать от переезда в другой город?" # «Вопрос»
shot_typed spread-line-5
# Back to the layout's list: it is the page's first control.
xdotool key --window "$window" alt+5
sleep 0.3
keys 5 Down
xdotool key --window "$window" Tab
keys 5 BackSpace
lay 4 17 24 28 21 25 35 16 31
# «Заметки» is below the reading beside the square.
note="Кольцо рядом с Мужчиной: союз крепкий. Гора в центре: трудности одолеем вместе."
retype_russian 527 376 "$note"
retype_russian 663 15 "Как сложится наш год вместе?"
shot_typed spread-square

# The big tableau: the whole deck laid from one line of numbers (the same every run), read for
# a woman, the place of Мужчина picked and its relations marked; then the old layout with its
# cards of fate, the same deck laid again.
deck="33 24 17 2 14 8 22 16 4 29 36 15 18 28 5 19 23 11 3 10 9 25 20 12 27 35 34 31 32 13 26 21 1 6 30 7"
xdotool key --window "$window" alt+6
sleep 0.5
press 170 43 # «Карта»
xdotool type --window "$window" "$deck"
xdotool key --window "$window" Return
sleep 0.8
press 204 146 # place 14, the second row's fifth
retype_russian 718 15 "Что принесёт мне весна?" # «Вопрос»
shot_typed tableau-9x4
# The layout's list is the page's first control: Down picks «8 × 4 и 4».
press 145 15
xdotool key --window "$window" Escape
xdotool key --window "$window" Down
sleep 0.5
press 540 15 # «Очистить»
press 170 43
xdotool type --window "$window" "$deck"
xdotool key --window "$window" Return
sleep 0.8
press 204 146
shot tableau-8x4-4

# Search (past the big tableau): the results for «деньги», typed on a Russian keyboard.
xdotool key --window "$window" alt+7
sleep 0.3
type_russian деньги
shot_typed search

# The journal: the readings added above, the newest first, and the cards that came most often.
xdotool key --window "$window" alt+8
sleep 1
shot_typed journal

# About.
xdotool key --window "$window" alt+0
shot page-about

# The card page and the journal again, zoomed to 150 %.
xdotool key --window "$window" alt+2
xdotool key --window "$window" ctrl+equal ctrl+equal ctrl+equal
sleep 0.5
shot card-36-zoom-150
xdotool key --window "$window" alt+8
sleep 1
shot_typed journal-zoom-150
xdotool key --window "$window" alt+6
sleep 1
shot tableau-zoom-150
quit

# --- The study page ----------------------------------------------------------------------------

# Three weeks of sittings before the 4th of January 2027, two days missed: the cards' names, their
# key words and the cards by their key words, ten new questions a day, recalled («Показать
# ответ», Space) and rated with the keys, mostly «Хорошо», now and then «Снова», «Трудно» or
# «Легко». A sitting is answered until it ends; the keys after its end ask «Начать» again, which
# says the day is done.
study=$'[study]\ntopics=7\nanswer=recall\n'
# Left by the clock: only the study page's own runs take its time from faketime.
export FAKETIME_DONT_FAKE_MONOTONIC=1
grades=(3 3 1 3 4 3 3 2 3 3 3 1 3 3 4)
day_number=0
for day in 2026-12-{14..31} 2027-01-0{1..3}; do
    [[ $day == 2026-12-17 || $day == 2026-12-23 ]] && continue
    clock="$day 19:30:00"
    start
    xdotool key --window "$window" alt+9
    sleep 0.8
    press 55 310 # «Начать»
    answers=()
    for n in $(seq 80); do
        answers+=(space "${grades[(day_number * 7 + n) % ${#grades[@]}]}")
    done
    xdotool key --delay 40 "${answers[@]}"
    sleep 0.5
    quit
    day_number=$((day_number + 1))
done
reviews=$(sqlite3 "$journal" 'SELECT count(*) FROM study_review')
echo "three weeks of the study page: $reviews answers to $(sqlite3 "$journal" \
    'SELECT count(*) FROM study_state') questions"

# The last day: the progress, a sitting choosing among four answers, an answer chosen wrong (the
# answers are given with key 1 until one is wrong: the database says so), a short sitting's
# summary.
study=$'[study]\ntopics=7\n'
clock="2027-01-04 19:30:00"
start
xdotool key --window "$window" alt+9
sleep 1
shot study-progress
xdotool key --window "$window" ctrl+equal ctrl+equal ctrl+equal
sleep 1
shot study-progress-150
xdotool key --window "$window" ctrl+0
sleep 0.5
press 55 310 # «Начать»
shot study-question
xdotool key --window "$window" ctrl+equal ctrl+equal ctrl+equal
sleep 1
shot study-question-150
xdotool key --window "$window" ctrl+0
sleep 0.5
last_grade() { sqlite3 "$journal" 'SELECT grade FROM study_review ORDER BY id DESC LIMIT 1'; }
wrong=no
for _ in $(seq 12); do
    xdotool key --window "$window" 1
    sleep 0.6
    if [[ $(last_grade) == 1 ]]; then
        wrong=yes
        break
    fi
    xdotool key --window "$window" Return
    sleep 0.4
done
[[ $wrong == yes ]] || { echo "twelve answers with key 1 and not one wrong" >&2; exit 1; }
shot study-answer
xdotool key --window "$window" Return
sleep 0.4
xdotool key --window "$window" 2
sleep 0.4
press 728 17 # «Закончить»
shot study-summary
quit

# The progress on a dark GTK desktop: the page keeps its own light face.
QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark start
xdotool key --window "$window" alt+9
sleep 1
shot study-dark-gtk
quit
