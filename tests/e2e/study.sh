#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Torival developers
# SPDX-License-Identifier: MIT

# A sitting on the study page of the real program, as a learner has it: Alt+9 brings the page,
# the keyboard leaves only «Карты: названия по картинке» ticked and starts; five questions are
# answered with the keys 1 to 4, each kept in the journal's database the moment it is given
# (read with SQLite's own shell), Enter goes on, «Закончить» ends the sitting of ten. The window
# is closed with Ctrl+Q and the database holds the five reviews and the five questions' states.
# The program is started again with the accessibility bus, as a screen reader meets it: the
# study page counts five questions being learned and its chart of the days to come tells when
# they come due, as the states in the database say. The clock is the machine's; the test's time
# zone puts it at noon, so that no midnight falls within the test. The screenshots stay as
# artifacts.
#
#   study.sh <path-to-torival-binary> <artifacts-dir>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
e2e_program_test dbus-run-session sqlite3 /usr/bin/python3 -- "$@"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || abort "at-spi2-core is not installed"

# Noon here: a zone as far east or west of UTC as it takes (POSIX writes the offset negated).
offset=$((12 - 10#$(date -u +%H)))
export TZ="NOON$((-offset))"

program_copy
card_signatures
sql() { sqlite3 "$journal" "$1" 2>/dev/null || true; }
reviews() { sql "SELECT count(*) FROM study_review"; }
reviews_are() { [[ $(reviews) == "$1" ]]; }
# progress_shown <screenshot>: the progress is in view, not a sitting: its two charts, white, one
# above the other with the grey face between them, where a sitting shows its answers.
progress_shown() {
    (($(count_pixels "$1" 400 120 $((px + 300)) $((py + 100)) "$white_test") > 400 * 120 * 8 / 10 &&
        $(count_pixels "$1" 400 120 $((px + 300)) $((py + 285)) "$white_test") > 400 * 120 * 8 / 10 &&
        $(count_pixels "$1" 400 14 $((px + 300)) $((py + 248)) "$white_test") < 400 * 14 / 10))
}

press() { # press <key>...: sent, then a moment for the window to follow
    xdotool key "$@"
    sleep 0.3
}

# --- The first start: five answers ----------------------------------------------------------

start_window
press alt+9
sleep 0.5
shot study-page.png
check "Alt+9 brings the study page with its progress" progress_shown "$art/study-page.png"
# The keyboard comes to the first topic: Tab to the second and Space unticks it, then past the
# other four topics and the four lists to «Начать».
press Tab space
shot study-topics.png
press Tab Tab Tab Tab Tab Tab Tab Tab Tab space
sleep 0.5
shot study-question-1.png
check "«Начать» starts a sitting: its question in place of the progress" \
    eval '! progress_shown "$art/study-question-1.png"'
check "no answer is kept before the first is given (reviews: $(reviews))" \
    eval '[[ $(reviews) == "" || $(reviews) == 0 ]]'

keys=(1 3 2 4 1) shown=()
for i in 0 1 2 3 4; do
    press "${keys[i]}"
    if wait_for 5 reviews_are $((i + 1)); then
        pass "answer $((i + 1)) by key ${keys[i]} is kept at once"
    else
        shot "study-answer-$((i + 1)).png"
        abort "answer $((i + 1)) by key ${keys[i]}: the database holds $(reviews) reviews (see study-answer-$((i + 1)).png)"
    fi
    # Kept as the key is handled; the window shows it once that is done.
    sleep 0.2
    shot "study-answer-$((i + 1)).png"
    # The right answer's card, shown whole beside the outcome.
    shown+=("name/$(card_at "$art/study-answer-$((i + 1)).png" $((px + 252)) $((py + 280)) 54 70 16)")
    ((i == 4)) || press Return
done
# «Закончить» stands at the top right of the sitting, beside its progress bar.
click_at 680 6 96 23
shot study-stopped.png
check "«Закончить» ends the sitting of ten after five: the progress is back, five answers kept ($(reviews))" \
    eval 'progress_shown "$art/study-stopped.png" && reviews_are 5'
activate "$win"
xdotool key ctrl+q
expect_exit "Ctrl+Q"

kept=$(sql "SELECT question, grade FROM study_review ORDER BY id" | tr '\n' ' ')
printf '%s\n' "$kept" >"$art/study-reviews.txt"
sql "SELECT * FROM study_state ORDER BY question" >"$art/study-states.txt"
check "the database holds five reviews of five questions on the cards' names, each of a grade a choice gives: $kept" \
    eval '[[ $(sql "SELECT count(DISTINCT question) FROM study_review
        WHERE question GLOB '"'"'name/[1-9]*'"'"' AND grade IN (1, 3, 4)") == 5 ]]'
check "the questions kept are those the window asked, told by the card shown with each answer: ${shown[*]}" \
    [ "$(sql "SELECT question FROM study_review ORDER BY id" | tr '\n' ' ')" = "${shown[*]} " ]
check "and a state for each of them, reviewed once, at its review's time, due after it" \
    eval '[[ $(sql "SELECT count(*) FROM study_state s JOIN study_review r ON r.question = s.question
        WHERE s.reps = 1 AND s.last_review = r.reviewed AND s.due > r.reviewed") == 5 &&
        $(sql "SELECT count(*) FROM study_state") == 5 ]]'
check "a wrong answer is due again the next day, a right one later" \
    eval '[[ $(sql "SELECT count(*) FROM study_state s JOIN study_review r ON r.question = s.question
        WHERE (r.grade = 1) = (s.scheduled_days = 1)") == 5 ]]'
check "the database is whole ($(sql "PRAGMA integrity_check"))" \
    [ "$(sql "PRAGMA integrity_check")" = ok ]

# --- The second start: the progress, read as a screen reader reads it -------------------------

# Inside a D-Bus session of its own with the accessibility bus: the program started again with
# what it remembered, the study page brought, read by the reader below, the window closed.
again() {
    source "$here/lib.sh"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >>"$art/at-spi.log" 2>&1 &
    local bus=$! rc=0
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    keep_settings=yes start_main_window "$tmp/app/torival" || { stop_pid "$bus"; return 3; }
    xdotool key alt+9
    /usr/bin/python3 "$tmp/progress.py" "$app_pid" "$journal" >"$tmp/read.txt" || rc=$?
    shot study-progress-again.png
    xdotool key ctrl+q
    wait_for 5 program_gone || rc=4
    stop_pid "$app_pid"
    stop_pid "$bus"
    return $rc
}

# What the page says of the progress, and what it should say by the states in the database,
# line by line: "<what>\t<read>\t<expected>".
cat >"$tmp/progress.py" <<'PY'
import datetime, json, sqlite3, sys, time
import pyatspi

pid, journal = int(sys.argv[1]), sys.argv[2]


def walk(node):
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i))


def application():
    for _ in range(100):
        for candidate in pyatspi.Registry.getDesktop(0):
            try:
                if candidate is not None and candidate.get_process_id() == pid:
                    return candidate
            except Exception:
                pass
        time.sleep(0.1)
    sys.exit(5)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


page = None
deadline = time.monotonic() + 10
while time.monotonic() < deadline:
    page = next((n for n in walk(application()) if n.getRoleName() == "filler"
                 and n.name == "Учёба"), None)
    counts = [n for n in walk(page) if n.description == "Сколько вопросов выучено"] if page else []
    if counts and text_of(counts[0]):
        break
    time.sleep(0.2)
charts = [n for n in walk(page) if n.getRoleName() == "table"
          and n.name == "Сколько вопросов к повторению в каждый день"]
table = charts[0].queryTable() if charts else None
values = [int(table.getAccessibleAt(r, 1).name) for r in range(table.nRows)] if table else None

# The days to come by the database's states, in this zone.
today = datetime.date.today()
due = [0] * 8
for (ms,) in sqlite3.connect(journal).execute("SELECT due FROM study_state"):
    ahead = (datetime.datetime.fromtimestamp(ms / 1000).date() - today).days
    if ahead <= 7:
        due[max(0, ahead)] += 1
# The chart is heard by its columns, each day's name and count: «сегодня», «завтра», then the
# weekday, «ср» (the week ahead has each once).
weekdays = ["пн", "вт", "ср", "чт", "пт", "сб", "вс"]
names = ["сегодня", "завтра"] + [weekdays[d.weekday()]
                                 for d in (today + datetime.timedelta(k) for k in range(2, 8))]
told = (", ".join(f"{names[k]}: {due[k]}" for k in range(8)) if any(due)
        else "В ближайшую неделю повторять нечего.")
print("counts", text_of(counts[0]) if counts else "", "Новых — 31, изучаются — 5, выучено — 0.",
      sep="\t")
print("due", charts[0].description if charts else "", told, sep="\t")
print("columns", json.dumps(values), json.dumps(due if any(due) else []), sep="\t")
PY

export -f again
export here tmp art journal
rc=0
dbus-run-session -- bash -c again >>"$art/session.log" 2>&1 || rc=$?
check "started again with the accessibility bus, the window came, was read and closed (status $rc, see $art/session.log)" \
    [ "$rc" -eq 0 ]
cp "$tmp/read.txt" "$art/study-progress-read.txt" 2>/dev/null || true
read_line() { # read_line <what>: "<read>\t<expected>" of that line
    awk -F '\t' -v what="$1" '$1 == what { print $2 "\t" $3 }' "$tmp/read.txt" 2>/dev/null || true
}
same() { [[ -n $1 && ${1%%$'\t'*} == "${1#*$'\t'}" ]]; }
line=$(read_line counts)
check "the progress counts five questions being learned: «${line%%$'\t'*}»" same "$line"
line=$(read_line due)
check "the chart of the days to come is described by when the five come due: «${line%%$'\t'*}» (the database: «${line#*$'\t'}»)" \
    same "$line"
line=$(read_line columns)
check "its columns hold the questions due each day, as the database has them: ${line%%$'\t'*} (the database: ${line#*$'\t'})" \
    same "$line"
finish
